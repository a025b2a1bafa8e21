#pragma once
// A floor with walls, baked into a navigation mesh, and agents standing on it.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace ps::test {

constexpr float kFrame = 1 / 60.0f;

struct NavScene {
    World world;
    PhysicsWorld* physics = world.AddSystem<PhysicsWorld>();
    NavMesh* nav = world.AddSystem<NavMesh>();

    SceneObject* Box(const std::string& name, const Vec3& center, const Vec3& size) {
        SceneObject* o = world.CreateObject(name);
        o->transform().SetPosition(center);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // A square floor, top at height 0.
    void Floor(float half) { Box("Floor", Vec3(0, -0.5f, 0), Vec3(2 * half, 1, 2 * half)); }

    NavAgent* Agent(const std::string& name, const Vec3& feet) {
        SceneObject* o = world.CreateObject(name);
        o->transform().SetPosition(feet);
        return o->AddComponent<NavAgent>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Steps until the agent is within `near` of `target` (sideways) or time runs out; the number
    // of frames taken, or -1.
    int WalkTo(NavAgent* a, const Vec3& target, float near, int limit) {
        for (int i = 0; i < limit; ++i) {
            world.Frame(kFrame);
            const Vec3 p = a->transform().position();
            if (glm::length(Vec2(p.x - target.x, p.z - target.z)) < near) return i + 1;
        }
        return -1;
    }
};

} // namespace ps::test
