/*
 * Exercises the audio manager, which plays music on one looping source, button clicks on a second,
 * and other effects on temporary scene objects listed in soundObjects. The tests build it through
 * UiFixture, advance time with Step, then check both the sources and what the device played. Two
 * kinds of setting stay apart throughout: the wallet's on/off switches, and the volumes stored
 * under MusicValue and SoundValue. Stored volumes are picked up when the manager is created, so a
 * test that needs other values writes them before MakeMusic.
 */
#include "game/ui/BKMusic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "game/state/BrawnManager.h"
#include "tests/game/ui/UiFixture.h"

namespace ps::game {
namespace {

using test::UiFixture;

// Lengths come from the loaded clip, so the timing checks follow the asset instead of a fixed
// duration.
float ClipLength(const std::string& path) { return LoadAudioClip(path)->length(); }

TEST(BKMusic, CreationMakesTwoFlatSourcesAtTheStoredVolumes) {
    struct Case {
        const char* name;
        bool stored;
        float music, sound;
    };
    // An empty store gives a volume of 1 for both. The stored case uses two different values, so a
    // mix-up of the two keys would show.
    for (const Case& c : {Case{"nothing stored", false, 1.0f, 1.0f}, Case{"stored", true, 0.3f, 0.6f}}) {
        SCOPED_TRACE(c.name);
        UiFixture f;
        if (c.stored) {
            f.store().SetFloat("MusicValue", c.music);
            f.store().SetFloat("SoundValue", c.sound);
        }
        BKMusic* m = f.MakeMusic();
        EXPECT_EQ(BKMusic::Instance(), m);
        EXPECT_TRUE(m->owner()->keepAcrossScenes());
        EXPECT_EQ(m->MusicValue(), c.music);
        EXPECT_EQ(m->SoundValue(), c.sound);
        ASSERT_TRUE(m->bgmSource() && m->btnSource());
        EXPECT_TRUE(m->bgmSource()->loop);
        EXPECT_FALSE(m->btnSource()->loop);
        EXPECT_EQ(m->bgmSource()->spatialBlend, 0.0f);
        EXPECT_EQ(m->bgmSource()->volume, c.music);
        EXPECT_EQ(m->btnSource()->volume, c.sound);
    }
}

TEST(BKMusic, ASecondManagerDestroysItselfAndTheFirstPlaysOn) {
    UiFixture f;
    f.SwitchesOn();
    BKMusic* first = f.MakeMusic();
    first->PlayMusic("Sounds/menubg");
    // A Ref turns false once its object is destroyed, so the duplicate's end can be checked
    // without a dangling pointer.
    Ref<SceneObject> second = f.MakeMusic("BKMusic (later scene)")->owner();
    f.Step(0.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(BKMusic::Instance(), first);
    EXPECT_TRUE(first->bgmSource()->isPlaying());
}

TEST(BKMusic, MusicSwitchOffPlaysNothingAndKeepsTheVolumes) {
    UiFixture f;
    f.wallet().SetSoundValue(1);
    // The wallet's switch and the stored volume are separate values: the switch is 0 here while
    // the volume written next stays at 0.8.
    f.wallet().SetMusicValue(0);
    f.store().SetFloat("MusicValue", 0.8f);
    BKMusic* m = f.MakeMusic();
    LogCapture log;
    m->PlayMusic("Sounds/menubg");
    // Exactly one line: the request itself is logged, but not the line naming the clip, which a
    // real start adds as the next test expects.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "播放音乐");
    EXPECT_FALSE(m->bgmSource()->isPlaying());
    EXPECT_EQ(f.Played("menubg"), nullptr);
    EXPECT_EQ(m->MusicValue(), 0.8f);
    EXPECT_EQ(m->bgmSource()->volume, 0.8f);
    EXPECT_EQ(f.store().GetFloat("MusicValue"), 0.8f);
    EXPECT_EQ(f.wallet().musicValue, 0.0f); // the switch was read into the wallet's cache
}

TEST(BKMusic, PlayMusicLoopsAndRestartsFromTheBeginning) {
    UiFixture f;
    f.SwitchesOn();
    BKMusic* m = f.MakeMusic();
    LogCapture log;
    m->PlayMusic("Sounds/menubg");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "播放背景音乐: menubg"));
    f.Step(1.0f);
    ASSERT_TRUE(m->bgmSource()->isPlaying());
    EXPECT_GT(m->bgmSource()->time(), 0.5f);
    EXPECT_TRUE(f.Played("menubg")->loop);

    m->PlayMusic("Sounds/menubg");
    // The position was past 0.5 s before this call, so a value near 0 proves a restart and not a
    // call ignored because the clip was already playing.
    EXPECT_LT(m->bgmSource()->time(), 0.05f);
    EXPECT_EQ(f.PlayCount("menubg"), 2);
    // Both plays go through the one music source, so the second replaces the first and a single
    // voice stays active.
    EXPECT_EQ(f.device().activeVoices(), 1u);
}

TEST(BKMusic, StopMusicMutesAndStops) {
    UiFixture f;
    f.SwitchesOn();
    BKMusic* m = f.MakeMusic();
    {
        LogCapture log;
        // Nothing has been played yet, so the manager has no clip to stop and warns, although the
        // name passed is a real one.
        m->StopMusic("Sounds/menubg");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "无法停止播放背景音乐：没有设置bgmClip"));
    }
    m->PlayMusic("Sounds/menubg");
    f.Step(0.1f);
    LogCapture log;
    // The name selects nothing: the current clip, menubg, stops whatever text is passed.
    m->StopMusic("anything");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "停止播放音乐"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "停止播放背景音乐: menubg"));
    EXPECT_FALSE(m->bgmSource()->isPlaying());
    EXPECT_TRUE(m->bgmSource()->mute);
    // Stopping mutes the source and leaves its volume alone, so the next play has only to lift the
    // mute to be heard at the old level.
    EXPECT_EQ(m->bgmSource()->volume, 1.0f);

    // Switching music on again unmutes it.
    m->PlayMusic("Sounds/menubg");
    EXPECT_FALSE(m->bgmSource()->mute);
    EXPECT_TRUE(m->bgmSource()->isPlaying());
}

TEST(BKMusic, MissingClipsAreLoggedAndNothingPlays) {
    struct Case {
        const char* name;
        void (*play)(BKMusic&);
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"music", [](BKMusic& m) { m.PlayMusic("Sounds/NoSuchMusic"); }, "无法加载音乐资源: Sounds/NoSuchMusic"},
        {"effect", [](BKMusic& m) { m.PlaySound("Sounds/NoSuch"); }, "无法加载音效资源: Sounds/NoSuch"},
        {"looping", [](BKMusic& m) { m.PlayLoopingSound("Sounds/NoSuch"); }, "无法加载循环音效资源: Sounds/NoSuch"},
        {"looping loaded later", [](BKMusic& m) { m.PlaySound1("Sounds/NoSuch"); },
         "无法加载循环音效资源: Sounds/NoSuch"},
        {"timed", [](BKMusic& m) { m.PlaySound("Sounds/NoSuch", 2.0f); }, "无法加载音效资源: Sounds/NoSuch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture f;
        f.SwitchesOn();
        BKMusic* m = f.MakeMusic();
        LogCapture log;
        c.play(*m);
        // The timed effect and PlaySound1 load their clip in a later frame, so their errors can be
        // expected only after this step.
        f.Step(0.1f);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
        EXPECT_TRUE(f.device().played().empty());
        EXPECT_TRUE(m->soundObjects.empty());
    }
    UiFixture f;
    f.SwitchesOn();
    BKMusic* m = f.MakeMusic();
    // The failed load leaves no clip behind, which is why the direct replay below has nothing to
    // play and warns.
    m->PlayMusic("Sounds/NoSuchMusic");
    LogCapture log;
    m->PlayBackgroundMusic();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "无法播放背景音乐：没有设置bgmClip"));
}

TEST(BKMusic, SoundSwitchOffSilencesOnlyThePlainEffect) {
    // A switch that was never stored counts as off, just like a stored 0, so both rounds expect
    // the same results.
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "switch stored as 0" : "switch never stored");
        UiFixture f;
        if (stored) f.wallet().SetSoundValue(0);
        BKMusic* m = f.MakeMusic();
        m->talkVoiceRes = {"Voice1"};
        LogCapture log;
        m->PlaySound("Sounds/Button");
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_TRUE(m->soundObjects.empty());

        // The looping, timed and voice calls play even though the switch is off. The two frames
        // stepped afterwards give the clips that load late time to start.
        m->PlayLoopingSound("Sounds/Mp5Fire");
        m->PlaySound("Sounds/knife", 1.0f);
        m->PlayVoice();
        f.Step(2 * UiFixture::kFrame);
        EXPECT_NE(f.Played("Mp5Fire"), nullptr);
        EXPECT_NE(f.Played("knife"), nullptr);
        EXPECT_NE(f.Played("Voice1"), nullptr);
        EXPECT_EQ(f.Played("Button"), nullptr);
    }
}

TEST(BKMusic, OneShotObjectLivesForTheClipPlusATenth) {
    UiFixture f;
    f.SwitchesOn();
    f.store().SetFloat("SoundValue", 0.5f);
    BKMusic* m = f.MakeMusic();
    m->PlaySound("Sounds/Win");
    ASSERT_EQ(m->soundObjects.size(), 1u);
    Ref<SceneObject> object = m->soundObjects[0];
    EXPECT_EQ(object->name(), "SoundTemp_Sounds/Win");
    EXPECT_EQ(object->tag(), "TempSounds");
    AudioSource* source = object->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->spatialBlend, 0.0f);
    EXPECT_EQ(f.Played("Win")->volume, 0.5f);

    // The two checks bracket the lifetime: two frames before clip length plus 0.1 s the object
    // still exists, and three frames later, one past the end, it is gone.
    const float life = ClipLength("Sounds/Win") + 0.1f;
    f.Step(life - 2 * UiFixture::kFrame);
    EXPECT_TRUE(object);
    f.Step(3 * UiFixture::kFrame);
    EXPECT_FALSE(object);
}

TEST(BKMusic, IndexedButtonClips) {
    UiFixture f;
    BKMusic* m = f.MakeMusic();
    // One usable clip and one empty slot: index 1 is in range but has no clip, so it must be
    // refused like -1 and 2, which lie outside the list.
    m->BtnClips = {LoadAudioClip("Sounds/Button"), nullptr};
    {
        LogCapture log;
        m->PlaySound(0); // no switch is read
        EXPECT_TRUE(log.Contains(LogLevel::Info, "播放按钮音效: Button"));
        EXPECT_TRUE(m->btnSource()->isPlaying());
    }
    for (int index : {-1, 1, 2}) {
        LogCapture log;
        m->PlaySound(index);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "按钮音效索引无效或未设置: " + std::to_string(index)));
    }
}

TEST(BKMusic, LoopingEffectsAndTheirTwoStops) {
    UiFixture f;
    BKMusic* m = f.MakeMusic();
    m->PlayLoopingSound("Sounds/Mp5Fire");
    // Asking for the same path again adds a second loop instead of reusing the first, which the
    // two stops below depend on.
    m->PlayLoopingSound("Sounds/Mp5Fire");
    m->PlayLoopingSound("Sounds/knife");
    ASSERT_EQ(m->soundObjects.size(), 3u);
    Ref<SceneObject> a = m->soundObjects[0], b = m->soundObjects[1], knife = m->soundObjects[2];
    EXPECT_EQ(a->name(), "LoopSound_Sounds/Mp5Fire");
    EXPECT_TRUE(a->GetComponent<AudioSource>()->loop);
    f.Step(2.0f); // longer than the clip: loops keep going
    EXPECT_TRUE(a && a->GetComponent<AudioSource>()->isPlaying());

    // stopSound ends only the first loop with this path, so `b` survives under the same name.
    m->stopSound("Sounds/Mp5Fire");
    f.Step(UiFixture::kFrame);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    m->PlayLoopingSound("Sounds/Mp5Fire");
    // stopSound1 ends every loop with this path, both `b` and the one just added, and leaves the
    // knife as the single entry.
    m->stopSound1("Sounds/Mp5Fire");
    f.Step(UiFixture::kFrame);
    EXPECT_FALSE(b);
    EXPECT_TRUE(knife);
    EXPECT_EQ(m->soundObjects.size(), 1u);
}

TEST(BKMusic, LoadedOverAFrameLoopingAndTimedEffects) {
    UiFixture f;
    BKMusic* m = f.MakeMusic();
    m->PlaySound1("Sounds/Mp5Fire");
    m->PlaySound("Sounds/knife", 0.5f);
    EXPECT_TRUE(m->soundObjects.empty()); // the clips arrive in a later frame
    f.Step(2 * UiFixture::kFrame);
    ASSERT_EQ(m->soundObjects.size(), 2u);
    // The list keeps the order of the calls here, so the loop comes first and the timed effect
    // second.
    Ref<SceneObject> loop = m->soundObjects[0], timed = m->soundObjects[1];
    EXPECT_EQ(loop->name(), "LoopSound_Sounds/Mp5Fire");
    EXPECT_EQ(timed->name(), "TimedSound_Sounds/knife");
    // The two steps bracket the requested 0.5 s: after 0.45 s the timed object is still there, and
    // after 0.55 s it is gone while the loop goes on.
    f.Step(0.45f);
    EXPECT_TRUE(timed);
    f.Step(0.1f);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(loop);
}

TEST(BKMusic, VoiceLinesChainUntilCleared) {
    UiFixture f;
    BKMusic* m = f.MakeMusic();
    // With a single name in the list each line is the same clip, so its play count is the number
    // of lines. Names are given without the folder; "Sounds/" is added, as the object name below
    // shows.
    m->talkVoiceRes = {"Voice2"};
    const float length = ClipLength("Sounds/Voice2");
    m->PlayVoice();
    f.Step(2 * UiFixture::kFrame);
    EXPECT_EQ(f.PlayCount("Voice2"), 1);
    ASSERT_EQ(m->soundObjects.size(), 1u);
    EXPECT_EQ(m->soundObjects[0]->name(), "Voice_Sounds/Voice2");
    f.Step(length + 0.1f);
    EXPECT_EQ(f.PlayCount("Voice2"), 2); // the next line followed the first

    // ClaerVoice both removes the current line and sets isStopVoice, which breaks the chain.
    // Stepping two more clip lengths would expose a follow-up line if the chain were still alive.
    m->ClaerVoice();
    EXPECT_TRUE(m->isStopVoice);
    f.Step(UiFixture::kFrame);
    EXPECT_TRUE(m->soundObjects.empty());
    f.Step(2 * length);
    EXPECT_EQ(f.PlayCount("Voice2"), 2);

    // After clearing, a new voice plays one line and does not chain.
    m->PlayVoice();
    f.Step(2 * UiFixture::kFrame);
    ASSERT_EQ(m->soundObjects.size(), 1u);
    Ref<SceneObject> last = m->soundObjects[0];
    f.Step(3 * length);
    // The count goes from 2 to 3 although three clip lengths have passed, and the line's object
    // has ended as well.
    EXPECT_EQ(f.PlayCount("Voice2"), 3);
    EXPECT_FALSE(last);
}

TEST(BKMusic, VoiceLinesThatDoNotLoadAreSkippedSilently) {
    UiFixture f;
    BKMusic* m = f.MakeMusic();
    m->talkVoiceRes = {"NoSuchVoice"};
    LogCapture log;
    m->PlayVoice();
    f.Step(0.2f);
    // Unlike the effects above, a voice line that cannot be loaded leaves no error in the log.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(f.device().played().empty());

    m->talkVoiceRes.clear();
    // An empty name list and an empty clip list must both end quietly, with nothing to choose a
    // line from.
    m->PlayVoice();
    m->PlayVoice({});
    f.Step(0.2f);
    EXPECT_TRUE(f.device().played().empty());
}

TEST(BKMusic, VoiceLinesFromGivenClipsIncludingAnEmptyOne) {
    UiFixture f;
    BKMusic* m = f.MakeMusic();
    // No samples still make a valid clip, one of length 0, so the next line is due as soon as this
    // one starts.
    auto empty = AudioClip::FromPcm("Silence", {}, 1, 22050);
    ASSERT_TRUE(empty);
    m->PlayVoice({empty});
    // An empty clip chains once a frame, not forever within one: each line leaves an object that
    // lives 0.1 s, so five frames leave about five of them.
    f.Step(5 * UiFixture::kFrame);
    EXPECT_GE(m->soundObjects.size(), 3u);
    EXPECT_LE(m->soundObjects.size(), 7u);
    EXPECT_EQ(m->soundObjects.back()->name(), "Voice_Silence");
}

TEST(BKMusic, StopSoundsThenOpenSoundsBringsTheVolumesBack) {
    UiFixture f;
    f.SwitchesOn();
    f.store().SetFloat("MusicValue", 0.7f);
    BKMusic* m = f.MakeMusic();
    m->PlayMusic("Sounds/menubg");
    m->PlayLoopingSound("Sounds/Mp5Fire");
    f.Step(0.1f);
    // The same source is checked after stopping and after reopening, so StopSounds must keep the
    // loop's object alive for OpenSounds to resume it.
    AudioSource* loop = m->soundObjects[0]->GetComponent<AudioSource>();

    // Silence is set on three levels: the sources stop, the listener's volume drops to 0 and the
    // manager's own volumes read 0. The store keeps 0.7.
    m->StopSounds();
    EXPECT_FALSE(m->bgmSource()->isPlaying());
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(m->MusicValue(), 0.0f);
    EXPECT_EQ(m->SoundValue(), 0.0f);
    EXPECT_TRUE(m->isStopVoice);
    EXPECT_EQ(f.store().GetFloat("MusicValue"), 0.7f); // not saved

    m->OpenSounds();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(m->bgmSource()->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(m->MusicValue(), 0.7f);
    EXPECT_EQ(m->SoundValue(), 1.0f);
    EXPECT_EQ(m->bgmSource()->volume, 0.7f);
    EXPECT_EQ(loop->volume, 0.7f); // looped effects follow the music volume here
}

TEST(BKMusic, ChangingTheVolumes) {
    UiFixture f;
    f.SwitchesOn();
    BKMusic* m = f.MakeMusic();
    m->talkVoiceRes = {"Voice1"};
    m->PlayMusic("Sounds/menubg");
    m->PlayLoopingSound("Sounds/Mp5Fire");
    m->PlaySound("Sounds/Lost");
    m->PlayVoice();
    f.Step(2 * UiFixture::kFrame);
    // The entries follow the call order: loop, one-shot, voice. Music plays on its own source and
    // takes no place in the list.
    ASSERT_EQ(m->soundObjects.size(), 3u);
    AudioSource* loop = m->soundObjects[0]->GetComponent<AudioSource>();
    AudioSource* once = m->soundObjects[1]->GetComponent<AudioSource>();

    // Volumes are clamped to the range 0 to 1: 1.5 becomes 1 here, and -1 becomes 0 further down.
    m->ChangeMusicValue(1.5f);
    EXPECT_EQ(m->MusicValue(), 1.0f);
    m->ChangeMusicValue(0.25f);
    EXPECT_EQ(f.store().GetFloat("MusicValue"), 0.25f);
    // The new volume is saved within the call, so no separate save is needed to keep it.
    EXPECT_FALSE(f.store().HasUnsaved());
    EXPECT_EQ(m->bgmSource()->volume, 0.25f);
    EXPECT_EQ(loop->volume, 0.25f);
    // Looped effects follow the music volume and one-shots the sound volume. Each change must
    // therefore move one source and leave the other, here 0.25 against 1.
    EXPECT_EQ(once->volume, 1.0f);

    m->ChangeSoundValue(-1.0f);
    EXPECT_EQ(m->SoundValue(), 0.0f);
    m->ChangeSoundValue(0.4f);
    EXPECT_EQ(f.store().GetFloat("SoundValue"), 0.4f);
    EXPECT_EQ(m->btnSource()->volume, 0.4f);
    EXPECT_EQ(once->volume, 0.4f);
    EXPECT_EQ(loop->volume, 0.25f);
    EXPECT_TRUE(m->isStopVoice); // changing the sound volume ends the voice lines
    // The voice object goes in the next frame, leaving the loop and the one-shot.
    f.Step(UiFixture::kFrame);
    EXPECT_EQ(m->soundObjects.size(), 2u);
}

TEST(BKMusic, TheListOfEffectsDoesNotGrowWithEveryShot) {
    UiFixture f;
    f.SwitchesOn();
    BKMusic* m = f.MakeMusic();
    for (int i = 0; i < 40; ++i) m->PlaySound("Sounds/Mp5Fire");
    // The step outlasts the clip plus its extra tenth of a second by another 0.1 s, so all forty
    // objects are gone before the last shot.
    f.Step(ClipLength("Sounds/Mp5Fire") + 0.2f);
    m->PlaySound("Sounds/Mp5Fire");
    // Entries of destroyed objects have been dropped by now; otherwise the list would hold 41.
    EXPECT_EQ(m->soundObjects.size(), 1u);
}

} // namespace
} // namespace ps::game
