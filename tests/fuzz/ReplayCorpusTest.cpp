// Replays every saved fuzz input through the same entry point as the fuzzer, with the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/ReceiverFuzzEntry.h"

namespace {

TEST(ReceiverFuzzCorpus, EveryInputRunsCleanly) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no corpus under " << FUZZ_CORPUS_DIR;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(f.filename().string());
        EXPECT_EQ(ps::game::fuzz::FeedReceiver(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

} // namespace
