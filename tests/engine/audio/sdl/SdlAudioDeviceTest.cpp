#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/audio/sdl/AudioCloser.h"

#include <gtest/gtest.h>
#include <stdlib.h>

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
