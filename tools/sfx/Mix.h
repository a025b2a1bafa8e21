#pragma once
// A mono float buffer that sounds are added into. A looping buffer wraps writes past its end
// back to the start, so a note still ringing when a music loop ends is heard as it restarts
// and the seam is inaudible.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ps::sfx {

struct Mix {
    std::vector<float> samples;
    bool wrap = false;

    Mix() = default;
    Mix(size_t length, bool loops) : samples(length, 0.0f), wrap(loops) {}

    size_t Size() const { return samples.size(); }
    void Add(int64_t index, double value);
    void AddMix(const Mix& other, double gain);
    float Peak() const;
    double Rms() const;
    void Scale(double gain);
};

} // namespace ps::sfx
