/*
 * Shapes a Mix of samples in place with drive, filter, echo, ducking and edge fades, and renders
 * reverb into a separate Mix holding only the wet signal. Filter, echo and reverb remember earlier
 * samples, so they run through Process, which handles looping mixes. Echo and reverb are built on
 * DelayLine. Times are given in seconds and become sample counts through the rate.
 */
#include "tools/sfx/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ps::sfx {

namespace {

// Runs `step` over every sample; on a loop, a silent first pass primes the effect's state
// with the loop's own end.
template <class Step>
void Process(Mix& mix, Step&& step) {
    if (mix.wrap) {
        for (float s : mix.samples) step(s);
    }
    for (float& s : mix.samples) s = static_cast<float>(step(s));
}

// A ring buffer whose current slot holds the oldest value. Each sample must Read first and then
// Write once, since Write replaces that slot and moves on. The minimum length of 1 keeps the
// modulo valid.
class DelayLine {
public:
    explicit DelayLine(size_t length) : buffer_(std::max<size_t>(length, 1), 0.0) {}
    double Read() const { return buffer_[pos_]; }
    void Write(double v) {
        buffer_[pos_] = v;
        pos_ = (pos_ + 1) % buffer_.size();
    }

private:
    std::vector<double> buffer_;
    size_t pos_ = 0;
};

class Comb {
public:
    Comb(size_t length, double feedback, double damp) : line_(length), feedback_(feedback), damp_(damp) {}
    double Process(double in) {
        double out = line_.Read();
        // A one-pole low-pass inside the feedback path, so high tones die away faster than low
        // ones as damp grows.
        low_ = out * (1.0 - damp_) + low_ * damp_;
        line_.Write(in + low_ * feedback_);
        return out;
    }

private:
    DelayLine line_;
    double feedback_;
    double damp_;
    double low_ = 0.0;
};

class Allpass {
public:
    explicit Allpass(size_t length) : line_(length) {}
    double Process(double in) {
        double delayed = line_.Read();
        double out = delayed - in;
        line_.Write(in + delayed * 0.5);
        return out;
    }

private:
    DelayLine line_;
};

} // namespace

void ApplyDrive(Mix& mix, double drive) {
    if (drive <= 0.0) return;
    // Scales so that a full-scale sample stays at 1. With drive 1, an input of 0.5 becomes tanh(1)
    // / tanh(2), about 0.79.
    double norm = 1.0 / std::tanh(1.0 + drive);
    for (float& s : mix.samples) s = static_cast<float>(std::tanh(s * (1.0 + drive)) * norm);
}

void ApplyFilter(Mix& mix, const FilterSettings& filter, double rate) {
    if (filter.kind == FilterKind::None) return;
    Svf svf(filter.kind, filter.q);
    Process(mix, [&](double s) { return svf.Process(s, filter.cutoff, rate); });
}

void ApplyEcho(Mix& mix, const EchoSettings& echo, double rate) {
    if (echo.delay <= 0.0 || echo.mix <= 0.0) return;
    DelayLine line(static_cast<size_t>(std::llround(echo.delay * rate)));
    // Feedback below 1 makes each repeat quieter than the one before, so the echo dies out.
    double feedback = std::clamp(echo.feedback, 0.0, 0.95);
    Process(mix, [&](double s) {
        double delayed = line.Read();
        line.Write(s + delayed * feedback);
        return s + delayed * echo.mix;
    });
}

Mix RenderReverb(const Mix& send, const ReverbSettings& reverb, double rate) {
    Mix wet(send.Size(), send.wrap);
    if (reverb.mix <= 0.0) return wet;
    // Comb and all-pass lengths of a classic small-room design, tuned at 44.1 kHz.
    constexpr std::array<int, 4> combs{1116, 1188, 1277, 1356};
    constexpr std::array<int, 2> allpasses{556, 441};
    double scale = rate / 44100.0;
    // Ranges from 0.7 to 0.98, staying below 1 so that the combs decay.
    double feedback = 0.7 + 0.28 * std::clamp(reverb.size, 0.0, 1.0);
    double damp = std::clamp(reverb.damp, 0.0, 0.95);
    std::vector<Comb> bank;
    for (int len : combs) bank.emplace_back(static_cast<size_t>(len * scale), feedback, damp);
    std::vector<Allpass> diffusers;
    for (int len : allpasses) diffusers.emplace_back(static_cast<size_t>(len * scale));
    wet.samples = send.samples;
    Process(wet, [&](double s) {
        // A quarter each, because the four combs run side by side and their outputs are summed.
        double in = s * 0.25;
        double out = 0.0;
        for (Comb& c : bank) out += c.Process(in);
        for (Allpass& a : diffusers) out = a.Process(out);
        return out * reverb.mix;
    });
    return wet;
}

void ApplyDucking(Mix& mix, const std::vector<double>& hits, double amount, double recovery, double rate) {
    if (amount <= 0.0 || hits.empty() || mix.Size() == 0) return;
    auto n = static_cast<int64_t>(mix.Size());
    std::vector<int64_t> starts;
    // The modulo folds a hit past the end back to the start: in a mix of 44100 samples, 55125
    // lands on 11025.
    for (double h : hits) starts.push_back(static_cast<int64_t>(std::llround(h * rate)) % n);
    std::sort(starts.begin(), starts.end());
    // Before the first hit of a loop the last hit of the previous pass still counts.
    int64_t last = mix.wrap ? starts.back() - n : -n * 4;
    size_t next = 0;
    for (int64_t i = 0; i < n; ++i) {
        while (next < starts.size() && starts[next] <= i) last = starts[next++];
        double since = static_cast<double>(i - last) / rate;
        // The gain drops to 1 - amount at a hit and recovers exponentially. With amount 0.6 it is
        // 0.4 at the hit and about 0.78 one recovery time later.
        double gain = 1.0 - amount * std::exp(-since / std::max(recovery, 1e-3));
        mix.samples[static_cast<size_t>(i)] = static_cast<float>(mix.samples[static_cast<size_t>(i)] * gain);
    }
}

void ApplyEdgeFades(Mix& mix, double fadeIn, double fadeOut, double rate) {
    auto n = mix.Size();
    // A fade longer than the mix is cut to its length. Where the two fades overlap, both gains
    // multiply.
    auto in = std::min(n, static_cast<size_t>(fadeIn * rate));
    auto out = std::min(n, static_cast<size_t>(fadeOut * rate));
    for (size_t i = 0; i < in; ++i) mix.samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) mix.samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

} // namespace ps::sfx
