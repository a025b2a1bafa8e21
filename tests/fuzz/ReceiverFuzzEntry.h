#pragma once
// One fuzz input fed to the host receiver (its scene loaded once, the receiver put back to how the
// scene made it after every input). The input is a list of host messages, one per line, each
// "NAME<TAB>TEXT" (a line without a tab is a name with the empty text); the first 16 are delivered,
// one a frame (longer inputs spent the fuzzer's time on frames, not on new paths). Before every
// message a callback of each kind is left waiting, so the answers have someone to reach; a callback
// that is called twice, or a reward paid without a video request, stops the process.
#include <cstddef>
#include <cstdint>

namespace ps::game::fuzz {

int FeedReceiver(const std::uint8_t* data, std::size_t size);

} // namespace ps::game::fuzz
