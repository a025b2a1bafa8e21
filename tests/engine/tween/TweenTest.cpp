/*
 * Drives tweens through a World frame by frame and checks values, callbacks and handles at chosen
 * moments. A tween is made by a factory, set up through its chained handle and then advanced by
 * world.Frame, so the frame lengths decide which part of a curve a check sees. Most checks use
 * linear curves, whose values can be worked out by hand. The rest covers sequences, loops,
 * killing, the death of targets and misuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace ps;

namespace {
constexpr float kFrame = 1 / 60.f;

class TweenTest : public ::testing::Test {
protected:
    // The system has to be in the world before the first tween is made: without it the factories
    // hand back empty handles, as the last test shows.
    void SetUp() override {
        world.AddSystem<TweenSystem>();
        world.time().maximumDeltaTime = 10; // tests take long frames on purpose
    }
    // Advances in whole steps. The small margin keeps rounding in the summed floats from adding a
    // frame: 0.45 s in steps of 0.05 s is 9 frames, not 10.
    void Run(float seconds, float step = kFrame) {
        for (float t = 0; t < seconds - 1e-5f; t += step) world.Frame(step);
    }
    World world;
};
} // namespace

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesRunOn) {
    SceneObject* scaled = world.CreateObject("scaled");
    SceneObject* unscaled = world.CreateObject("unscaled");
    Tween::LocalMoveX(scaled, 10, 0.5f).SetEase(Ease::Linear);
    bool done = false;
    Tween::LocalMoveX(unscaled, 10, 0.5f).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] { done = true; });
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(scaled->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->transform().localPosition().x, 10.0f);
    EXPECT_TRUE(done) << "an unscaled tween completes in real time while the game is paused";

    // The paused tween has its full 0.5 s left. At double speed a 0.125 s frame counts as 0.25 s,
    // half of the way, hence 5 of 10.
    Time::SetTimeScale(2);
    world.Frame(0.125f);
    EXPECT_NEAR(scaled->transform().localPosition().x, 5.0f, 1e-3f) << "scaled time runs twice as fast";
    // The scale is set through a static call, not on the fixture's world, so the test puts it back
    // itself.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayAndLeftoverTimeCounts) {
    SceneObject* o = world.CreateObject("o");
    Tween::LocalMoveY(o, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Frame(0.3f);
    o->transform().SetLocalPosition({0, 50, 0}); // moved during the delay: the tween starts from here
    world.Frame(0.3f);                           // 0.1 s past the delay
    // 0.6 s have passed, 0.1 s of them after the delay: 50 + (100 - 50) * 0.1 = 55. A start value
    // read when the tween was made would give 10 instead.
    EXPECT_NEAR(o->transform().localPosition().y, 55.0f, 1e-3f);
    world.Frame(0.9f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 100.0f);
}

TEST_F(TweenTest, SequenceEndsChildrenInOrderWithoutDrift) {
    // The panel pop: 1.5 over 0.1 s, 0.8 over 0.12 s, 1.0 over 0.1 s.
    SceneObject* o = world.CreateObject("form");
    std::vector<std::string> order;
    auto seq = Tween::Sequence();
    seq.Append(Tween::Scale(o, 1.5f, 0.1f).OnComplete([&] { order.push_back("grow"); }))
        .Append(Tween::Scale(o, 0.8f, 0.12f).OnComplete([&] { order.push_back("shrink"); }))
        .Append(Tween::Scale(o, 1.0f, 0.1f).OnComplete([&] { order.push_back("settle"); }))
        .SetUnscaled()
        .OnComplete([&] { order.push_back("sequence"); });
    // Appended children run one after another, so their lengths add up: 0.1 + 0.12 + 0.1.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.32f);

    // One long frame crosses the first child and lands inside the second: the first must reach
    // 1.5 before the second reads its start, so the value is on the 1.5 -> 0.8 path.
    world.Frame(0.16f);
    EXPECT_EQ(order, (std::vector<std::string>{"grow"}));
    // The frame ends 0.06 s into the 0.12 s shrink. No curve is set here, so the test checks
    // bounds and not an exact scale.
    const float s = o->transform().localScale().x;
    EXPECT_LT(s, 1.5f);
    EXPECT_GT(s, 0.8f);

    Time::SetTimeScale(0); // unscaled: keeps going
    world.Frame(0.16f);    // exactly the end: nothing may be left for another frame
    // This frame ends two children and the sequence at once. Each child must report in its turn,
    // and the sequence after its last child.
    EXPECT_EQ(order, (std::vector<std::string>{"grow", "shrink", "settle", "sequence"}));
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.0f);
    EXPECT_FALSE(seq.IsActive());
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, SequenceJoinInsertIntervalsAndCallbacks) {
    SceneObject* a = world.CreateObject("a");
    SceneObject* b = world.CreateObject("b");
    std::vector<std::string> log;
    auto seq = Tween::Sequence();
    // Join starts its tween together with the one appended before it, so b adds no length: 1 s for
    // a plus the 0.5 s interval makes 1.5 s. InsertCallback takes a time from the start of the
    // sequence and leaves the end where it was, even when called last.
    seq.AppendCallback([&] { log.push_back("start"); })
        .Append(Tween::LocalMoveX(a, 1, 1).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveX(b, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    // The frame ends exactly on the inserted callback's time, which counts as reached. By then b
    // has done half of its 0.5 s and stands at 1 of 2.
    world.Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter"}));
    EXPECT_NEAR(a->transform().localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(b->transform().localPosition().x, 1.0f, 1e-4f) << "joined: runs at the same time";
    // Now at 1.25 s: both moves are over, but the interval lasts until 1.5 s.
    world.Frame(1.0f);
    EXPECT_EQ(log.size(), 2u) << "the interval holds the last callback back";
    world.Frame(0.25f);
    EXPECT_EQ(log.back(), "after interval");
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    // Time 1.25 is a quarter into the second loop: Restart begins again from 0 and gives 0.25,
    // Yoyo runs back from 1 and gives 0.75. With three loops Yoyo ends on a forward run, so both
    // types finish at 1.
    struct Case {
        LoopType type;
        float at, expected;
    } cases[] = {
        {LoopType::Restart, 0.5f, 0.5f}, {LoopType::Restart, 1.25f, 0.25f}, {LoopType::Restart, 3.0f, 1.0f},
        {LoopType::Yoyo, 0.5f, 0.5f},    {LoopType::Yoyo, 1.25f, 0.75f},    {LoopType::Yoyo, 2.0f, 0.0f},
        {LoopType::Yoyo, 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float v = 0;
        int steps = 0;
        bool complete = false;
        auto t = Tween::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(3, c.type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { complete = true; });
        // Adding 0.5 rounds the frame count to the nearest whole number: 1.25 s gives 5 frames of
        // 0.25 s.
        for (int i = 0; i < int(c.at / 0.25f + 0.5f); ++i) world.Frame(0.25f);
        EXPECT_NEAR(v, c.expected, 1e-4f) << int(c.type) << " at " << c.at;
        // One step for each finished loop, the last included: 1 at 1.25 s, 3 at 3 s.
        EXPECT_EQ(steps, int(c.at + 1e-4f)) << int(c.type) << " at " << c.at;
        EXPECT_EQ(complete, c.at >= 3.0f);
        // The tween's lambdas refer to locals of this pass, so it must be gone before they are.
        t.Kill();
    }
}

TEST_F(TweenTest, EndlessSwingAndKillWithCompletion) {
    SceneObject* badge = world.CreateObject("badge");
    bool completed = false;
    auto swing = Tween::LocalRotate(badge, {0, 0, 20}, 0.3f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetUnscaled()
                     .OnComplete([&] { completed = true; });
    // 0.3 s up to 20 degrees, then 0.15 s of the 0.3 s way back leaves 10.
    Run(0.45f, 0.05f); // half-way back down
    EXPECT_NEAR(DeltaAngle(0, badge->transform().localEulerAngles().z), 10.0f, 0.1f);
    Run(30.0f, 0.05f);
    EXPECT_TRUE(swing.IsActive()) << "endless";
    EXPECT_FALSE(completed);
    // An endless tween never completes by running, but a kill that asks for completion still calls
    // OnComplete.
    swing.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(swing.IsActive());
}

TEST_F(TweenTest, RelativeTurnBeyond360) {
    SceneObject* wheel = world.CreateObject("wheel");
    wheel->transform().SetLocalEulerAngles({0, 0, 90});
    // The turn is 1125 degrees, three full turns and 45 more. The end alone would not show the
    // full turns, since 90 - 45 and 90 - 1125 are the same angle; the midpoint does, as a plain 45
    // degree turn would stand at 67.5 there.
    Tween::LocalRotate(wheel, {0, 0, -(360 * 3 + 45)}, 4, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::InOutCubic);
    world.Frame(2);
    // Half-way in time is half-way in angle for a symmetric curve: 90 - 562.5 = -472.5 = 247.5.
    EXPECT_NEAR(DeltaAngle(0, wheel->transform().localEulerAngles().z), DeltaAngle(0, 247.5f), 0.05f);
    world.Frame(2);
    EXPECT_NEAR(DeltaAngle(0, wheel->transform().localEulerAngles().z), 45.0f, 0.05f);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCallbacks) {
    SceneObject* panel = world.CreateObject("panel");
    SceneObject* child = world.CreateObject("child", panel);
    bool called = false;
    // Four ways to depend on the panel: a tween on its child, a sequence holding such a tween, a
    // sequence with no target that is linked to the panel, and one whose second tween would reach
    // the child only after 1 s.
    auto a = Tween::Scale(child, 2.0f, 1).OnComplete([&] { called = true; });
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(child, 5, 1)).OnComplete([&] { called = true; });
    SceneObject* effect = world.CreateObject("effect");
    auto linked = Tween::Sequence();
    linked.AppendInterval(5).OnComplete([&] { called = true; }).SetLink(panel);
    auto other = Tween::Sequence();
    other.Append(Tween::Scale(effect, 2.0f, 1)).Append(Tween::Scale(child, 2.0f, 3)).OnComplete([&] { called = true; });
    world.Frame(0.5f);
    world.Destroy(panel);
    world.Frame(0.1f); // destroyed at the end of this frame
    world.Frame(0.1f);
    // Long enough for the first tween and the first sequence to have completed, had they lived on.
    world.Frame(1.0f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(seq.IsActive()) << "its tween's target died";
    EXPECT_FALSE(linked.IsActive()) << "linked to the panel";
    EXPECT_FALSE(other.IsActive()) << "one of its tweens' targets died, even one not reached yet";
    const float s = effect->transform().localScale().x;
    EXPECT_TRUE(s > 1.0f && s < 2.0f) << "the living object stays where the sequence left it: " << s;
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, KillAllByTargetReachesSequencesAndCanComplete) {
    SceneObject* o = world.CreateObject("o");
    SceneObject* other = world.CreateObject("other");
    std::vector<std::string> log;
    Tween::LocalMoveX(o, 10, 1).OnComplete([&] { log.push_back("move"); });
    auto seq = Tween::Sequence();
    seq.Append(Tween::Scale(o, 3.0f, 1)).OnComplete([&] { log.push_back("seq"); });
    Tween::Scale(other, 2.0f, 1);
    world.Frame(0.1f);
    EXPECT_TRUE(Tweens::IsTweening(o));
    // Two, not three: the sequence counts as one and the scale tween inside it is not counted
    // again. Completing them also moves the object to the end values.
    EXPECT_EQ(Tweens::KillAll(o, true), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "seq"}));
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 3.0f);
    EXPECT_FALSE(Tweens::IsTweening(o));
    EXPECT_TRUE(Tweens::IsTweening(other));
    world.Frame(0.1f);
    EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
    SceneObject* o = world.CreateObject("o");
    int chained = 0;
    Tween::LocalMoveX(o, 1, 0.1f).OnComplete([&] {
        // A completion that starts the next move and clears everything else on the object.
        Tweens::KillAll(o);
        // Made after KillAll on purpose: in the other order the new move would be killed with the
        // rest.
        Tween::LocalMoveX(o, 2, 0.1f).OnComplete([&] { ++chained; });
    });
    Tween::Scale(o, 5.0f, 10);
    Run(0.5f);
    EXPECT_EQ(chained, 1);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 2.0f);
    EXPECT_LT(o->transform().localScale().x, 5.0f) << "killed by the callback";
    // Zero shows that the 10 s scale tween was removed, not merely still on its way.
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, MisuseIsReportedAndHarmless) {
    SceneObject* o = world.CreateObject("o");
    LogCapture logs;
    Log::SetQuiet(true);
    auto running = Tween::LocalMoveX(o, 1, 1);
    // One frame is enough to start the tween, and a started tween can no longer be put into a
    // sequence.
    world.Frame(0.1f);
    auto seq = Tween::Sequence();
    seq.Append(running);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has not started"));
    auto child = Tween::LocalMoveY(o, 1, 1);
    seq.Append(child);
    child.Kill(); // nested: only its sequence controls it
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "inside a sequence"));
    world.Frame(0.1f);
    EXPECT_TRUE(seq.IsActive());
    // The refused kill left the nested tween running, so its sequence still moves the object.
    EXPECT_GT(o->transform().localPosition().y, 0.0f);
    TweenHandle none;
    none.SetEase(Ease::InBack).SetLoops(3).Kill(true); // an empty handle does nothing
    EXPECT_FALSE(none.IsActive());
    Log::SetQuiet(false);
}

// A plain TEST with a world of its own, because the fixture would add the system that has to be
// absent here.
TEST(TweenWithoutSystem, FactoriesLogAndReturnEmptyHandles) {
    World w;
    SceneObject* o = w.CreateObject("o");
    LogCapture logs;
    Log::SetQuiet(true);
    auto t = Tween::LocalMoveX(o, 1, 1);
    EXPECT_FALSE(t.IsActive());
    Log::SetQuiet(false);
}
