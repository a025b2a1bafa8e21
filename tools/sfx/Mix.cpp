/*
 * Adds sounds into a float buffer, measures its level and scales it; nothing here clips, so sums
 * may go beyond 1.
 */
#include "tools/sfx/Mix.h"

#include <algorithm>
#include <cmath>

namespace ps::sfx {

void Mix::Add(int64_t index, double value) {
    const auto n = static_cast<int64_t>(samples.size());
    if (n == 0) return;
    if (wrap) {
        index %= n;
        // The remainder keeps the sign of the index: with 8 samples, -1 stays -1 and becomes 7.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Mix::AddMix(const Mix& other, double gain) {
    // Only the common length is added; a longer source is cut off even when this buffer wraps.
    size_t n = std::min(samples.size(), other.samples.size());
    for (size_t i = 0; i < n; ++i) samples[i] += static_cast<float>(other.samples[i] * gain);
}

float Mix::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

double Mix::Rms() const {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

void Mix::Scale(double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}

} // namespace ps::sfx
