// libFuzzer entry point of the channel profile reader (see ChannelFuzzEntry.h).
#include "tests/fuzz/content/ChannelFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ps::game::fuzz::FeedChannelProfile(data, size);
}
