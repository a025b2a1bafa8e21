#pragma once
// How the navigation bake reports what Recast tells it. Recast's errors stay errors and its
// warnings stay warnings, except the notes it files as warnings on a path that works (growing a
// buffer it sized too small at first): those are written as information, so a level that bakes
// fine logs no warning. Progress messages are dropped.
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace ps::nav {

enum class BakeMessageKind { Progress, Warning, Error };

// The level a bake message is logged at; nullopt: not logged.
std::optional<LogLevel> BakeLogLevel(BakeMessageKind kind, std::string_view text);
// Logs it, prefixed "navigation bake: ".
void WriteBakeLog(BakeMessageKind kind, std::string_view text);

} // namespace ps::nav
