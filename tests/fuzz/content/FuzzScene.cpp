// libFuzzer entry point of the scene and template reader (see SceneFuzzEntry.h).
#include "tests/fuzz/content/SceneFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ps::fuzz::FeedScene(data, size);
}
