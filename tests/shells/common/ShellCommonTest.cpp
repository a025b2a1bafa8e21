/*
 * Tests four shared shell parts one by one, with no game running: reading a command line, reading
 * a timed script, writing and reloading a run recording, and hashing a world with its store. The
 * two parsers work on text held in memory, and the hash uses a bare World and a store opened in
 * memory. Only the recording touches the disk, through one file in the temp directory that is
 * removed at the end. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "shells/common/Options.h"
#include "shells/common/RunRecording.h"
#include "shells/common/Script.h"
#include "shells/common/StateHash.h"

using namespace ps;
using namespace ps::shell;

TEST(Options, GoodAndBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorPart;
    };
    // A value with one dash is taken and judged, so "--frames -3" fails as a bad number. A word
    // with two dashes is not taken as a value, so "--scene --headless" fails as a missing one.
    const Case cases[] = {
        {{"--headless", "--scene", "scene01a", "--frames", "60", "--seed", "3", "--lang", "zh"}, true, ""},
        {{"--window", "2340x1080", "--fullscreen", "--trace-host"}, true, ""},
        {{"--frames"}, false, "--frames needs a value"},
        {{"--frames", "-3"}, false, "--frames wants"},
        {{"--frames", "ten"}, false, "--frames wants"},
        {{"--lang", "fr"}, false, "--lang wants en or zh"},
        {{"--window", "big"}, false, "--window wants"},
        {{"--scene", "--headless"}, false, "--scene needs a value"},
        {{"--record", "a", "--replay", "b"}, false, "cannot be used together"},
        {{"--bogus"}, false, "unknown option: --bogus"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by an earlier row cannot satisfy a later
        // one.
        std::string error;
        auto o = ParseOptions(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.args.front();
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    std::string error;
    auto o = ParseOptions({"--headless", "--frames", "60", "--seed", "3", "--window", "2340x1080"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 60);
    EXPECT_EQ(*o->seed, 3u);
    EXPECT_EQ(o->windowWidth, 2340);
    EXPECT_EQ(o->windowHeight, 1080);
}

TEST(Script, StepsTimesAndTexts) {
    // Seven lines make five steps: the comment and the bare "at 1.5" only leave a mark on what
    // follows. The tap runs at 1.5, "+0.5" adds to that and gives 2.0, and the last line inherits
    // 3.0.
    auto p = ParseScript("# comment\n"
                         "host callChannel {\"a\": 1}\n"
                         "at 1.5\n"
                         "tap Canvas/Button\n"
                         "+0.5 key left shift down\n"
                         "at 3 answer TestADShowVideo callMsg ok\n"
                         "expect-sent onReady\n",
                         "s.txt");
    ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    ASSERT_EQ(p.steps.size(), 5u);
    EXPECT_EQ(p.steps[0].at, 0);
    EXPECT_EQ(p.steps[0].rest, "callChannel {\"a\": 1}");
    EXPECT_EQ(p.steps[1].at, 1.5);
    EXPECT_EQ(p.steps[1].line, 4);
    EXPECT_EQ(p.steps[2].at, 2.0);
    EXPECT_EQ(p.steps[2].rest, "left shift down");
    EXPECT_EQ(p.steps[3].at, 3.0);
    EXPECT_EQ(p.steps[4].at, 3.0) << "a step without a time runs with the one before";
}

TEST(Script, EveryFaultIsReportedWithItsLineBeforeAnythingRuns) {
    auto p = ParseScript("tapp x\n"                 // 1 unknown step
                         "key w sideways\n"         // 2 bad argument
                         "at -1\n"                  // 3 negative time
                         "at 2 quit\n"
                         "at 1 quit\n"              // 5 earlier than the step before
                         "stick Move 2 0\n"         // 6 out of range
                         "touch 1 x 3\n"            // 7 not a number
                         "expect-active A maybe\n", // 8
                         "bad.txt");
    ASSERT_EQ(p.errors.size(), 7u);
    const char* lines[] = {"bad.txt:1:", "bad.txt:2:", "bad.txt:3:", "bad.txt:5:", "bad.txt:6:", "bad.txt:7:", "bad.txt:8:"};
    // rfind with position 0 matches only at the start of the text, so each message has to begin
    // with its file and line.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(p.errors[i].rfind(lines[i], 0), 0u) << p.errors[i];
    EXPECT_NE(p.errors[0].find("unknown step 'tapp'"), std::string::npos);
}

TEST(Recording, WritesAndReadsFramesEventsAndHashes) {
    std::string path = (std::filesystem::temp_directory_path() / "ps-recording-test.psrec").string();
    {
        // The recorder lives in its own block, so it is gone before the file is read back.
        RunRecorder r;
        std::string error;
        ASSERT_TRUE(r.Open(path, {{"version", 1}, {"seed", 9}}, error)) << error;
        r.BeginFrame(0, 0.016, 100.0);
        r.Event(Json::array({"key", "w", true}));
        r.FrameHash("aa");
        r.BeginFrame(1, 0.017, 100.5);
        r.FrameHash("bb");
        r.BeginFrame(2, 0.016, 101.0); // never stepped: not kept
        r.Event(Json::array({"key", "w", false}));
        r.Close("bb");
    }
    std::string error;
    auto rec = LoadRecording(path, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->header["seed"], 9);
    // A frame is kept once it has its hash. The third frame never got one, so it is dropped along
    // with its key release.
    ASSERT_EQ(rec->frames.size(), 2u);
    EXPECT_EQ(rec->frames[0].events.size(), 1u);
    EXPECT_DOUBLE_EQ(rec->frames[1].clock, 100.5);
    EXPECT_EQ(rec->frames[1].hash, "bb");
    EXPECT_EQ(rec->hash, "bb");
    // Not a recording.
    std::FILE* f = std::fopen(path.c_str(), "w");
    // Well-formed JSON, written over the recording made above, must still be refused.
    std::fputs("{\"something\": 1}\n", f);
    std::fclose(f);
    EXPECT_FALSE(LoadRecording(path, error));
    EXPECT_NE(error.find("not a recording"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(StateHash, FollowsPlacementsActivityAndTheStore) {
    World w;
    auto store = SaveStore::Open(":memory:");
    SceneObject* a = w.CreateObject("A");
    w.CreateObject("B", a);
    uint64_t h0 = HashState(w, *store);
    // Hashing an unchanged state twice must agree, or the differences below would prove nothing.
    EXPECT_EQ(HashState(w, *store), h0);
    a->transform().SetPosition({0, 0, 0.001f});
    uint64_t h1 = HashState(w, *store);
    EXPECT_NE(h1, h0);
    a->SetActive(false);
    uint64_t h2 = HashState(w, *store);
    // Each change is compared with the hash just before it, so every kind of change is shown to
    // count by itself.
    EXPECT_NE(h2, h1);
    store->SetInt("TestCoins", 5);
    EXPECT_NE(HashState(w, *store), h2);
    // Even a small number gives 16 characters, the width of 64 bits in hex.
    EXPECT_EQ(HashText(0xabc).size(), 16u);
}
