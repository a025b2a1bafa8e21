/*
 * Prints a line to stderr when its level and the quiet flag allow it, then hands it to the
 * registered sinks whatever those two settings say. Settings and sinks sit in one shared LogState
 * that the static Log methods reach through State(). LogCapture is itself such a sink: it
 * registers on construction, stores lines while it lives and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace ps {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool quiet = false;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.quiet && level >= s.minimum) {
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(text.size()), text.data());
    }
    // Copy: a sink may remove itself or add another while being called.
    auto sinks = s.sinks;
    // A sink removed during this loop still gets the current line; one added starts with the next.
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

// Ids count up from 1, so the -1 a LogCapture starts with matches no sink.
int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == id) {
            sinks.erase(it);
            return;
        }
    }
}

LogCapture::LogCapture() {
    // The lambda holds this, so a copied LogCapture would not be registered itself. The text is
    // copied because the view may not outlive the call.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

std::string LogCapture::Joined() const {
    std::string out;
    for (const auto& l : lines_) {
        out += ToString(l.level);
        out += ": ";
        out += l.text;
        out += '\n';
    }
    return out;
}

} // namespace ps
