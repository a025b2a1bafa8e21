#pragma once
// An engine service stepped by the world's frame loop (physics, animation, audio, tweens, UI
// events, rendering). Systems are owned by the world and called in ascending `order`.
#include <string>

namespace ps {

class World;

class System {
public:
    virtual ~System() = default;
    virtual int order() const { return 0; }
    virtual void EarlyUpdate() {}                 // before anything else in a frame (input)
    virtual void FixedUpdate(float /*dt*/) {}      // each physics tick, after behaviours' PhysicsTick
    virtual void Update() {}                      // after behaviours' Tick and routines
    virtual void LateUpdate() {}                  // after behaviours' LateTick
    virtual void EndFrame() {}                    // after deferred destruction
    virtual void OnSceneUnloading() {}            // before the objects of a scene are destroyed
    virtual void OnSceneLoaded(const std::string& /*name*/) {} // after a scene's objects exist and are created

protected:
    World* world_ = nullptr;

private:
    friend class World;
};

} // namespace ps
