#pragma once
// Timed routines: C++20 coroutines resumed by the frame loop, owned by a behaviour.
//     ps::Routine Reload() {
//         co_await ps::WaitSeconds{1.5f};   // scaled time: frozen at time scale 0
//         co_await ps::WaitRealSeconds{1};  // real time: runs on while paused
//         co_await ps::NextFrame{};
//         co_await ps::WaitUntil{[this] { return ready; }};
//         co_await OtherRoutine();          // runs a nested routine to its end
//     }
//     StartRoutine(Reload());
// A routine runs at once up to its first wait. Stopping it (or its owner being disabled or
// destroyed) destroys its frame, nested routines included.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Coro.h"

namespace ps {

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Until, PhysicsTick };

struct RoutineState {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::function<bool()> until;
    coro::coroutine_handle<> current; // innermost frame to resume
    bool done = false;
    // Set when a routine suspends only to hand over to another frame of the same routine (a nested
    // routine starting, or one ending back into its parent): the resume loop goes on with `current`.
    // Handing over this way, rather than by returning the next handle from await_suspend, keeps the
    // call stack flat without needing tail calls (which the web build's target lacks).
    bool transfer = false;
    long armedFrame = -1; // a NextFrame wait set in frame F resumes in a later frame
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::shared_ptr<RoutineState> ownState; // set on the root routine only
        coro::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    p.state->current = p.parent;
                    p.state->transfer = true;
                    return;
                }
                if (p.state) p.state->done = true;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return bool(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // co_await on a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    void await_suspend(coro::coroutine_handle<P> parent) noexcept {
        promise_type& p = h_.promise();
        p.parent = parent;
        p.state = parent.promise().state;
        p.state->current = h_;
        p.state->wait = WaitKind::None;
        p.state->transfer = true;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Resumes a routine's innermost frame and goes on through every hand-over between its nested
// frames, until it waits or ends. The one way the scheduler resumes a routine.
inline void ResumeRoutine(RoutineState& state) {
    do {
        state.transfer = false;
        state.current.resume();
    } while (state.transfer && !state.done);
}

namespace detail {
double ScaledNow();
double RealNow();
long FrameNow();
} // namespace detail

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState* s = h.promise().state;
        s->wait = WaitKind::ScaledSeconds;
        s->wakeAt = detail::ScaledNow() + seconds;
        s->current = h;
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState* s = h.promise().state;
        s->wait = WaitKind::RealSeconds;
        s->wakeAt = detail::RealNow() + seconds;
        s->current = h;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState* s = h.promise().state;
        s->wait = WaitKind::NextFrame;
        s->armedFrame = detail::FrameNow();
        s->current = h;
    }
    void await_resume() const noexcept {}
};

// Resumes right after the next physics tick.
struct WaitPhysicsTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState* s = h.promise().state;
        s->wait = WaitKind::PhysicsTick;
        s->current = h;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        RoutineState* s = h.promise().state;
        s->wait = WaitKind::Until;
        s->until = std::move(predicate);
        s->current = h;
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) {
        RoutineState* s = h.promise().state;
        s->wait = WaitKind::Until;
        s->until = [p = std::move(predicate)] { return !p(); };
        s->current = h;
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine so it can be stopped; stale ids are ignored.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace ps
