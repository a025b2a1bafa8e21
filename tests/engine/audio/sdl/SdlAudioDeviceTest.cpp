#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/audio/sdl/AudioCloser.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ps {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds) {
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((i / 25) % 2 ? 8000 : -8000);
    return AudioClip::FromPcm("Tone", std::move(pcm), 1, 22050);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// The dummy driver: a real mixer with no sound card.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlAudioDeviceTest, PlaysPausesAndStopsVoicesOnTheMixer) {
    std::string error;
    auto device = SdlAudioDevice::Open(8, error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->name(), "sdl:dummy");
    auto clip = Tone(2.0f);
    for (float pitch : {1.0f, 1.5f}) {
        auto voice = device->Start(clip, {0.5f, pitch, false});
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(device->IsSounding(voice));
        device->SetPaused(voice, true);
        device->SetVolume(voice, 0.2f);
        device->SetPaused(voice, false);
        device->Stop(voice);
        EXPECT_FALSE(device->IsSounding(voice));
    }
    std::string second;
    EXPECT_FALSE(SdlAudioDevice::Open(8, second));
    EXPECT_NE(second.find("already open"), std::string::npos);
}

// The mix itself, driven by the test while it holds the device's lock (the audio thread waits).
// Clips at the output's rate and channels pass unconverted, so every sample can be predicted:
// each channel scaled by volume/128, channels added one after another with clipping.
class SdlMixTest : public SdlAudioDeviceTest {
protected:
    void SetUp() override {
        std::string error;
        device_ = SdlAudioDevice::Open(4, error);
        ASSERT_TRUE(device_) << error;
        SDL_LockAudioDevice(device_->sdlDevice());
        channels_ = device_->outputChannels();
    }
    void TearDown() override {
        if (device_) SDL_UnlockAudioDevice(device_->sdlDevice());
    }
    // `frames` frames of a constant sample on every channel, unconverted.
    std::shared_ptr<AudioClip> Flat(int16_t sample, size_t frames) {
        return AudioClip::FromPcm("Flat", std::vector<int16_t>(frames * size_t(channels_), sample), channels_,
                                  device_->outputRate());
    }
    // A ramp 0, 1, 2, ... per frame, the same on every channel.
    std::shared_ptr<AudioClip> Ramp(size_t frames) {
        std::vector<int16_t> pcm;
        for (size_t f = 0; f < frames; ++f) pcm.insert(pcm.end(), size_t(channels_), static_cast<int16_t>(f));
        return AudioClip::FromPcm("Ramp", std::move(pcm), channels_, device_->outputRate());
    }
    // The next `frames` frames of output, first channel only.
    std::vector<int> Mix(size_t frames) {
        std::vector<int16_t> out(frames * size_t(channels_), 12345);
        device_->MixInto(reinterpret_cast<uint8_t*>(out.data()), static_cast<int>(out.size() * sizeof(int16_t)));
        std::vector<int> first;
        for (size_t f = 0; f < frames; ++f) first.push_back(out[f * size_t(channels_)]);
        return first;
    }
    std::unique_ptr<SdlAudioDevice> device_;
    int channels_ = 2;
};

TEST_F(SdlMixTest, ChannelsAreScaledByVolumeAndAddedWithClipping) {
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, float>> voices; // sample, volume
        int expected;
    };
    const Case cases[] = {
        {"silence without voices", {}, 0},
        {"full volume passes the sample", {{1000, 1.0f}}, 1000},
        {"half volume halves it", {{1000, 0.5f}}, 500},
        {"volume rounds to 1/128 steps, scaling truncates", {{-1001, 0.25f}}, -250},
        {"two voices add", {{1000, 1.0f}, {-300, 1.0f}}, 700},
        {"a loud sum clips high", {{30000, 1.0f}, {30000, 1.0f}}, 32767},
        {"a loud sum clips low", {{-30000, 1.0f}, {-30000, 1.0f}}, -32768},
        {"muted voice adds nothing", {{1000, 0.0f}, {200, 1.0f}}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<AudioClip>> clips;
        std::vector<AudioDevice::Voice> voices;
        for (auto [sample, volume] : c.voices) {
            clips.push_back(Flat(sample, 64));
            voices.push_back(device_->Start(clips.back(), {volume, 1.0f, false}));
            ASSERT_NE(voices.back(), 0u);
        }
        const std::vector<int> out = Mix(16);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](int s) { return s == c.expected; })) << out[0];
        for (auto v : voices) device_->Stop(v);
        EXPECT_EQ(Mix(4), std::vector<int>(4, 0)) << "stopped voices go quiet";
    }
}

TEST_F(SdlMixTest, OneShotsEndLoopsWrapAndPausedVoicesHoldTheirPlace) {
    auto clip = Ramp(10);
    auto once = device_->Start(clip, {1.0f, 1.0f, false});
    EXPECT_EQ(Mix(12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
    EXPECT_FALSE(device_->IsSounding(once));

    auto loop = device_->Start(clip, {1.0f, 1.0f, true});
    EXPECT_EQ(Mix(4), (std::vector<int>{0, 1, 2, 3}));
    device_->SetPaused(loop, true);
    EXPECT_EQ(Mix(3), std::vector<int>(3, 0));
    EXPECT_TRUE(device_->IsSounding(loop)) << "a paused voice is still on its channel";
    device_->SetPaused(loop, false);
    EXPECT_EQ(Mix(12), (std::vector<int>{4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5}));
    device_->SetVolume(loop, 0.5f);
    EXPECT_EQ(Mix(3), (std::vector<int>{3, 3, 4})); // 6/2, 7/2, 8/2
    EXPECT_TRUE(device_->IsSounding(loop));
}

TEST_F(SdlMixTest, AClipLetGoOfLeavesItsChannelQuiet) {
    auto clip = Flat(1000, 1000);
    auto voice = device_->Start(clip, {1.0f, 1.0f, true});
    EXPECT_EQ(Mix(2), (std::vector<int>{1000, 1000}));
    clip.reset();
    // The next start drops the converted copy of the clip no one holds; the channel on it stops.
    auto other = Flat(5, 8);
    device_->Start(other, {1.0f, 1.0f, false});
    EXPECT_FALSE(device_->IsSounding(voice));
    EXPECT_EQ(Mix(2), (std::vector<int>{5, 5}));
}

TEST_F(SdlAudioDeviceTest, MoreSoundsThanChannelsDropTheOldestOnTheMixer) {
    World world;
    auto* audio = world.AddSystem<AudioSystem>(OpenDesktopAudioDevice(2), 2);
    ASSERT_FALSE(audio->device().isNull());
    auto* source = world.CreateObject("Gun")->AddComponent<AudioSource>();
    auto clip = Tone(1.0f);
    for (int i = 0; i < 5; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(audio->voiceCount(), 2u);
    EXPECT_TRUE(source->isPlaying());
    world.Frame(1.1f);
    EXPECT_FALSE(source->isPlaying());
}

// A device let go of with its voices still sounding is closed for good once the closer is done:
// the mixer opens again, which it refuses while the old device is open.
TEST_F(SdlAudioDeviceTest, ReleasedDeviceClosesOnTheCloserThread) {
    World world;
    auto* audio = world.AddSystem<AudioSystem>(OpenDesktopAudioDevice(4), 4);
    ASSERT_FALSE(audio->device().isNull());
    world.CreateObject("Gun")->AddComponent<AudioSource>()->PlayOneShot(Tone(1.0f));
    ASSERT_EQ(audio->voiceCount(), 1u);
    {
        AudioCloser closer;
        closer.Close(audio->ReleaseDevice());
        EXPECT_TRUE(audio->device().isNull());
        EXPECT_EQ(audio->voiceCount(), 0u);
        closer.Close(audio->ReleaseDevice()); // the null device left behind: nothing to close
        closer.Wait();
        std::string error;
        auto again = SdlAudioDevice::Open(4, error);
        EXPECT_TRUE(again) << error;
        closer.Close(std::move(again));
    } // the closer's end waits for the second close
    std::string error;
    EXPECT_TRUE(SdlAudioDevice::Open(4, error)) << error;
}

TEST(SdlAudioDevice, FailedOpenFallsBackToTheNullDeviceWithAWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Log::SetQuiet(true);
    LogCapture log;
    auto device = OpenDesktopAudioDevice(8);
    Log::SetQuiet(false);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->isNull());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound device"));
}

} // namespace
} // namespace ps
