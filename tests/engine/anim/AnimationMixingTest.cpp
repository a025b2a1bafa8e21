/*
 * Checks how clips that run at the same time are combined into one pose, and how keys and bones
 * are looked up for it. Most tests build a Figure, add clips with a known constant pose, and read
 * the bones back, so a bone's x tells which clips reached it and in what proportion. Some go
 * through Play and Step; others set enabled and weight by hand and call Sample, which poses from
 * exactly those values. The key tests call SampleKeys on a parsed clip without a figure.
 */
#include <gtest/gtest.h>

#include "Figure.h"
#include "engine/core/Log.h"

namespace ps {
namespace {

using testing::Figure;
using testing::PoseClip;

TEST(AnimationMixing, AMixingTransformLeavesTheLegsToTheLowerLayer) {
    Figure f;
    f.anim->AddClip(PoseClip("walk", 1));
    auto* shoot = f.anim->AddClip(PoseClip("shoot", 5, "Loop", 1, 30));
    // Must be set before Play("shoot"): Play stops the other clips of its layer, so on a shared
    // layer walk would end and the legs would have no clip.
    shoot->layer = 6;
    shoot->AddMixingTransform(f.spine->transform());
    f.anim->Play("walk");
    f.anim->Play("shoot");
    f.anim->Step(0.1f);

    EXPECT_FLOAT_EQ(Figure::X(f.spine), 5);
    EXPECT_FLOAT_EQ(Figure::X(f.arm), 5) << "the spine's subtree follows the upper clip";
    EXPECT_NEAR(f.spine->transform().localEulerAngles().y, 30, 1e-3);
    EXPECT_FLOAT_EQ(Figure::X(f.legL), 1);
    EXPECT_FLOAT_EQ(Figure::X(f.legR), 1);
    EXPECT_FLOAT_EQ(Figure::X(f.hips), 1) << "the spine's parent is outside the mixing transform";
}

TEST(AnimationMixing, ANonRecursiveMixingTransformCoversOnlyItsBone) {
    Figure f;
    f.anim->AddClip(PoseClip("walk", 1));
    auto* aim = f.anim->AddClip(PoseClip("aim", 5));
    aim->layer = 1;
    // With false the mixing stops at the spine itself, so the arm, a child of the spine, stays
    // with walk at 1.
    aim->AddMixingTransform(f.spine->transform(), false);
    f.anim->Play("walk");
    f.anim->Play("aim");
    f.anim->Step(0.1f);
    EXPECT_FLOAT_EQ(Figure::X(f.spine), 5);
    EXPECT_FLOAT_EQ(Figure::X(f.arm), 1);
}

TEST(AnimationMixing, MixingBonesCanBeAddedAfterPlayStarted) {
    // The rifleman restricts its walk to the two legs on first activation, after it was set up.
    Figure f;
    f.anim->AddClip(PoseClip("idle", 0));
    auto* walk = f.anim->AddClip(PoseClip("walk", 3));
    walk->layer = 1;
    f.anim->Play("idle");
    f.anim->Play("walk");
    f.anim->Step(0.1f);
    // Without mixing bones the upper layer drives the whole figure, so the arm shows walk's 3.
    // This step also makes sure the clip has been applied once before its bones are restricted.
    EXPECT_FLOAT_EQ(Figure::X(f.arm), 3);

    // Adding the first bone turns the state from covering everything to covering just the listed
    // bones, and the second extends that list. Arm and hips then fall back to idle's 0.
    walk->AddMixingTransform(f.legL->transform());
    walk->AddMixingTransform(f.legR->transform());
    f.anim->Step(0.1f);
    EXPECT_FLOAT_EQ(Figure::X(f.legL), 3);
    EXPECT_FLOAT_EQ(Figure::X(f.legR), 3);
    EXPECT_FLOAT_EQ(Figure::X(f.arm), 0);
    EXPECT_FLOAT_EQ(Figure::X(f.hips), 0);
}

TEST(AnimationMixing, LayersShareWeightFromTheTopDown) {
    struct Clip {
        float x;
        int layer;
        float weight;
    };
    struct Case {
        const char* what;
        std::vector<Clip> clips;
        float expected;
    };
    // From the top layer down, a layer takes its summed weight, at most 1, of the share still
    // left. With two light layers, the top takes 0.5 of 8, the next takes 0.5 of the remaining 0.5
    // of 4, and the base gets 0.25 of 0, which makes 5. Weights that sum to more than 1 in a layer
    // are divided by their sum: 4 at weight 1 and 8 at weight 3 give 7. A total below 1 is scaled
    // up, so a lone clip at 0.3 still gives 4.
    const Case cases[] = {
        {"a lone clip at low weight still poses fully", {{4, 0, 0.3f}}, 4},
        {"a full upper layer hides the lower one", {{2, 0, 1}, {6, 3, 1}}, 6},
        {"a light upper layer passes the rest down", {{2, 0, 1}, {6, 3, 0.25f}}, 0.75f * 2 + 0.25f * 6},
        {"a layer over 1 is normalised", {{2, 0, 1}, {4, 3, 1}, {8, 3, 3}}, (4 * 1 + 8 * 3) / 4.0f},
        {"two light layers stack", {{0, 0, 1}, {4, 1, 0.5f}, {8, 2, 0.5f}}, 0.5f * 8 + 0.25f * 4},
        {"within a light layer the shares are kept", {{10, 0, 1}, {2, 1, 0.25f}, {6, 1, 0.25f}},
         0.25f * 2 + 0.25f * 6 + 0.5f * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Figure f;
        for (size_t i = 0; i < c.clips.size(); ++i) {
            // The names must differ, because adding a clip under an existing name replaces the
            // earlier one.
            auto* s = f.anim->AddClip(PoseClip("c" + std::to_string(i), c.clips[i].x));
            s->layer = c.clips[i].layer;
            s->enabled = true;
            s->weight = c.clips[i].weight;
        }
        f.anim->Sample();
        EXPECT_NEAR(Figure::X(f.legL), c.expected, 1e-4);
    }
}

TEST(AnimationMixing, RotationsBlendAlongTheShortArc) {
    Figure f;
    auto* a = f.anim->AddClip(PoseClip("a", 0, "Loop", 1, 350));
    auto* b = f.anim->AddClip(PoseClip("b", 0, "Loop", 1, 30));
    a->enabled = b->enabled = true;
    a->weight = b->weight = 1;
    f.anim->Sample();
    // From 350 to 30 the short way is 40 degrees, and half of it from 350 lands on 10. Averaging
    // the plain numbers would give 190.
    EXPECT_NEAR(f.spine->transform().localEulerAngles().y, 10, 1e-2);
}

TEST(AnimationMixing, KeysSlerpBetweenRotationsAndHoldOutsideTheirRange) {
    auto clip = ParseClip(
        {{"name", "turn"},
         {"tracks", {{{"bone", "Hips"}, {"rotation", {{0.5, 0, 0, 0}, {1.5, 0, 90, 0}}}}}}},
        "test");
    ASSERT_TRUE(clip);
    const auto& keys = clip->tracks[0].rotation;
    struct Case {
        float time;
        float yaw;
    };
    // Times before 0.5 hold the first key and times after 1.5 hold the last. At 1.25 the sample is
    // 0.75 of the way through, which gives 67.5 degrees.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0}, Case{1.0f, 45}, Case{1.25f, 67.5f}, Case{2, 90}}) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(ToEuler(SampleKeys(keys, c.time)).y, c.yaw, 1e-2);
    }
    // Length is the time of the last key, not the span of 1 s between the keys.
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

// Sampling during play starts its key search where the last one ended: whatever the jumps
// between frames, it must find what a search from scratch finds.
TEST(AnimationMixing, ASearchFromTheLastKeyFindsWhatAFreshOneFinds) {
    auto clip = ParseClip({{"name", "steps"},
                           {"tracks",
                            {{{"bone", "Hips"},
                              // a held value (two keys at 1) and an uneven spacing
                              {"position", {{0.5, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {1.2, 2, 0, 0}, {3, 9, 0, 0}}},
                              {"rotation", {{0.5, 0, 0, 0}, {1, 0, 40, 0}, {1, 0, 80, 0}, {1.2, 0, 120, 0}, {3, 0, 170, 0}}}}}}},
                          "test");
    ASSERT_TRUE(clip);
    const BoneTrack& t = clip->tracks[0];
    struct Case {
        const char* what;
        std::vector<float> times;
        uint32_t hint;
    };
    // The times in a case run in order and share their hints. The third case steps from 1.0 back
    // to 0.99, across the doubled key, and the last starts at index 99 in a list of five keys.
    const Case cases[] = {
        {"small steps forward", {0.6f, 0.7f, 0.9f, 1.0f, 1.1f, 1.3f, 2.9f}, 0},
        {"a loop back to the start", {2.8f, 3.0f, 0.55f, 0.6f}, 0},
        {"a long jump forward and back", {0.6f, 2.5f, 0.7f, 1.0f, 0.99f}, 0},
        {"before the first and after the last key", {0.1f, 4, 0.2f, 3, 5}, 0},
        {"a hint past the keys", {0.75f, 1.15f}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Position and rotation are searched separately, so each needs its own hint, kept across
        // the times of the case.
        uint32_t posHint = c.hint, rotHint = c.hint;
        for (float time : c.times) {
            SCOPED_TRACE(time);
            const Vec3 p = SampleKeys(t.position, time, posHint);
            const Quat q = SampleKeys(t.rotation, time, rotHint);
            // Exact equality is intended: a hint may change where the search starts, but not which
            // keys are chosen or how they are blended.
            EXPECT_EQ(p, SampleKeys(t.position, time));
            EXPECT_EQ(q, SampleKeys(t.rotation, time));
        }
    }
}

// Two tracks of one clip that reach the same bone share it; neither takes it alone.
TEST(AnimationMixing, TwoTracksOnOneBoneShareIt) {
    auto clip = ParseClip({{"name", "twice"},
                           {"tracks",
                            {{{"bone", "Hips/Spine"}, {"position", {{0, 2, 0, 0}}}},
                             {{"bone", "Spine"}, {"position", {{0, 6, 0, 0}}}}}}},
                          "test");
    ASSERT_TRUE(clip);
    // Both weights must give (2 + 6) / 2 = 4, so the tracks' shares are normalised whether they
    // sum to more or less than 1.
    for (float weight : {1.0f, 0.4f}) {
        SCOPED_TRACE(weight);
        Figure f;
        auto* s = f.anim->AddClip(clip);
        s->enabled = true;
        s->weight = weight;
        f.anim->Sample();
        EXPECT_NEAR(Figure::X(f.spine), 4, 1e-5);
    }
}

TEST(AnimationMixing, BonesAreFoundByPathOrByNameAndMissingOnesReported) {
    Figure f;
    LogCapture log;
    Log::SetQuiet(true);
    // An empty bone name means the animated object itself, followed by a full path, a bare name,
    // and a name the figure lacks.
    auto clip = ParseClip({{"name", "c"},
                           {"tracks",
                            {{{"bone", ""}, {"position", {{0, 0, 7, 0}}}},
                             {{"bone", "Hips/Spine/ArmL"}, {"position", {{0, 1, 0, 0}}}},
                             {{"bone", "LegR"}, {"position", {{0, 2, 0, 0}}}},
                             {{"bone", "Tail"}, {"position", {{0, 3, 0, 0}}}}}}},
                          "test");
    f.anim->AddClip(clip);
    f.anim->Play("c");
    f.anim->Step(0.1f);
    // Binds the clip a second time, yet the missing bone must still account for just one warning.
    f.anim->Rebind();
    f.anim->Step(0.1f);
    Log::SetQuiet(false);
    EXPECT_FLOAT_EQ(f.root->transform().localPosition().y, 7);
    EXPECT_FLOAT_EQ(Figure::X(f.arm), 1);
    EXPECT_FLOAT_EQ(Figure::X(f.legR), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();
    EXPECT_TRUE(log.Contains("Tail"));
}

TEST(AnimationMixing, ADestroyedBoneIsSkipped) {
    Figure f;
    f.anim->AddClip(PoseClip("walk", 1));
    f.anim->Play("walk");
    // Poses legL while it exists, so the clip is already bound to it when it is destroyed.
    f.anim->Step(0.1f);
    f.world.Destroy(f.legL);
    f.world.Frame(0.02f); // destruction happens at the end of the frame
    f.anim->Step(0.1f);   // the binding still names the dead bone: it must not be touched
    EXPECT_FLOAT_EQ(Figure::X(f.legR), 1);
}

} // namespace
} // namespace ps
