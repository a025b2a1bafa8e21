// libFuzzer entry point (built by run-fuzz.sh with clang's -fsanitize=fuzzer).
#include "tests/fuzz/ScriptFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ps::shell::fuzz::FeedScript(data, size);
}
