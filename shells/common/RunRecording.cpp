/*
 * Writes a run as lines of JSON and reads such a file back into a Recording. On the writing side a
 * frame is gathered in memory by BeginFrame, Event and FrameHash, and goes to disk when the next
 * frame begins or the recorder closes. Any failed write passes through Stop, which closes the
 * file, so callers look at file_ again after a flush. On the reading side LoadRecording fetches
 * the text, and ParseRecording splits it into lines and checks each field before it is stored.
 */
#include "shells/common/RunRecording.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
// Without this, a recording is opened with no lock and RecordingInUse answers false.
#define PS_RECORDING_LOCKS 1
#endif

#include "engine/core/Log.h"
#include "shells/common/Options.h"
#include "shells/common/RecordedInput.h"

namespace ps::shell {

// On a parse error `out` keeps its old value; on nesting that is too deep it becomes null.
bool ParseJsonLimited(std::string_view text, Json& out, std::string& error) {
    // The parser itself keeps its nesting on the heap; the callback drops anything deeper than the
    // limit as it is read, so the value never holds it.
    bool tooDeep = false;
    // Once set, tooDeep stays set, so everything read after the first value at depth 65 is dropped
    // too.
    Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        out = Json::parse(text.begin(), text.end(), limit);
    } catch (const std::exception& e) { // parse errors, and numbers beyond a double (out_of_range)
        error = e.what();
        return false;
    }
    if (tooDeep) {
        out = Json();
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- writing

bool RunRecorder::Open(const std::string& path, const Json& header, std::string& error) {
    // A failure to make the folder is not reported here; it shows when the file itself cannot be
    // opened.
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
#ifdef PS_RECORDING_LOCKS
    // Opened without truncating: a file another game holds is left as it is.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    // LOCK_NB makes a held lock fail at once instead of making the game wait for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = "the recording " + path + " is being written by another running game";
        return false;
    }
    struct stat st {};
    // The old content is cut only now that the lock is held. Things that are not regular files,
    // such as a pipe, cannot be truncated and are left out.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        // The message is built before the close, which could change errno.
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // fdopen does not truncate, even with "w". On success the descriptor belongs to file_ and
    // fclose closes it; on failure it must be closed by hand.
    file_ = ::fdopen(fd, "w");
    if (!file_) ::close(fd);
#else
    file_ = std::fopen(path.c_str(), "w");
#endif
    if (!file_) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    // Set before the header is written, because the message of a failed write names path_.
    path_ = path;
    stopped_.clear();
    written_ = 0;
    seconds_ = 0;
    if (!WriteLine(header.dump())) {
        // WriteLine has already closed the file through Stop and left the reason in stopped_.
        error = stopped_;
        return false;
    }
    return true;
}

// A recorder destroyed without Close still writes its last stepped frame, but no closing hash. The
// flush may itself stop the recording, hence the second look at file_.
RunRecorder::~RunRecorder() {
    if (file_) {
        FlushFrame();
        if (file_) std::fclose(file_);
    }
}

bool RunRecorder::WriteLine(const std::string& line) {
    // Cleared so that an old errno is not reported as the cause of this failure.
    errno = 0;
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF || std::fflush(file_) != 0) {
        Stop("the recording " + path_ + " stopped: the disk refused a line (" +
             (errno ? std::strerror(errno) : "write error") + "); it keeps its first " + std::to_string(written_) +
             " frames");
        return false;
    }
    return true;
}

// Needs an open file. Afterwards isOpen() is false, which is how the driver learns that recording
// has ended.
void RunRecorder::Stop(const std::string& why) {
    stopped_ = why;
    Log::Warning(why);
    std::fclose(file_); // also lets go of the lock
    file_ = nullptr;
}

// Writes the gathered frame, if there is one. It runs late, at the next BeginFrame or at Close,
// because events and the hash may be added until then.
void RunRecorder::FlushFrame() {
    if (!file_ || !haveFrame_) return;
    if (current_.hash.empty()) { // begun but never stepped (the run ended first): not part of it
        haveFrame_ = false;
        current_.events.clear();
        return;
    }
    Json j = {{"f", current_.frame}, {"dt", current_.dt}, {"clock", current_.clock}};
    // The key is left out when there are no events, and ReadFrame takes its absence as an empty
    // list.
    if (!current_.events.empty()) j["ev"] = current_.events;
    if (!current_.hash.empty()) j["h"] = current_.hash;
    // The frame is cleared before the write, so a failed write is not tried again with the same
    // data.
    haveFrame_ = false;
    current_.events.clear();
    current_.hash.clear();
    if (!WriteLine(j.dump())) return;
    ++written_;
    seconds_ += current_.dt;
    // The frame that reaches the limit is already on disk. With steps of 0.25 s that is frame
    // number 14400 in the count (14400 * 0.25 = 3600). No closing hash follows, so a replay has no
    // end state to compare.
    if (seconds_ >= kMaxSeconds) {
        // Long sessions keep their first hour; the file stays a valid (if unfinished) recording.
        char what[64];
        std::snprintf(what, sizeof what, "%.0f s of play in %ld frames", seconds_, written_);
        Stop("the recording " + path_ + " stopped after " + what + "; the run goes on unrecorded");
    }
}

void RunRecorder::BeginFrame(long frame, double dt, double clock) {
    // current_ is reused for the new frame, so the previous one must go out first.
    FlushFrame();
    current_.frame = frame;
    current_.dt = dt;
    current_.clock = clock;
    haveFrame_ = true;
}

void RunRecorder::Event(Json event) {
    // With no frame begun there is no line for the event to go in, so it is dropped.
    if (haveFrame_) current_.events.push_back(std::move(event));
}

void RunRecorder::Close(const std::string& hash) {
    if (!file_) return;
    FlushFrame();
    // The flush may have stopped the recording, and a failed WriteLine closes the file itself;
    // returning here avoids a second fclose.
    if (!file_ || !WriteLine(Json{{"hash", hash}}.dump())) return;
    std::fclose(file_);
    file_ = nullptr;
}

bool RecordingInUse(const std::string& path) {
#ifdef PS_RECORDING_LOCKS
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened, for example because it does not exist yet, counts as free.
    if (fd < 0) return false;
    // A shared lock is refused while a recorder holds its exclusive one, but two such probes do
    // not block each other. Other flock errors do not count as in use. Closing the descriptor
    // gives the lock back.
    bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
#else
    (void)path;
    return false;
#endif
}

std::string FreeRecordingPath(const std::string& folder, const std::string& stem) {
    for (int i = 1; i <= 8; ++i) {
        // For the stem "run" the names tried are run.psrec, run-2.psrec and so on to run-8.psrec.
        // An existing file that nobody is writing is returned too, and Open then replaces it.
        // Nothing is reserved here; Open takes the lock.
        std::string path = folder + "/" + stem + (i == 1 ? "" : "-" + std::to_string(i)) + ".psrec";
        if (!RecordingInUse(path)) return path;
    }
    return {};
}

// ---------------------------------------------------------------- reading

namespace {

// One line's checks; `why` says what is wrong (the caller adds file and line).
bool ReadHeader(const Json& j, std::string& why) {
    // Only the version is required; the other fields are checked when present. The comma form used
    // here fills `why` and then returns false.
    if (!j.is_object() || !j.contains("version") || !IsWhole(j["version"], 1, 1))
        return why = "not a recording of this game (version 1 expected)", false;
    if (j.contains("seed") && !IsWhole(j["seed"], 0, 0xffffffffLL))
        return why = "\"seed\" wants a whole number from 0 to 4294967295", false;
    if (j.contains("scene")) {
        if (!j["scene"].is_string()) return why = "\"scene\" wants a scene name", false;
        const std::string scene = j["scene"].get<std::string>();
        if (!scene.empty() && !CheckSceneName(scene, why)) return why = "\"scene\": " + why, false;
    }
    if (j.contains("lang")) {
        if (!j["lang"].is_string()) return why = "\"lang\" wants en or zh", false;
        if (!CheckLanguage(j["lang"].get<std::string>(), why)) return why = "\"lang\": " + why, false;
    }
    if (j.contains("window")) {
        const Json& w = j["window"];
        // The bound of 1048576 is checked first, so the conversions to long below lose nothing,
        // nor do those to int in RunDriver::Prepare.
        if (!w.is_array() || w.size() != 2 || !IsWhole(w[0], 0, 1L << 20) || !IsWhole(w[1], 0, 1L << 20))
            return why = "\"window\" wants [width, height]", false;
        if (!CheckWindowSize(w[0].get<long>(), w[1].get<long>(), why)) return why = "\"window\": " + why, false;
    }
    for (const char* flag : {"mouseAsTouch", "touchSupported"})
        if (j.contains(flag) && !j[flag].is_boolean()) return why = std::string("\"") + flag + "\" wants true or false", false;
    return true;
}

bool ReadFrame(const Json& j, RecordedFrame& f, std::string& why) {
    auto number = [&](const char* key, double lo, double hi, double& out) {
        if (!j.contains(key) || !j[key].is_number()) return why = std::string("\"") + key + "\" wants a number", false;
        out = j[key].get<double>();
        // A NaN would pass both range comparisons, so finiteness is tested on its own.
        if (!std::isfinite(out) || out < lo || out > hi) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "\"%s\" is %g, outside %g to %g", key, out, lo, hi);
            return why = buf, false;
        }
        return true;
    };
    if (!j.contains("f") || !IsWhole(j["f"], 0, std::numeric_limits<long>::max()))
        return why = "\"f\" wants a frame number (a whole number >= 0)", false;
    f.frame = j["f"].get<long>();
    // A frame's step is at most a second (the desktop cuts them at a quarter); the clock is the
    // wall clock in seconds since 1970.
    if (!number("dt", 0, 1, f.dt) || !number("clock", -1e11, 1e11, f.clock)) return false;
    if (j.contains("ev")) {
        if (!j["ev"].is_array()) return why = "\"ev\" wants a list of events", false;
        size_t i = 0;
        for (const Json& e : j["ev"]) {
            // Counted from 1 for the message: a bad second item reads "event 2: ...".
            ++i;
            if (!CheckRecordedEvent(e, why)) return why = "event " + std::to_string(i) + ": " + why, false;
        }
        f.events.assign(j["ev"].begin(), j["ev"].end());
    }
    // The hash is optional; a frame without one is replayed but not compared.
    if (j.contains("h")) {
        if (!j["h"].is_string()) return why = "\"h\" wants the state hash as a text", false;
        f.hash = j["h"].get<std::string>();
    }
    return true;
}

} // namespace

// Walks the text line by line; the first line that is not empty must be the header. Empty lines
// are skipped but still counted, so the numbers in errors match the file.
std::optional<Recording> ParseRecording(std::string_view text, const std::string& name, std::string& error) {
    Recording r;
    bool haveHeader = false;
    size_t start = 0;
    int n = 0;
    auto fail = [&](int line, const std::string& why) {
        error = name + ":" + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool whole = end != std::string_view::npos;
        if (!whole) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this lands past the end of the text, which ends the
        // loop.
        start = end + 1;
        ++n;
        if (line.empty()) continue;
        Json j;
        std::string why;
        if (!ParseJsonLimited(line, j, why)) {
            // Only a final line without its newline, after a header, is forgiven. A damaged line
            // that does end in a newline fails the load, and a final line that parses is kept even
            // without one.
            if (!whole && haveHeader) {
                // A run killed while writing leaves the end of its last line unwritten.
                r.warning = name + ":" + std::to_string(n) + ": the last line is cut short (the run ended " +
                            "while writing it); replaying the " + std::to_string(r.frames.size()) +
                            " whole frames before it";
                break;
            }
            return fail(n, why);
        }
        if (!haveHeader) {
            if (!ReadHeader(j, why)) return fail(n, why);
            r.header = std::move(j);
            haveHeader = true;
        } else if (j.is_object() && j.contains("hash")) {
            // The closing line is told from a frame by its "hash" key; frames keep theirs under
            // "h".
            if (!j["hash"].is_string()) return fail(n, "\"hash\" wants the state hash as a text");
            r.hash = j["hash"].get<std::string>();
        } else {
            if (!j.is_object()) return fail(n, "a frame is an object {\"f\": ..., \"dt\": ..., \"clock\": ...}");
            RecordedFrame f;
            if (!ReadFrame(j, f, why)) return fail(n, why);
            r.frames.push_back(std::move(f));
        }
    }
    if (!haveHeader) return fail(1, "the recording is empty");
    return r;
}

std::optional<Recording> LoadRecording(const std::string& path, std::string& error) {
    std::error_code ec;
    // Some systems let a folder be opened as a file and fail only on reading, so it is caught here
    // with a clearer message.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": a folder, not a recording";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the recording " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the recording " + path;
        return std::nullopt;
    }
    // The path serves as the name in messages, as in "run.psrec:12: ...". An empty file gets this
    // far and is refused for its lack of a header.
    return ParseRecording(text.str(), path, error);
}

} // namespace ps::shell
