#pragma once
// Recording and replaying a run: everything that came from outside (the seed, frame times, the
// wall clock, input, host messages) is written one frame per line, so a replay reproduces the run
// frame for frame. Both end by printing the state hash.
//   line 1: {"version": 1, "seed": N, "scene": "...", "lang": "...", "window": [w, h]}
//   then:   {"f": frame, "dt": seconds, "clock": epoch, "ev": [[kind, ...], ...]}
//   last:   {"hash": "..."}
// Each frame's line is flushed as it is written: a session that is killed leaves a recording that
// reads up to its last whole frame.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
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
    std::string warning; // a recording that was read, but not whole (its last line was cut short)
};

class RunRecorder {
public:
    // Creates or replaces `path`. A recording another running game is writing is left alone (and
    // Open fails): every recording is held with a lock while it is written.
    bool Open(const std::string& path, const Json& header, std::string& error);
    ~RunRecorder();
    // Events belong to the frame begun last.
    void BeginFrame(long frame, double dt, double clock);
    void Event(Json event);
    void FrameHash(std::string hash) { current_.hash = std::move(hash); }
    void Close(const std::string& hash);
    bool isOpen() const { return file_ != nullptr; }
    // Why the recording stopped before Close (it is cut at an hour, or the disk refused a line);
    // empty while it runs. The reason is also logged as it happens.
    const std::string& stopped() const { return stopped_; }
    // A recording stops (and says so) after an hour of the run's own time (the sum of its frames'
    // time steps, not their count: a fast loop does not make the hour shorter).
    static constexpr double kMaxSeconds = 60.0 * 60;

private:
    void FlushFrame();
    bool WriteLine(const std::string& line);
    void Stop(const std::string& why);
    std::FILE* file_ = nullptr;
    std::string path_;
    RecordedFrame current_;
    bool haveFrame_ = false;
    long written_ = 0;
    double seconds_ = 0;
    std::string stopped_;
};

// Whether a running game holds `path` as the recording it writes.
bool RecordingInUse(const std::string& path);
// The first of folder/STEM.psrec, folder/STEM-2.psrec, ... that no running game is writing
// (empty if the first eight all are).
std::string FreeRecordingPath(const std::string& folder, const std::string& stem);

// Reads a recording. Every field is checked for its type and range; an error names the line
// ("run.psrec:12: ..."). A last line without its end (the run was killed while writing it) is
// dropped, and `warning` says so.
std::optional<Recording> LoadRecording(const std::string& path, std::string& error);
std::optional<Recording> ParseRecording(std::string_view text, const std::string& name, std::string& error);

// JSON as recordings read it: nesting deeper than kMaxJsonDepth is refused (false with `error`)
// before it can exhaust the stack of whatever walks the value afterwards.
inline constexpr int kMaxJsonDepth = 64;
bool ParseJsonLimited(std::string_view text, Json& out, std::string& error);

} // namespace ps::shell
