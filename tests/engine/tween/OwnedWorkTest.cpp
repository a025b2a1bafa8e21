// Timed work dies with its owner: routines, delayed calls by name, tweens and their callbacks,
// named messages. Once an object's destruction is asked for, none of it runs, not even in the
// rest of the frame in which it was asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace ps;

namespace {
constexpr float kDue = 0.05f; // everything pending falls due in the next 0.1 s frame

// What ran is written to a list the test owns, never to the victim, so that a fault shows as a
// failed expectation rather than a use after free.
struct Victim : Behaviour {
    std::vector<std::string>* ran = nullptr;
    void Hit() { ran->push_back("message"); }
    void Later() { ran->push_back("call later"); }
    Routine Waiting() {
        co_await WaitSeconds{kDue};
        ran->push_back("routine");
    }
    static void DeclareMessages(MessageTable& t) { t.On("Hit", &Victim::Hit).On("Later", &Victim::Later); }
    PS_MESSAGES(Victim)
};

// Ticks before anything else of the frame runs; sends its message after everything else has.
struct Killer : Behaviour {
    Ref<SceneObject> victim;
    bool kill = false;
    bool message = false;
    void Tick() override {
        if (kill && victim) world().Destroy(victim.Get());
        kill = false;
    }
    void LateTick() override {
        if (SceneObject* v = victim.Get(); v && message) v->SendNamed("Hit");
    }
};

enum class When { Never, SameFrame, FrameBefore };

class OwnedWorkTest : public ::testing::Test {
protected:
    void SetUp() override { world.AddSystem<TweenSystem>(); }
    World world;
};
} // namespace

TEST_F(OwnedWorkTest, WorkOfAnObjectWhoseDestructionIsAskedNeverRuns) {
    using Pending = std::function<void(Victim*, Killer*)>;
    struct Case {
        const char* what;
        Pending start;
    };
    const Case cases[] = {
        {"routine", [](Victim* v, Killer*) { v->StartRoutine(v->Waiting()); }},
        {"call later", [](Victim* v, Killer*) { v->CallLater("Later", kDue); }},
        {"delayed call",
         [](Victim* v, Killer*) { Tween::DelayedCall(v, kDue, [r = v->ran] { r->push_back("delayed call"); }); }},
        {"tween callback",
         [](Victim* v, Killer*) {
             Tween::Scale(v->owner(), 2.0f, kDue).OnComplete([r = v->ran] { r->push_back("tween callback"); });
         }},
        {"value tween",
         [](Victim* v, Killer*) { Tween::Virtual(v, 0, 1, kDue, [r = v->ran](float) { r->push_back("value tween"); }); }},
        {"sequence callback",
         [](Victim* v, Killer*) {
             Tween::Sequence(v).AppendInterval(kDue).AppendCallback([r = v->ran] { r->push_back("sequence callback"); });
         }},
        {"message", [](Victim*, Killer* k) { k->message = true; }},
    };
    for (const Case& c : cases)
        for (When when : {When::Never, When::SameFrame, When::FrameBefore}) {
            const std::string label = std::string(c.what) + (when == When::Never       ? " (kept)"
                                                             : when == When::SameFrame ? " (destroyed in its frame)"
                                                                                       : " (destroyed a frame before)");
            std::vector<std::string> ran;
            World w;
            w.AddSystem<TweenSystem>();
            auto* killer = w.CreateObject("killer")->AddComponent<Killer>();
            SceneObject* vo = w.CreateObject("victim");
            auto* v = vo->AddComponent<Victim>();
            v->ran = &ran;
            killer->victim = vo;
            Ref<SceneObject> victim(vo);
            c.start(v, killer);
            if (when == When::FrameBefore) {
                w.Destroy(vo);
                w.Frame(0.001f); // gone at the end of this short frame, its work not due yet
            }
            killer->kill = when == When::SameFrame;
            w.Frame(0.1f); // the work falls due here
            w.Frame(0.1f);
            if (when == When::Never) {
                ASSERT_FALSE(ran.empty()) << label << ": the fixture must show it running";
                EXPECT_EQ(ran.front(), c.what) << label;
            } else {
                EXPECT_TRUE(ran.empty()) << label << " ran";
                EXPECT_FALSE(victim) << label;
                EXPECT_EQ(w.routineCount(), 0u) << label;
                EXPECT_EQ(Tweens::Count(), 0) << label;
            }
        }
}

TEST_F(OwnedWorkTest, ADelayedCallOfADestroyedBehaviourNeverRuns) {
    SceneObject* o = world.CreateObject("panel");
    auto* panel = o->AddComponent<Victim>();
    auto* other = o->AddComponent<Killer>();
    int calls = 0;
    Tween::DelayedCall(panel, 0.5f, [&calls] { ++calls; });
    Tween::DelayedCall(other, 0.5f, [&calls] { calls += 10; });
    world.Frame(0.1f);
    world.Destroy(panel); // the behaviour only: the object and its other behaviour live on
    for (int i = 0; i < 10; ++i) world.Frame(0.1f);
    EXPECT_EQ(calls, 10) << "only the living behaviour's call runs";
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(OwnedWorkTest, TweensThatRunCodeWantSomethingToDieWith) {
    SceneObject* o = world.CreateObject("o");
    auto* owner = o->AddComponent<Victim>();
    struct Case {
        const char* what;
        std::function<void()> make;
        bool error;
    };
    float sink = 0;
    const Case cases[] = {
        {"unbound value tween", [&] { Tween::Virtual(0, 1, 0.1f, [&](float x) { sink = x; }); }, true},
        {"unbound delayed call", [&] { Tween::DelayedCall(0.1f, [&] { sink = 1; }); }, true},
        {"unbound sequence with a callback",
         [&] { Tween::Sequence().AppendInterval(0.1f).AppendCallback([&] { sink = 1; }); }, true},
        {"linked later in the chain",
         [&] { Tween::DelayedCall(0.1f, [&] { sink = 1; }).SetLink(owner); }, false},
        {"with an owner", [&] { Tween::Virtual(owner, 0, 1, 0.1f, [&](float x) { sink = x; }); }, false},
        {"animating an object", [&] { Tween::Scale(o, 2.0f, 0.1f).OnComplete([&] { sink = 1; }); }, false},
        {"sequence of an object's tweens",
         [&] { Tween::Sequence().Append(Tween::Scale(o, 2.0f, 0.1f)).AppendCallback([&] { sink = 1; }); }, false},
        {"unbound without code", [&] { Tween::Sequence().AppendInterval(0.1f); }, false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Log::SetQuiet(true);
        c.make();
        world.Frame(0.05f);
        world.Frame(0.1f);
        Log::SetQuiet(false);
        EXPECT_EQ(log.Contains(LogLevel::Error, "bound to nothing"), c.error) << c.what << ": " << log.Joined();
    }
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(Tween::DelayedCall(nullptr, 0.1f, [] {}).IsActive());
    EXPECT_FALSE(Tween::Sequence(nullptr).IsActive());
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without an owner")) << log.Joined();
}
