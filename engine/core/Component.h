#pragma once
// A part of a scene object. Lifecycle, called by the world:
//   OnCreate      once, when the object is first active in the hierarchy (siblings may not be
//                 created yet: look them up in OnFirstActivate)
//   OnActivate    each time the component becomes active and enabled
//   OnDeactivate  each time it stops being active (disabled, object deactivated, destroyed)
//   OnDestroy     once, at the end of the frame in which it (or its object) was destroyed
#include <string>

#include "engine/core/Handle.h"

namespace ps {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* owner() const { return owner_; }
    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return active_; }

    // The name the type is registered under in scene files ("" when not registered).
    const std::string& typeName() const { return typeName_; }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

    // A Behaviour (receives ticks, messages and physics events).
    bool isBehaviour() const { return isBehaviour_; }

protected:
    Component() = default;

private:
    friend class World;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool destroyed_ = false;
    bool isBehaviour_ = false;
};

} // namespace ps
