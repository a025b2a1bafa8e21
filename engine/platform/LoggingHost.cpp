/*
 * Turns each outbound command into one info log line: fixed prefix, name, space, text.
 */
#include "engine/platform/LoggingHost.h"

#include "engine/core/Log.h"

namespace ps {

void LoggingHost::Transmit(std::string_view name, std::string_view text) {
    std::string line = "host command (no shell) ";
    line += name;
    line += ' ';
    line += text;
    Log::Info(line);
}

} // namespace ps
