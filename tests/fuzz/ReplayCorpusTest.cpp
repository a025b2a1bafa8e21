// Replays every saved input of one fuzz target's corpus through the same entry point as the
// fuzzer, with the normal build. FUZZ_ENTRY_HEADER, FUZZ_ENTRY, FUZZ_SUITE and FUZZ_CORPUS_DIR
// name the target (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include FUZZ_ENTRY_HEADER

namespace {

TEST(FUZZ_SUITE, EveryInputRunsCleanly) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no corpus under " << FUZZ_CORPUS_DIR;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(f.filename().string());
        EXPECT_EQ(FUZZ_ENTRY(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

} // namespace
