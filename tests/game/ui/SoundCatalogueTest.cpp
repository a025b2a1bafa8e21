// The authored audio content: every sound path the game plays exists and plays through the audio
// manager as authored in its resource, and the level's AudioEffect plays its three clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/ui/AudioEffect.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "tests/game/ui/UiFixture.h"

namespace ps::game {
namespace {

using test::UiFixture;

// Plays the authored sounds through the real prefabs on a headless device and then looks each clip
// up by name in the device's record of plays. Log captures catch load errors that a play record
// would not show. ClipName supplies the lookup key, the part after the last slash: "a/b/c" gives
// "c", and a path without a slash stays whole because npos + 1 is 0.
std::string ClipName(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

TEST(SoundCatalogue, EveryListedSoundPlaysFromTheAuthoredManager) {
    UiFixture f;
    // Done before the prefab is made, so the manager starts with music and sound both on.
    f.SwitchesOn();
    LogCapture log;
    SceneObject* object = Resources::Instantiate("Prefabs/BKMusic");
    ASSERT_NE(object, nullptr);
    BKMusic* m = BKMusic::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->BtnClips.size(), 2u);
    ASSERT_FALSE(m->talkVoiceRes.empty());

    m->PlayMusic(std::string(SoundPaths::kMenuBg));
    EXPECT_NE(f.Played(ClipName(SoundPaths::kMenuBg)), nullptr);
    for (std::string_view effect : SoundPaths::kEffects) {
        m->PlaySound(std::string(effect));
        EXPECT_NE(f.Played(ClipName(effect)), nullptr) << effect;
    }
    // These are played by index, not by path, and are judged by the log checks at the end.
    for (int i = 0; i < int(m->BtnClips.size()); ++i) m->PlaySound(i);
    // A copy, because the loop overwrites talkVoiceRes while going through the names.
    const auto voices = m->talkVoiceRes;
    for (const std::string& voice : voices) {
        // With a single entry, PlayVoice has no other voice to pick.
        m->talkVoiceRes = {voice};
        m->PlayVoice();
        f.Step(2 * UiFixture::kFrame);
        m->ClaerVoice();
        EXPECT_NE(f.Played(voice), nullptr) << voice;
    }

    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
    EXPECT_FALSE(log.Contains("无法加载"));
    EXPECT_FALSE(log.Contains("not found"));
}

TEST(SoundCatalogue, AudioEffectPlaysItsClipsCuttingTheLastOne) {
    UiFixture f;
    LogCapture log;
    SceneObject* object = Resources::Instantiate("Prefabs/AudioEffect");
    ASSERT_NE(object, nullptr);
    f.Step(UiFixture::kFrame);
    AudioEffect* effect = object->GetComponent<AudioEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->clipM4 && effect->clipItem && effect->nextLevel);

    effect->playItemSound();
    const PlayedSound* item = f.Played(effect->clipItem->name());
    ASSERT_NE(item, nullptr);
    effect->playNextLevel();
    // Looked up again because item points into the device's list, which later plays can change. A
    // stop time of 0 or more means the clip was cut.
    EXPECT_GE(f.Played(effect->clipItem->name())->stopped, 0.0);
    EXPECT_NE(f.Played(effect->nextLevel->name()), nullptr);
    effect->playM4Sound();
    EXPECT_NE(f.Played(effect->clipM4->name()), nullptr);
    EXPECT_EQ(object->GetComponent<AudioSource>()->clip, effect->clipM4);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST(SoundCatalogue, AudioEffectWithoutASourceSaysSo) {
    UiFixture f;
    AudioEffect* effect = f.world.CreateObject("AudioEffect")->AddComponent<AudioEffect>();
    // The frame runs before the capture starts, so the one error counted comes from playItemSound.
    f.Step(UiFixture::kFrame);
    LogCapture log;
    effect->playItemSound();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
} // namespace ps::game
