/*
 * Builds a small world for a test and logs the physics callbacks its objects receive. PhysicsScene
 * owns the world and its PhysicsWorld; a test places objects with Box, Floor or Body and then
 * moves time on with Ticks. A Recorder added to an object turns its callbacks into a list of
 * events, which Sequence and Count read afterwards. Layer collision settings are shared through
 * static Physics calls, so the scene resets them when it is built and when it goes.
 */
#pragma once
// Small worlds for the physics tests: a world with physics, boxes and bodies placed in one line,
// and a behaviour that writes down every contact and trigger callback it gets.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace ps::test {

// Seconds per tick, so 50 ticks make one second.
constexpr float kTick = 0.02f;

struct Recorder : Behaviour {
    // The other object's name is copied, so it stays readable after that object is destroyed; the
    // contacts still hold collider pointers.
    struct Event {
        std::string what;  // "enter", "stay", "exit", "trigger-enter", ...
        std::string other; // the other collider's object
        std::vector<ContactPoint> contacts;
        Vec3 impulse{0};
        Vec3 relativeVelocity{0};
    };
    std::vector<Event> events;

    void Note(const char* what, const Collision& c) {
        events.push_back({what, c.gameObject ? c.gameObject->name() : "?", c.contacts, c.impulse, c.relativeVelocity});
    }
    void Note(const char* what, Collider* other) {
        // Trigger callbacks bring only a collider, so the contact list stays empty.
        events.push_back({what, other && other->owner() ? other->owner()->name() : "?", {}, {}, {}});
    }
    void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(Collider* o) override { Note("trigger-enter", o); }
    void OnTriggerStay(Collider* o) override { Note("trigger-stay", o); }
    void OnTriggerExit(Collider* o) override { Note("trigger-exit", o); }

    // The event kinds in order, with repeats of the same kind folded ("enter stay exit").
    std::string Sequence(const std::string& other = {}) const {
        std::string out, last;
        for (const Event& e : events) {
            if (!other.empty() && e.other != other) continue;
            // Runs are folded after filtering: enter A, enter B, stay A gives "enter stay" for A.
            // Without a filter, enters from two objects in a row also fold into one.
            if (e.what == last) continue;
            if (!out.empty()) out += ' ';
            out += e.what;
            last = e.what;
        }
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Event& e : events) n += e.what == what;
        return n;
    }
};

struct PhysicsScene {
    World world;
    // Must stay below world, since members are initialised in declaration order and this one uses
    // it.
    PhysicsWorld* physics = world.AddSystem<PhysicsWorld>();

    PhysicsScene() { Physics::ResetLayerCollisions(); }
    ~PhysicsScene() { Physics::ResetLayerCollisions(); }

    SceneObject* Box(const std::string& name, const Vec3& pos, const Vec3& size, int layer = 0) {
        SceneObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(pos);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // The box is 1 thick and centred half a unit below top: top 0 fills y from -1 to 0, and half
    // 20 gives a 40 by 40 floor.
    SceneObject* Floor(float top = 0, float half = 20) { return Box("Floor", Vec3(0, top - 0.5f, 0), Vec3(2 * half, 1, 2 * half)); }

    template <class Shape>
    SceneObject* Body(const std::string& name, const Vec3& pos, Shape** shape = nullptr) {
        SceneObject* o = world.CreateObject(name);
        o->transform().SetPosition(pos);
        Shape* s = o->AddComponent<Shape>();
        if (shape) *shape = s;
        o->AddComponent<RigidBody>();
        return o;
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kTick);
    }
};

} // namespace ps::test
