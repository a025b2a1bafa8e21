#pragma once
// Engine log: info, warning and error lines to the platform log (stderr by default).
// Tests capture lines with LogCapture and assert on them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lowest level written to the default sink (stderr); captured lines are always kept.
    static void SetMinimumLevel(LogLevel level);
    // Extra sinks (for the desktop overlay, the trace output, recorders); returns an id to remove it.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Silences the default stderr sink (tests that expect errors keep their output clean).
    static void SetQuiet(bool quiet);
};

// Collects every line written while it lives. Nested captures each see all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }
    std::string Joined() const;

private:
    int sink_ = -1;
    std::vector<LogLine> lines_;
};

} // namespace ps
