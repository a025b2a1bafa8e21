/*
 * Checks which clips are running, how far they have got and how heavily they weigh as playback
 * calls and time steps follow one another. PoseClip gives a constant pose that reveals the mix,
 * while RampClip moves the hips' x along with clip time, so the pose reads out the position in the
 * clip. Most tests drive the Animation directly: a call such as Play or CrossFade changes the
 * states, and Step then advances time and weights and poses the bones. The final test lets the
 * world's frame do the stepping.
 */
#include <gtest/gtest.h>

#include "Figure.h"
#include "engine/core/Log.h"

namespace ps {
namespace {

using testing::Figure;
using testing::PoseClip;
using testing::RampClip;

TEST(AnimationPlayback, CrossFadeMovesWeightsOverTheFadeAndStopsTheOldClip) {
    Figure f;
    f.anim->AddClip(PoseClip("idle", 0));
    f.anim->AddClip(PoseClip("walk", 2));
    f.anim->Play("idle");
    f.anim->Step(0.1f);

    ASSERT_TRUE(f.anim->CrossFade("walk", 0.3f));
    auto* idle = f.anim->State("idle");
    auto* walk = f.anim->State("walk");
    // CrossFade by itself moves no weight: the new clip is enabled at 0 and the old one stays at 1
    // until Step advances the fade.
    EXPECT_FLOAT_EQ(idle->weight, 1);
    EXPECT_FLOAT_EQ(walk->weight, 0);
    EXPECT_TRUE(walk->enabled);

    // Half of the 0.3 s fade, so both weights are 0.5 and the leg is at 0.5 * 0 + 0.5 * 2 = 1.
    for (int i = 0; i < 3; ++i) f.anim->Step(0.05f); // 0.15 s
    EXPECT_NEAR(idle->weight, 0.5f, 1e-4);
    EXPECT_NEAR(walk->weight, 0.5f, 1e-4);
    EXPECT_NEAR(Figure::X(f.legL), 1.0f, 1e-3); // halfway between the two poses
    EXPECT_TRUE(f.anim->IsPlaying("idle"));

    for (int i = 0; i < 3; ++i) f.anim->Step(0.05f); // 0.3 s
    EXPECT_FLOAT_EQ(walk->weight, 1);
    EXPECT_FALSE(f.anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(idle->time, 0) << "a clip faded out is rewound";
    EXPECT_FLOAT_EQ(Figure::X(f.legL), 2);
}

TEST(AnimationPlayback, CrossFadeAskedEveryFrameStillEndsOnTime) {
    // The player controller cross-fades to its walk clip on every physics tick.
    Figure f;
    f.anim->AddClip(PoseClip("idle", 0));
    f.anim->AddClip(PoseClip("walk", 2));
    f.anim->Play("idle");
    // Six steps of 0.05 s add up to the 0.3 s fade. If each call restarted the fade from the
    // current weight, a step would cover a sixth of what is left and walk would reach only about
    // 0.67.
    for (int i = 0; i < 6; ++i) {
        f.anim->CrossFade("walk", 0.3f);
        f.anim->Step(0.05f);
    }
    EXPECT_FLOAT_EQ(f.anim->State("walk")->weight, 1);
    EXPECT_FALSE(f.anim->IsPlaying("idle"));
    EXPECT_GT(f.anim->State("walk")->time, 0.29f) << "repeated cross-fades do not restart the clip";
}

TEST(AnimationPlayback, CrossFadeStartsAStoppedClipFromItsBeginning) {
    Figure f;
    f.anim->AddClip(RampClip("a", "Loop", 1));
    f.anim->AddClip(RampClip("b", "Loop", 1));
    // A leftover time on a clip that is not playing. CrossFade must clear it, whereas a clip that
    // is already running keeps its time.
    f.anim->State("b")->time = 0.7f;
    f.anim->Play("a");
    f.anim->CrossFade("b", 0.2f);
    EXPECT_FLOAT_EQ(f.anim->State("b")->time, 0);
}

TEST(AnimationPlayback, PlayStopsOnlyTheClipsOfItsLayerUnlessAskedToStopAll) {
    Figure f;
    f.anim->AddClip(PoseClip("walk", 1));
    f.anim->AddClip(PoseClip("run", 2));
    f.anim->AddClip(PoseClip("aim", 3))->layer = 5;
    f.anim->Play("walk");
    f.anim->Play("aim");
    EXPECT_TRUE(f.anim->IsPlaying("walk")) << "another layer is left alone";

    // Run shares walk's layer and so replaces it, while aim on layer 5 plays on.
    f.anim->Play("run");
    EXPECT_FALSE(f.anim->IsPlaying("walk"));
    EXPECT_TRUE(f.anim->IsPlaying("run"));
    EXPECT_TRUE(f.anim->IsPlaying("aim"));

    // An arbitrary time, so that a restart by the second Play would show up as 0.
    f.anim->State("run")->time = 0.4f;
    f.anim->Play("run"); // already playing: carries on
    EXPECT_FLOAT_EQ(f.anim->State("run")->time, 0.4f);

    // StopAll reaches across layers, so aim ends as well as run.
    f.anim->Play("walk", PlayMode::StopAll);
    EXPECT_TRUE(f.anim->IsPlaying("walk"));
    EXPECT_FALSE(f.anim->IsPlaying("run"));
    EXPECT_FALSE(f.anim->IsPlaying("aim"));
    EXPECT_FLOAT_EQ(f.anim->State("walk")->weight, 1);
}

TEST(AnimationPlayback, BlendMovesOneWeightAndLeavesTheOthers) {
    Figure f;
    f.anim->AddClip(PoseClip("walk", 1));
    f.anim->AddClip(PoseClip("attack", 3, "Once"));
    f.anim->Play("walk");
    // The target weight is not capped at 1. After 0.15 s it is halfway, at 2.5, and walk keeps its
    // weight of 1 because Blend changes no other state.
    f.anim->Blend("attack", 5, 0.3f); // the zombie's bite: weight 5 over 0.3 s
    EXPECT_TRUE(f.anim->IsPlaying("attack"));
    EXPECT_FLOAT_EQ(f.anim->State("attack")->weight, 0);
    f.anim->Step(0.15f);
    EXPECT_NEAR(f.anim->State("attack")->weight, 2.5f, 1e-4);
    EXPECT_FLOAT_EQ(f.anim->State("walk")->weight, 1);
    EXPECT_TRUE(f.anim->IsPlaying("walk"));
    // Same layer, 2.5 against 1: normalised, 5/7 of the way to the attack pose.
    EXPECT_NEAR(Figure::X(f.legL), (1 * 1 + 3 * 2.5f) / 3.5f, 1e-3);
}

TEST(AnimationPlayback, StopAndRewind) {
    Figure f;
    f.anim->AddClip(RampClip("a", "Loop"));
    f.anim->AddClip(RampClip("b", "Loop"));
    f.anim->Play("a");
    f.anim->Step(0.4f);
    // Rewind resets the time but leaves the clip playing, unlike Stop below, which does both.
    f.anim->Rewind("a");
    EXPECT_FLOAT_EQ(f.anim->State("a")->time, 0);
    EXPECT_TRUE(f.anim->IsPlaying("a"));

    f.anim->Step(0.2f);
    f.anim->Stop("a");
    EXPECT_FALSE(f.anim->isPlaying());
    EXPECT_FLOAT_EQ(f.anim->State("a")->time, 0);
    // The 0.2 comes from the one step after the rewind. Stop resets the state's time without
    // posing the bones again.
    EXPECT_NEAR(Figure::X(f.hips), 0.2f, 1e-5) << "a stopped clip leaves the last pose in place";

    f.anim->Play("a");
    f.anim->Play("b");
    // Play("b") has just stopped a, as both were on one layer. Moving b to another layer lets the
    // next Play("a") leave it running, so Stop without a name has to end clips on two layers.
    f.anim->State("b")->layer = 1;
    f.anim->Play("a");
    f.anim->Stop();
    EXPECT_FALSE(f.anim->isPlaying());
}

TEST(AnimationPlayback, NegativeSpeedPlaysBackwards) {
    Figure f;
    f.anim->AddClip(RampClip("walk", "Loop", 1));
    f.anim->State("walk")->speed = -1.8f; // walking backwards while strafing
    f.anim->Play("walk");
    f.anim->Step(0.25f);
    // The state's time is not wrapped: -1.8 * 0.25 = -0.45. Wrapping happens when the pose is
    // sampled, giving 1 - 0.45 = 0.55, and after the next step -0.9 gives 0.1.
    EXPECT_NEAR(f.anim->State("walk")->time, -0.45f, 1e-5);
    EXPECT_NEAR(Figure::X(f.hips), 0.55f, 1e-4) << "a looping clip wraps to its end";
    f.anim->Step(0.25f);
    EXPECT_NEAR(Figure::X(f.hips), 0.1f, 1e-4);

    f.anim->AddClip(RampClip("once", "Once", 1));
    auto* once = f.anim->State("once");
    once->speed = -2;
    // Play keeps the time of a stopped clip, so a backwards run has to be placed at the end first.
    // The steps then take it from 1 to 0.5 and on to -0.1, which is past the start: the first pose
    // is shown and the clip stops.
    once->time = 1;
    f.anim->Play("once", PlayMode::StopAll);
    f.anim->Step(0.25f);
    EXPECT_NEAR(Figure::X(f.hips), 0.5f, 1e-4);
    f.anim->Step(0.3f);
    EXPECT_NEAR(Figure::X(f.hips), 0.0f, 1e-4) << "played backwards, a clip ends on its first pose";
    EXPECT_FALSE(f.anim->IsPlaying("once"));
}

TEST(AnimationPlayback, WrapModesAtTheEndOfTheClip) {
    struct Case {
        const char* wrap;
        float after;      // seconds played of a 1 s ramp
        float pose;       // the hips' x then
        bool stillPlaying;
    };
    // Loop shows the remainder after whole lengths, so 2.5 gives 0.5. PingPong runs back on odd
    // passes, so 1.25 gives 2 - 1.25 = 0.75, and 2.25 is going forward again at 0.25. Default ends
    // like Once, while ClampForever holds the last pose and still counts as playing.
    const Case cases[] = {
        {"Once", 0.5f, 0.5f, true},
        {"Once", 1.2f, 1.0f, false}, // the last pose is shown, then the clip stops
        {"Default", 1.2f, 1.0f, false},
        {"Loop", 1.25f, 0.25f, true},
        {"Loop", 2.5f, 0.5f, true},
        {"PingPong", 1.25f, 0.75f, true},
        {"PingPong", 2.25f, 0.25f, true},
        {"ClampForever", 3.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wrap) + " after " + std::to_string(c.after));
        Figure f;
        f.anim->AddClip(RampClip("ramp", c.wrap, 1));
        f.anim->Play("ramp");
        // The small slack keeps rounding in the summed t from adding one step too many.
        for (float t = 0; t + 1e-4f < c.after; t += 0.05f) f.anim->Step(0.05f);
        EXPECT_NEAR(Figure::X(f.hips), c.pose, 1e-3);
        EXPECT_EQ(f.anim->IsPlaying("ramp"), c.stillPlaying);
    }
}

TEST(AnimationPlayback, NormalizedTimeAndLength) {
    Figure f;
    f.anim->AddClip(RampClip("reload", "Loop", 2));
    auto* s = f.anim->State("reload");
    EXPECT_FLOAT_EQ(f.anim->ClipLength("reload"), 2);
    f.anim->Play("reload");
    f.anim->Step(0.5f);
    EXPECT_FLOAT_EQ(s->normalizedTime(), 0.25f);
    // Normalised time is a fraction of the 2 s length, so 0.75 sets 1.5 s. One more second makes
    // 2.5 s, or 1.25 lengths.
    s->SetNormalizedTime(0.75f);
    EXPECT_FLOAT_EQ(s->time, 1.5f);
    f.anim->Step(1.0f);
    EXPECT_FLOAT_EQ(s->normalizedTime(), 1.25f) << "loops are counted";
}

TEST(AnimationPlayback, ClipsKeepTheirAuthoredOrder) {
    Figure f;
    const char* names[] = {"idle", "idleall", "walk", "run", "shoot_ak47", "shoot_ak48", "dead1"};
    for (const char* n : names) f.anim->AddClip(PoseClip(n, 0));
    // Replacing a clip keeps its place.
    f.anim->AddClip(PoseClip("walk", 4));
    // Seven, not eight: the second walk took over the first one's slot.
    ASSERT_EQ(f.anim->clipCount(), 7);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(f.anim->states()[i]->name(), names[i]);
    f.anim->RemoveClip("run");
    // Removal closes the gap, so the clip after run moves up to index 3.
    EXPECT_EQ(f.anim->states()[3]->name(), "shoot_ak47");
    EXPECT_EQ(f.anim->State("run"), nullptr);
}

TEST(AnimationPlayback, AMissingClipIsLoggedOnceAndChangesNothing) {
    Figure f;
    f.anim->AddClip(PoseClip("walk", 1));
    f.anim->Play("walk");
    LogCapture log;
    Log::SetQuiet(true);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.anim->CrossFade("Walk_1"));
    EXPECT_FALSE(f.anim->Play("nothing"));
    Log::SetQuiet(false);
    // One error for the five calls with the same name and one for the other name.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Walk_1"));
    EXPECT_TRUE(f.anim->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(f.anim->ClipLength("nothing"), 0);
}

TEST(AnimationPlayback, TheSystemStepsActiveAnimationsOnScaledTime) {
    Figure f;
    f.anim->AddClip(RampClip("walk", "Loop", 10));
    // Naming the default clip does not start it. It is looked at on activation, which has already
    // passed, hence the switch off and on below.
    f.anim->clip = "walk";
    f.world.Frame(0.1f); // activation happened at AddComponent; playAutomatically needs a clip then
    EXPECT_FALSE(f.anim->isPlaying());

    f.root->SetActive(false);
    f.root->SetActive(true); // each activation plays the default clip
    EXPECT_TRUE(f.anim->IsPlaying("walk"));
    f.world.Frame(0.1f);
    EXPECT_NEAR(f.anim->State("walk")->time, 0.1f, 1e-5);

    // The system steps with scaled time, so a scale of 0 freezes the clip although the frame still
    // runs.
    f.world.time().timeScale = 0;
    f.world.Frame(0.1f);
    EXPECT_NEAR(f.anim->State("walk")->time, 0.1f, 1e-5);
    f.world.time().timeScale = 1;

    f.root->SetActive(false);
    f.world.Frame(0.1f);
    EXPECT_NEAR(f.anim->State("walk")->time, 0.1f, 1e-5) << "an inactive figure is not stepped";
    // Deactivating the figure also takes its Animation out of the system's list.
    EXPECT_EQ(f.world.GetSystem<AnimationSystem>()->count(), 0u);
}

} // namespace
} // namespace ps
