/*
 * Drives a World frame by frame to check coroutine routines, messages by name, delayed calls and
 * object handles. Runner and Counter are the shared probes: one logs each point its coroutine
 * reaches, the other records what its handlers received. StartRoutine runs a coroutine up to its
 * first wait, and later frames resume it once that wait is over. The tests therefore alternate
 * between advancing time and reading the probes, and use routineCount to see that ended or stopped
 * routines are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace ps;

namespace {
struct Runner : Behaviour {
    std::vector<std::string> steps;
    bool flag = false;
    // Each label is pushed right after a wait ends, so steps.back() tells which wait was the last
    // to finish.
    Routine Timed() {
        steps.push_back("start");
        co_await WaitSeconds{1.0f};
        steps.push_back("scaled");
        co_await WaitRealSeconds{1.0f};
        steps.push_back("real");
        co_await NextFrame{};
        steps.push_back("frame");
        // The lambda reads flag through this, so a test ends the wait by setting the field between
        // two frames.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
        // Timed stays suspended through Child's own half-second wait, so "child-end" comes before
        // "after-child".
        co_await Child();
        steps.push_back("after-child");
    }
    Routine Child() {
        steps.push_back("child");
        co_await WaitSeconds{0.5f};
        steps.push_back("child-end");
    }
    // Has no end of its own: it logs one "loop" per resume and goes on until it is stopped, which
    // makes the size of steps a measure of whether it still runs.
    Routine Forever() {
        for (;;) {
            steps.push_back("loop");
            co_await NextFrame{};
        }
    }
};

// damage and Ping both add to hits, so a test that uses both must add up their shares.
struct Counter : Behaviour {
    int hits = 0;
    float lastFloat = 0;
    std::string lastText;
    void damage(int v) { hits += v; }
    void ratio(float f) { lastFloat = f; }
    void say(const std::string& s) { lastText = s; }
    void Ping() { ++hits; }
    static void DeclareMessages(MessageTable& t) {
        t.On("damage", &Counter::damage).On("ratio", &Counter::ratio).On("say", &Counter::say).On("Ping", &Counter::Ping);
    }
    PS_MESSAGES(Counter)
};

// Runs whole frames until the time is covered. Summing 0.1f drifts a little, and the 1e-4 slack
// keeps that drift from adding a frame: 1.0 gives ten frames. A part of a frame counts as a full
// one: 0.55 gives six, the last starting at 0.5.
void Step(World& w, float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) w.Frame(dt);
}
} // namespace

TEST(Routines, EveryKindOfWaitInOrder) {
    World w;
    auto* r = w.CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->Timed());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    Step(w, 1.0f);
    EXPECT_EQ(r->steps.back(), "scaled");
    Step(w, 1.0f);
    EXPECT_EQ(r->steps.back(), "real");
    w.Frame(0.1f);
    EXPECT_EQ(r->steps.back(), "frame");
    // Five frames pass with flag still false, so the condition and not the passing of time is what
    // holds the routine here.
    Step(w, 0.5f);
    EXPECT_EQ(r->steps.back(), "frame");
    r->flag = true;
    // One frame carries the routine through "until" and straight into Child, which runs at once up
    // to its own wait. The last label is therefore "child".
    w.Frame(0.1f);
    EXPECT_EQ(r->steps.back(), "child");
    Step(w, 0.5f);
    EXPECT_EQ(r->steps.back(), "after-child");
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST(Routines, NestedRoutinesThatNeverWaitRunThroughWithoutGrowingTheStack) {
    World w;
    struct Deep : Behaviour {
        int leaves = 0;
        std::vector<std::string> steps;
        Routine Leaf() {
            ++leaves;
            // co_return makes this body a coroutine although it never waits, so awaiting it takes
            // no frame.
            co_return;
        }
        Routine Middle() {
            steps.push_back("middle");
            co_await Leaf();
            co_await Leaf();
            steps.push_back("middle-end");
        }
        Routine Many() {
            // Every hand-over goes back through the resume loop: were each a nested call, this many
            // would overflow the stack.
            for (int i = 0; i < 200000; ++i) co_await Leaf();
            co_await Middle();
            steps.push_back("waiting");
            co_await NextFrame{};
            co_await Middle();
            steps.push_back("done");
        }
    };
    auto* d = w.CreateObject("D")->AddComponent<Deep>();
    d->StartRoutine(d->Many());
    // StartRoutine returns only when the first real wait is reached: by then the loop has run
    // 200000 leaves and Middle two more.
    EXPECT_EQ(d->leaves, 200002);
    EXPECT_EQ(d->steps, (std::vector<std::string>{"middle", "middle-end", "waiting"}));
    Step(w, 0.2f); // a frame wait set before the first frame ends after it
    EXPECT_EQ(d->leaves, 200004);
    EXPECT_EQ(d->steps.back(), "done");
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST(Routines, TimeScaleZeroFreezesScaledWaitsOnly) {
    World w;
    struct Both : Behaviour {
        int scaled = 0, real = 0, physics = 0;
        void PhysicsTick() override { ++physics; }
        Routine S() { co_await WaitSeconds{0.5f}; ++scaled; }
        Routine R() { co_await WaitRealSeconds{0.5f}; ++real; }
    };
    auto* b = w.CreateObject("B")->AddComponent<Both>();
    b->StartRoutine(b->S());
    b->StartRoutine(b->R());
    // Set through a static call and not on w, so the value has to be put back to 1 before the
    // second half can run scaled time.
    Time::SetTimeScale(0);
    Step(w, 1.0f);
    EXPECT_EQ(b->scaled, 0);
    EXPECT_EQ(b->real, 1);
    EXPECT_EQ(b->physics, 0);
    // Ten frames with a scaled step of zero leave time at exactly 0, while unscaledTime adds up to
    // about 1 second.
    EXPECT_EQ(w.time().time, 0.0);
    EXPECT_GT(w.time().unscaledTime, 0.9);
    Time::SetTimeScale(1);
    Step(w, 0.6f);
    EXPECT_EQ(b->scaled, 1);
    // Physics ticks are not tied one to one to frames: at least 29 in six frames means about five
    // ticks per frame of 0.1 s.
    EXPECT_GE(b->physics, 29);
}

TEST(Routines, StoppedWithTheirOwner) {
    World w;
    SceneObject* o = w.CreateObject("R");
    auto* r = o->AddComponent<Runner>();
    r->StartRoutine(r->Forever());
    w.Frame(0.1f);
    size_t n = r->steps.size();
    r->SetEnabled(false);
    w.Frame(0.1f);
    EXPECT_EQ(r->steps.size(), n) << "disabling stops the routine";
    EXPECT_EQ(w.routineCount(), 0u);
    r->SetEnabled(true);
    // Timed is still inside its first one-second wait when the object is destroyed, so the count
    // of zero comes from the destruction and not from the routine ending.
    r->StartRoutine(r->Timed());
    w.Destroy(o);
    w.Frame(0.1f);
    EXPECT_EQ(w.routineCount(), 0u);
}

// Each behaviour's routines and delayed calls are kept with it: stopping or cancelling one
// owner's, in any order, leaves every other owner's running.
TEST(Routines, OneOwnersWorkStopsWithoutTouchingTheOthers) {
    World w;
    std::vector<Runner*> runners;
    std::vector<Counter*> counters;
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = w.CreateObject("R" + std::to_string(i));
        runners.push_back(o->AddComponent<Runner>());
        counters.push_back(o->AddComponent<Counter>());
        for (int k = 0; k < 3; ++k) runners[i]->StartRoutine(runners[i]->Forever());
        // Due in the third frame (0.1, 0.2, 0.3), which leaves the second frame's changes time to
        // act before it fires.
        counters[i]->CallLater("Ping", 0.25f);
        // Counter declares no handler of this name. At 10 seconds the call never comes due here;
        // it is there to stay pending beside "Ping".
        counters[i]->CallLater("Other", 10);
    }
    w.Frame(0.1f);
    EXPECT_EQ(w.routineCount(), 12u);
    runners[1]->owner()->SetActive(false); // a pooled object put away: its routines stop
    counters[2]->CancelCallLater("Ping");
    // Destroys the Counter component alone. The Runner on the same object lives on and keeps its
    // three routines.
    w.Destroy(counters[3]);
    w.Frame(0.1f);
    // Of the 12 routines, just the three of runner 1 stopped: 12 - 3 = 9.
    EXPECT_EQ(w.routineCount(), 9u);
    const size_t stopped = runners[1]->steps.size();
    const size_t running = runners[0]->steps.size();
    w.Frame(0.1f);
    EXPECT_EQ(runners[1]->steps.size(), stopped);
    // Three Forever routines on one Runner log one "loop" each per frame.
    EXPECT_EQ(runners[0]->steps.size(), running + 3);
    EXPECT_EQ(runners[2]->steps.size(), running + 3);
    EXPECT_EQ(counters[0]->hits, 1);
    EXPECT_EQ(counters[1]->hits, 1) << "a delayed call survives its object's deactivation";
    EXPECT_EQ(counters[2]->hits, 0);
    EXPECT_FALSE(counters[2]->IsCallLaterPending("Ping"));
    EXPECT_TRUE(counters[2]->IsCallLaterPending("Other"));
    EXPECT_TRUE(counters[0]->IsCallLaterPending());
    runners[0]->StopAllRoutines();
    EXPECT_EQ(w.routineCount(), 6u);
}

TEST(Routines, StopOneById) {
    World w;
    auto* r = w.CreateObject("R")->AddComponent<Runner>();
    RoutineId id = r->StartRoutine(r->Forever());
    r->StartRoutine(r->Timed());
    r->StopRoutine(id);
    w.Frame(0.1f);
    // The one left is Timed, still in its first wait.
    EXPECT_EQ(w.routineCount(), 1u);
}

TEST(Routines, CannotStartOnInactive) {
    World w;
    // The capture has to exist before the refused start. It still records the warning while the
    // log is set quiet.
    LogCapture log;
    Log::SetQuiet(true);
    SceneObject* o = w.CreateObject("R");
    auto* r = o->AddComponent<Runner>();
    o->SetActive(false);
    // A refused start gives back an id that tests false.
    EXPECT_FALSE(r->StartRoutine(r->Forever()));
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST(Messages, TypedArgumentsWithAndWithoutReceivers) {
    World w;
    SceneObject* parent = w.CreateObject("P");
    SceneObject* child = w.CreateObject("C", parent);
    auto* pc = parent->AddComponent<Counter>();
    auto* cc = child->AddComponent<Counter>();
    SceneObject* nobody = w.CreateObject("N");
    EXPECT_FALSE(nobody->SendNamed("damage", 20)) << "no receiver is fine";
    EXPECT_TRUE(child->SendNamed("damage", 20));
    EXPECT_EQ(cc->hits, 20);
    EXPECT_EQ(pc->hits, 0);
    child->SendUpwards("damage", 5);
    // SendUpwards includes the object it starts from: the child goes from 20 to 25 and the parent
    // gets its first 5. The earlier SendNamed stayed on the child, which is why the parent was
    // still at 0.
    EXPECT_EQ(cc->hits, 25);
    EXPECT_EQ(pc->hits, 5);
    parent->Broadcast("say", std::string("hi"));
    EXPECT_EQ(cc->lastText, "hi");
    child->SendNamed("ratio", 2); // an int where a float is wanted converts
    EXPECT_FLOAT_EQ(cc->lastFloat, 2.0f);
    EXPECT_FALSE(child->SendNamed("unknown"));
}

TEST(Messages, DelayedCallsByName) {
    World w;
    auto* c = w.CreateObject("C")->AddComponent<Counter>();
    c->CallLater("Ping", 0.5f);
    Step(w, 0.4f);
    EXPECT_EQ(c->hits, 0);
    EXPECT_TRUE(c->IsCallLaterPending("Ping"));
    Step(w, 0.2f);
    EXPECT_EQ(c->hits, 1);
    EXPECT_FALSE(c->IsCallLaterPending());
    // The third argument makes the call repeat at that interval until it is cancelled.
    c->CallLater("Ping", 0.1f, 0.1f);
    Step(w, 0.55f);
    // One hit is left from the single call above, so the repeating call has to add at least four
    // in six frames. The loose bound allows for rounding at frame edges.
    EXPECT_GE(c->hits, 5);
    c->CancelCallLater("Ping");
    int h = c->hits;
    Step(w, 0.5f);
    EXPECT_EQ(c->hits, h);
}

TEST(Handles, ReadNullAfterDestructionEvenWhenSlotReused) {
    World w;
    SceneObject* a = w.CreateObject("A");
    Ref<SceneObject> ra(a);
    w.Destroy(a);
    w.Frame(0.01f);
    EXPECT_FALSE(ra);
    SceneObject* b = w.CreateObject("B"); // likely reuses the slot
    // Even if b now sits where a was, the old handle must not come to life again and point at b.
    EXPECT_FALSE(ra);
    EXPECT_EQ(Ref<SceneObject>(b).Get(), b);
}
