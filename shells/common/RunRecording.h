#pragma once
// Recording and replaying a run: everything that came from outside (the seed, frame times, the
// wall clock, input, host messages) is written one frame per line, so a replay reproduces the run
// frame for frame. Both end by printing the state hash.
//   line 1: {"version": 1, "seed": N, "scene": "...", "lang": "...", "window": [w, h]}
//   then:   {"f": frame, "dt": seconds, "clock": epoch, "ev": [[kind, ...], ...]}
//   last:   {"hash": "..."}
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ps::shell {

using Json = nlohmann::json;

struct RecordedFrame {
    long frame = 0;
    double dt = 0;
    double clock = 0;
    std::vector<Json> events;
    std::string hash; // the state after the frame, for finding where a replay parts ways
};

struct Recording {
    Json header;
    std::vector<RecordedFrame> frames;
    std::string hash;
};

class RunRecorder {
public:
    bool Open(const std::string& path, const Json& header, std::string& error);
    ~RunRecorder();
    // Events belong to the frame begun last.
    void BeginFrame(long frame, double dt, double clock);
    void Event(Json event);
    void FrameHash(std::string hash) { current_.hash = std::move(hash); }
    void Close(const std::string& hash);
    bool isOpen() const { return file_ != nullptr; }
    // A recording stops (and says so) after this many frames: an hour at 60 frames a second.
    static constexpr long kMaxFrames = 60L * 60 * 60;

private:
    void FlushFrame();
    std::FILE* file_ = nullptr;
    RecordedFrame current_;
    bool haveFrame_ = false;
    long written_ = 0;
};

std::optional<Recording> LoadRecording(const std::string& path, std::string& error);

} // namespace ps::shell
