#pragma once
// One fuzz input read as a recording and, when the reader takes it, replayed the way the replay
// driver does: each frame's events fed through the same call (host messages posted and pumped,
// input fed and stepped). The reader either refuses the text with "fuzz.psrec:LINE: ..." or hands
// back frames whose every event passes the check; anything else stops the process.
#include <cstddef>
#include <cstdint>

namespace ps::shell::fuzz {

int FeedRecording(const std::uint8_t* data, std::size_t size);

} // namespace ps::shell::fuzz
