#pragma once
// One fuzz input fed as a channel profile down both of its paths: as the file the desktop host shell
// reads (--channel FILE) and hands on as one line, and as the text of the host's callChannel answer
// (and of its ad-info answer) to a fresh receiver with a profile request waiting.
#include <cstddef>
#include <cstdint>

namespace ps::game::fuzz {

int FeedChannelProfile(const std::uint8_t* data, std::size_t size);

} // namespace ps::game::fuzz
