/*
 * Checks that audio clips are found by resource path, shared between callers, and refused when the
 * path or the file is bad. The fixture points the global assets path at a temporary folder, and
 * each test writes the WAV files it needs there before loading them. Both the assets path and the
 * clip cache outlive a single test, so they are reset around each one. The last test uses the
 * game's real assets instead and checks the length of every listed sound.
 */
#include "engine/audio/AudioClipLoader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "tests/engine/audio/WavBytes.h"

namespace ps {
namespace {

namespace fs = std::filesystem;

// A throw-away assets folder with resources/Sounds/ in it.
class AudioClipLoaderTest : public ::testing::Test {
protected:
    // The old assets path is saved first so that TearDown can put it back. The cache is emptied
    // because several tests use the same path, such as Sounds/Beep, and must not receive a clip
    // loaded from an earlier folder.
    void SetUp() override {
        previous_ = Paths::Assets();
        std::string pattern = (fs::temp_directory_path() / "ps-audio-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X characters in place, so it needs the
        // string's writable buffer, and the string holds the real folder name afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root_ = pattern;
        fs::create_directories(root_ + "/resources/Sounds");
        Paths::SetAssets(root_);
        ClearAudioClipCache();
    }
    void TearDown() override {
        ClearAudioClipCache();
        Paths::SetAssets(previous_);
        std::error_code ec;
        // Passing an error code keeps a failed removal from throwing during teardown.
        fs::remove_all(root_, ec);
    }
    // The path is given without its extension, and its folder must already exist; SetUp creates
    // only Sounds. The temporary stream closes at the end of the statement, so the bytes are on
    // file before a test loads them.
    void Write(const std::string& resourcePath, const std::string& bytes) {
        std::ofstream(root_ + "/resources/" + resourcePath + ".wav", std::ios::binary) << bytes;
    }
    // Five mono samples at 10 Hz make a clip of 0.5 s.
    static std::string GoodWav() {
        test::WavLayout wav;
        wav.rate = 10;
        wav.data = test::Samples16({1, 2, 3, 4, 5});
        return test::MakeWav(wav);
    }

    std::string previous_;
    std::string root_;
};

TEST_F(AudioClipLoaderTest, LoadsByResourcePathAndSharesTheClip) {
    Write("Sounds/Beep", GoodWav());
    auto clip = LoadAudioClip("Sounds/Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->path(), "Sounds/Beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // This compares pointers: the second load must return the same clip object, not an equal copy.
    EXPECT_EQ(LoadAudioClip("Sounds/Beep"), clip);
}

TEST_F(AudioClipLoaderTest, MissingClipIsQuietAndFoundOnceItExists) {
    LogCapture log;
    EXPECT_EQ(LoadAudioClip("Sounds/Later"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
    // The earlier miss must not be remembered, or the file written now would never be found.
    Write("Sounds/Later", GoodWav());
    EXPECT_TRUE(LoadAudioClip("Sounds/Later"));
}

TEST_F(AudioClipLoaderTest, BrokenFileIsAnError) {
    Write("Sounds/Broken", "RIFF....not a wave at all");
    // Quiet mode is on because the error is expected; the capture still receives the line.
    Log::SetQuiet(true);
    LogCapture log;
    EXPECT_EQ(LoadAudioClip("Sounds/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
    Log::SetQuiet(false);
}

TEST_F(AudioClipLoaderTest, RefusesPathsThatLeaveTheResourcesFolder) {
    // A real WAV sits outside resources/ to be sure a refusal is not just a missing file.
    std::ofstream(root_ + "/Secret.wav", std::ios::binary) << GoodWav();
    Log::SetQuiet(true);
    // The list covers climbing out directly or from a subfolder, an absolute path, an empty
    // segment, a dot segment, a backslash and an empty path. Each gets its own capture, so one
    // refusal cannot satisfy the check for another.
    for (const char* path : {"../Secret", "Sounds/../../Secret", "/etc/passwd", "Sounds//Beep", "./Sounds/Beep",
                             "Sounds\\Beep", ""}) {
        LogCapture log;
        EXPECT_EQ(LoadAudioClip(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << path;
    }
    Log::SetQuiet(false);
}

TEST_F(AudioClipLoaderTest, ContentResourcesLoadClipsThroughTheAudioLoader) {
    Write("Sounds/Beep", GoodWav());
    // The audio types are registered before the generic loader is asked for a clip. Matching
    // pointers at the end show that both routes share one cached clip.
    RegisterAudioTypes();
    Resources::ClearCache();
    auto clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip, LoadAudioClip("Sounds/Beep"));
    Resources::ClearCache();
}

// The game's own sounds: every path the game plays ships, and each fits its use.
TEST(GameSounds, EveryPathTheGamePlaysLoadsAndFits) {
    ClearAudioClipCache();
    const char* effects[] = {
        "Sounds/Button",     "Sounds/Win",        "Sounds/Lost",      "Sounds/Mp5Fire",   "Sounds/shotGunFire",
        "Sounds/knife",      "Sounds/FDBtn",      "Sounds/Voice1",    "Sounds/Voice2",    "Sounds/Voice3",
        "Sounds/Voice4",     "Sounds/Reload",     "Sounds/Empty",     "Sounds/Footstep",  "Sounds/Jump",
        "Sounds/Land",       "Sounds/Hurt",       "Sounds/Explosion", "Sounds/EnemyFire", "Sounds/ZombieGroan",
        "Sounds/ZombieBite", "Sounds/BossRoar",   "Sounds/BossJump",  "Sounds/Pickup",    "Sounds/Coin",
        "Sounds/Heal",       "Sounds/Grenade",    "Sounds/RocketFire", "Sounds/Hit",      "Sounds/Spin",
        "Sounds/Reward",     "Sounds/Countdown",
    };
    // Effects must last between 0.02 and 1.5 s, which catches both nearly empty files and overlong
    // ones.
    for (const char* path : effects) {
        auto clip = LoadAudioClip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.02f) << path;
        EXPECT_LT(clip->length(), 1.5f) << path;
    }
    // The two background tracks have their own range of 16 to 30 s.
    for (const char* path : {"Sounds/menubg", "Sounds/gamebg"}) {
        auto clip = LoadAudioClip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GE(clip->length(), 16.0f) << path;
        EXPECT_LE(clip->length(), 30.0f) << path;
    }
    ClearAudioClipCache();
}

} // namespace
} // namespace ps
