/*
 * Sorts bake messages into log levels and writes those that get one.
 */
#include "engine/nav/NavBakeLog.h"

#include <string>

namespace ps::nav {
namespace {

// Warnings Recast writes while it copes on its own.
constexpr std::string_view kHarmless[] = {
    "Expanding max contours", // rcBuildContours grows its contour list
};

// Looks for the phrase anywhere in the text, so details around it, such as changing numbers, do
// not matter.
bool Harmless(std::string_view text) {
    for (std::string_view h : kHarmless)
        if (text.find(h) != std::string_view::npos) return true;
    return false;
}

} // namespace

std::optional<LogLevel> BakeLogLevel(BakeMessageKind kind, std::string_view text) {
    switch (kind) {
    case BakeMessageKind::Error: return LogLevel::Error;
    case BakeMessageKind::Warning: return Harmless(text) ? LogLevel::Info : LogLevel::Warning;
    case BakeMessageKind::Progress: break;
    }
    // Progress ends up here, and WriteBakeLog then writes nothing.
    return std::nullopt;
}

void WriteBakeLog(BakeMessageKind kind, std::string_view text) {
    if (std::optional<LogLevel> level = BakeLogLevel(kind, text))
        Log::Write(*level, "navigation bake: " + std::string(text));
}

} // namespace ps::nav
