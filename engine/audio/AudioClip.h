#pragma once
// A sound held in memory as 16-bit PCM (interleaved when stereo).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ps {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

    // PCM made in memory; nullptr (and a logged error) for 0 or >2 channels, a rate out of
    // 1..384000 Hz, or a sample count that is not whole frames.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> samples, int channels,
                                              int frequency);

    // The clip's name is its file name without folder or extension ("Mp5Fire").
    const std::string& name() const { return name_; }
    // The resource path it was loaded from ("Sounds/Mp5Fire"); empty for clips made in memory.
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    const std::vector<int16_t>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0; }
    // Seconds.
    float length() const { return length_; }

private:
    std::string name_;
    std::string path_;
    std::vector<int16_t> samples_;
    int channels_;
    int frequency_;
    float length_;
};

} // namespace ps
