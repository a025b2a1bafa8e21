/*
 * Drives audio sources through a world whose audio system plays on a null device, so no sound
 * hardware is needed and each played sound can be inspected as a record. A source's Play or
 * PlayOneShot starts a voice in the audio system, which adds an entry to the device's list; later
 * frames update that entry's current volume and stop time. Time moves in steps of 0.1 s, so ends
 * are seen at frame boundaries. The listener volume is shared by all tests and is reset after each
 * one.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ps {
namespace {

// A world with an audio system on the null device, stepped in 0.1 s frames.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<NullAudioDevice>();
        // The raw pointer is taken before ownership moves into the audio system. It stays usable
        // as long as that system keeps the device, which lets tests read the records.
        device_ = device.get();
        audio_ = world_.AddSystem<AudioSystem>(std::move(device));
    }
    // The volume is static, so a value set by one test would otherwise carry over into the next.
    void TearDown() override { AudioListener::SetVolume(1.0f); }

    // A clip of `seconds` at 100 Hz.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        // The sample count is seconds times 100, in mono: 0.25 s gives 25 samples. The constant
        // sample value does not matter to these tests.
        return AudioClip::FromPcm(name, std::vector<int16_t>(static_cast<size_t>(seconds * 100), 1000), 1, 100);
    }
    AudioSource* Source(const std::string& name = "Speaker") {
        return world_.CreateObject(name)->AddComponent<AudioSource>();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) world_.Frame(dt);
    }
    // At least one sound must have been played, since back() on an empty list is undefined. The
    // reference should not be kept across another play, which may move the list's storage.
    const PlayedSound& Last() const { return device_->played().back(); }

    World world_;
    NullAudioDevice* device_ = nullptr;
    AudioSystem* audio_ = nullptr;
};

TEST_F(AudioSourceTest, OneShotIsRecordedWithItsLengthAndEnds) {
    auto* source = Source();
    source->volume = 0.8f;
    Frames(2);
    source->PlayOneShot(Clip("Mp5Fire", 0.25f), 0.5f);
    ASSERT_EQ(device_->played().size(), 1u);
    EXPECT_EQ(Last().clip, "Mp5Fire");
    // The one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Last().volume, 0.4f);
    EXPECT_NEAR(Last().start, 0.2, 1e-6);
    EXPECT_NEAR(Last().length, 0.25, 1e-6);
    EXPECT_FALSE(Last().loop);

    // After 0.2 s the clip of 0.25 s still has 0.05 s to go. The next frame finishes it, and the
    // stop is recorded at that frame's time, 0.2 + 0.3 = 0.5, not at the exact end of 0.45.
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(Last().stopped, 0.5, 1e-6);
    EXPECT_EQ(audio_->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayEndsAfterTheClipUnlessLooping) {
    auto* once = Source("Once");
    once->clip = Clip("Win", 0.35f);
    auto* looped = Source("Music");
    looped->clip = Clip("menubg", 0.35f);
    looped->loop = true;
    once->Play();
    looped->Play();
    Frames(3);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.3f, 1e-4);
    // The fourth frame reaches 0.4 s, past the clip's 0.35 s, so the source stops and its time
    // goes back to 0.
    Frames(1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.0f);

    Frames(20);
    EXPECT_TRUE(looped->isPlaying());
    // 24 frames have run, or 2.4 s. Six full loops take 2.1 s, which leaves the position at 0.3 s.
    EXPECT_NEAR(looped->time(), 2.4f - 6 * 0.35f, 1e-3); // wrapped around the loop
    // The looping source was started second, so the last record is its own. A negative stop time
    // means the sound has not stopped.
    EXPECT_TRUE(device_->played().back().loop);
    EXPECT_LT(device_->played().back().stopped, 0.0);
}

TEST_F(AudioSourceTest, PlaysOnRealTimeWhenTheGameIsPausedUntilThePauseOfTheSource) {
    auto* source = Source();
    source->clip = Clip("Lost", 1.0f);
    source->Play();
    world_.time().timeScale = 0.0f; // the win/lost panels freeze the game
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Last().paused);
    // A whole second passes while paused, long enough to finish the clip if the position still
    // moved.
    Frames(10);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The remaining 0.7 s complete the 1 s clip, which shows that it continued from 0.3 s and did
    // not start over.
    Frames(7);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheStart) {
    auto* source = Source();
    source->clip = Clip("menubg", 1.0f);
    source->Play();
    Frames(5);
    // The second Play stops the first voice at 0.5 s and starts a new one, so there are two
    // records but only one live voice.
    source->Play();
    ASSERT_EQ(device_->played().size(), 2u);
    EXPECT_NEAR(device_->played()[0].stopped, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(audio_->voiceCount(), 1u);
}

TEST_F(AudioSourceTest, VolumeMuteAndListenerVolumeReachPlayingVoices) {
    auto* source = Source();
    source->clip = Clip("menubg", 5.0f);
    source->volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    source->Play();
    // The source's 0.5 times the listener's 0.5 gives 0.25 from the very start.
    EXPECT_FLOAT_EQ(Last().volume, 0.25f);

    struct Step {
        const char* what;
        float volume;
        bool mute;
        float listener;
        float heard;
    };
    // The last column is the source volume limited to 1, times the listener volume, or 0 when
    // muted. In the last row 3.0 counts as 1.0.
    const Step steps[] = {
        {"louder", 1.0f, false, 0.5f, 0.5f},
        {"muted", 1.0f, true, 0.5f, 0.0f},
        {"unmuted, listener up", 1.0f, false, 1.0f, 1.0f},
        {"listener silenced", 1.0f, false, 0.0f, 0.0f},
        {"out of range is clamped", 3.0f, false, 1.0f, 1.0f},
    };
    for (const Step& s : steps) {
        source->volume = s.volume;
        source->mute = s.mute;
        AudioListener::SetVolume(s.listener);
        // A frame runs between the change and the check so that the new settings can reach the
        // voice. The check reads the current volume, as the other volume field holds the value at
        // the start.
        Frames(1);
        EXPECT_FLOAT_EQ(Last().currentVolume, s.heard) << s.what;
    }
    EXPECT_TRUE(source->isPlaying()); // muted sounds keep their place
}

TEST_F(AudioSourceTest, OverTheVoiceLimitTheOldestSoundThatEndsByItselfIsDropped) {
    // The music and the first two shots fill the three voices. Shot 3 then pushes out shot 1, and
    // shot 4 pushes out shot 2. The music is older than all of them but loops, so it is passed
    // over.
    audio_->SetMaxVoices(3);
    auto* music = Source("Music");
    music->clip = Clip("gamebg", 20.0f);
    music->loop = true;
    music->Play();
    auto* gun = Source("Gun");
    gun->PlayOneShot(Clip("shot1", 1.0f));
    gun->PlayOneShot(Clip("shot2", 1.0f));
    gun->PlayOneShot(Clip("shot3", 1.0f));
    gun->PlayOneShot(Clip("shot4", 1.0f));

    EXPECT_EQ(audio_->voiceCount(), 3u);
    // Looks up a clip's first record by name. A clip that was never played counts as not stopped,
    // so the false results below rely on the shots having been recorded.
    auto stopped = [&](const std::string& clip) {
        for (const PlayedSound& p : device_->played())
            if (p.clip == clip) return p.stopped >= 0.0;
        return false;
    };
    EXPECT_FALSE(stopped("gamebg"));
    EXPECT_TRUE(stopped("shot1"));
    EXPECT_TRUE(stopped("shot2"));
    EXPECT_FALSE(stopped("shot3"));
    EXPECT_FALSE(stopped("shot4"));
    EXPECT_EQ(device_->activeVoices(), 3u);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, WhenOnlyLoopsFillTheVoicesANewSoundIsRefused) {
    audio_->SetMaxVoices(2);
    for (const char* name : {"Engine", "Music"}) {
        auto* s = Source(name);
        s->clip = Clip(name, 3.0f);
        s->loop = true;
        s->Play();
    }
    LogCapture log;
    Log::SetQuiet(true);
    auto* extra = Source("Extra");
    // Both voices hold loops, so nothing can be dropped to make room. The new sound is turned away
    // with a warning that names its clip.
    extra->PlayOneShot(Clip("Button", 0.1f));
    Log::SetQuiet(false);
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_EQ(audio_->voiceCount(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Button is not played"));
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSounds) {
    auto* a = Source("A");
    a->clip = Clip("a", 5.0f);
    a->Play();
    a->PlayOneShot(Clip("a2", 5.0f));
    auto* b = Source("B");
    b->clip = Clip("b", 5.0f);
    b->Play();
    // Disabling is checked at once, without a frame in between, and has to end both the main clip
    // and the one-shot. Destroying is checked after the next frame.
    a->owner()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    world_.Destroy(b->owner());
    Frames(1);
    EXPECT_EQ(audio_->voiceCount(), 0u);
    EXPECT_EQ(device_->activeVoices(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    SceneObject* object = world_.CreateObject("Ambience");
    // The object is made inactive before the component is added, so the clip and the flag are in
    // place by the time activation starts the sound.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = Clip("wind", 2.0f);
    source->playOnAwake = true;
    EXPECT_TRUE(device_->played().empty());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarnsAndPlaysNothing) {
    auto* source = Source("Empty");
    Log::SetQuiet(true);
    LogCapture log;
    source->Play();
    source->PlayOneShot(nullptr);
    Log::SetQuiet(false);
    // Play without a clip and PlayOneShot with a null clip each log one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(device_->played().empty());
}

TEST_F(AudioSourceTest, PositionalSourcesFadeWithDistanceFromTheListener) {
    SceneObject* ears = world_.CreateObject("Camera");
    ears->AddComponent<AudioListener>();
    auto* source = Source("Enemy");
    source->owner()->transform().SetPosition({0, 0, 10});
    source->clip = Clip("EnemyFire", 5.0f);
    source->minDistance = 1.0f;

    struct Case {
        float blend;
        float heard;
    };
    // The listener is at the origin and the source 10 away, so with a minimum distance of 1 the
    // full 3D volume is 1 / 10 = 0.1. A blend of 0.5 mixes this with the undimmed volume: 0.5 * 1
    // + 0.5 * 0.1 = 0.55.
    for (Case c : {Case{0.0f, 1.0f}, Case{1.0f, 0.1f}, Case{0.5f, 0.55f}}) {
        source->spatialBlend = c.blend;
        source->Play();
        EXPECT_NEAR(Last().volume, c.heard, 1e-5) << "blend " << c.blend;
    }
    // At 0.5 away, closer than the minimum distance, the volume is held at 1 and does not rise to
    // 1 / 0.5 = 2. The voice from the last blend is still playing and follows the move.
    source->owner()->transform().SetPosition({0, 0, 0.5f}); // inside minDistance
    Frames(1);
    EXPECT_NEAR(Last().currentVolume, 1.0f, 1e-5);
}

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipPlays) {
    auto* source = Source();
    source->clip = Clip("Spin", 0.4f);
    source->pitch = 2.0f;
    source->Play();
    // Double pitch halves the playing time: 0.4 / 2 = 0.2 s, so two frames are enough to end it.
    EXPECT_NEAR(Last().length, 0.2, 1e-6);
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace ps
