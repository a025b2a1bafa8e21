#pragma once
// An agent that walks its object over the navigation mesh. Each frame (after behaviours' Tick)
// the crowd moves it toward its destination, around walls and other agents, and the agent writes
// its object's position (feet on the mesh, raised by baseOffset) and turns it to face its motion.
// Moving the object by other means is followed: small moves slide along the mesh, large ones
// warp the agent there.
//
// The public fields may be changed at any time; they take effect on the next frame.
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

namespace nav {
struct AgentState;
struct Internals;
} // namespace nav

enum class NavPathStatus { Complete, Partial, Invalid };

class NavAgent : public Component {
public:
    static void Describe(TypeBuilder<NavAgent>& b);

    float speed = 3.5f;        // units per second
    float angularSpeed = 120;  // degrees per second
    float acceleration = 8;    // units per second squared
    float stoppingDistance = 0;
    float radius = 0.5f;       // for avoiding other agents
    float height = 2;
    float baseOffset = 0;      // the object's origin above the mesh
    bool updatePosition = true;
    bool updateRotation = true;
    bool avoidOthers = true;
    bool autoBraking = true;   // slows down in time to stop at the destination
    bool isStopped = false;    // halts (decelerating) and keeps the destination; false resumes

    // Sends the agent toward the reachable point nearest `target`. False when no mesh is near
    // the target, or the agent is not on the mesh.
    bool SetDestination(const Vec3& target);
    Vec3 destination() const;
    void Stop() { isStopped = true; ApplyNow(); }
    void Resume() { isStopped = false; ApplyNow(); }
    // Forgets the destination and stops.
    void ResetPath();
    // Places the agent (and its object) at the mesh point nearest `position`; clears the path.
    bool Warp(const Vec3& position);

    bool isOnNavMesh() const;
    bool pathPending() const;
    bool hasPath() const;
    NavPathStatus pathStatus() const;
    // Along the path to the end of what is reachable; 0 without a path.
    float remainingDistance() const;
    Vec3 velocity() const;
    Vec3 desiredVelocity() const;

    ~NavAgent() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct nav::Internals;
    void ApplyNow();
    nav::AgentState* state_ = nullptr;
};

} // namespace ps
