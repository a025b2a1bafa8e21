// Replays every saved input of the scene and channel-profile fuzz targets through the same entry
// points as the fuzzers, with the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "tests/fuzz/content/ChannelFuzzEntry.h"
#include "tests/fuzz/content/SceneFuzzEntry.h"

namespace {

using Feed = std::function<int(const std::uint8_t*, std::size_t)>;

// Inputs run in sorted order, because a directory iterator promises none, so a failing run can be
// repeated step by step.
void ReplayCorpus(const std::filesystem::path& folder, const Feed& feed) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // An empty folder fails here, since a loop over nothing would otherwise pass. ASSERT returns
    // from this helper only, which is enough because the callers do nothing afterwards.
    ASSERT_FALSE(files.empty()) << "no corpus under " << folder;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Names the input file in the message of a failed check inside this iteration.
        SCOPED_TRACE(f.filename().string());
        EXPECT_EQ(feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

// FeedScene keeps its template folder between inputs, so this also replays many inputs within one
// process.
TEST(ContentFuzzCorpus, EverySceneInputRunsCleanly) {
    ReplayCorpus(std::filesystem::path(CONTENT_CORPUS_DIR) / "scene", ps::fuzz::FeedScene);
}

TEST(ContentFuzzCorpus, EveryChannelProfileInputRunsCleanly) {
    ReplayCorpus(std::filesystem::path(CONTENT_CORPUS_DIR) / "channel", ps::game::fuzz::FeedChannelProfile);
}

} // namespace
