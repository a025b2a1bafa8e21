#pragma once
// A component with game logic: frame, late and physics ticks, first activation, collision and
// trigger callbacks, owned routines, delayed calls and named messages.
// Only the ticks a class overrides are called: a behaviour with no Tick costs nothing per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace ps {

struct Collision; // physics: the other body, contact points
class Collider;

namespace detail {
struct RoutineEntry;     // a started routine (World)
struct DelayedCallEntry; // a pending CallLater (World)
} // namespace detail

enum TickMask : uint8_t {
    kTickFrame = 1,
    kTickLate = 2,
    kTickPhysics = 4,
    kFirstActivate = 8,
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Called once before the behaviour's first tick, when every object of its scene exists.
    virtual void OnFirstActivate() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void PhysicsTick() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    // The class's named-message handlers (see PS_MESSAGES); none by default.
    virtual const MessageTable* Messages() const { return nullptr; }
    // Calls this behaviour's handler for `name`; false when it has none or is being destroyed.
    bool Receive(std::string_view name, const MsgArg& arg = {});

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls the no-argument handler `name` after `delay` scaled seconds (and then every `repeat`
    // seconds when repeat > 0). Survives disabling, ends with the behaviour.
    void CallLater(std::string name, float delay, float repeat = 0);
    void CancelCallLater(std::string_view name = {}); // empty name: every pending call
    bool IsCallLaterPending(std::string_view name = {}) const;

    bool firstActivated() const { return firstActivated_; }
    uint8_t tickMask() const { return tickMask_; }
    // Set once by the factories that make components (AddComponent, the type registry).
    void SetTickMask(uint8_t mask) { tickMask_ = mask; }

    template <class T>
    static constexpr uint8_t TickMaskOf() {
        uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::Tick), void (Behaviour::*)()>) m |= kTickFrame;
        if constexpr (!std::is_same_v<decltype(&T::LateTick), void (Behaviour::*)()>) m |= kTickLate;
        if constexpr (!std::is_same_v<decltype(&T::PhysicsTick), void (Behaviour::*)()>) m |= kTickPhysics;
        if constexpr (!std::is_same_v<decltype(&T::OnFirstActivate), void (Behaviour::*)()>) m |= kFirstActivate;
        return m;
    }

protected:
    Behaviour();

private:
    friend class World;
    friend class SceneObject;
    uint8_t tickMask_ = kTickFrame | kTickLate | kTickPhysics | kFirstActivate;
    bool firstActivated_ = false;
    int tickSlot_[3] = {-1, -1, -1};
    // What the world schedules for this behaviour, so that stopping it touches only its own.
    std::vector<detail::RoutineEntry*> routines_;
    std::vector<detail::DelayedCallEntry*> delayedCalls_;
};

} // namespace ps
