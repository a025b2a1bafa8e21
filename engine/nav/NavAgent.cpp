/*
 * Keeps what callers ask of an agent in an AgentState and hands it to the world's NavMesh, whose
 * crowd does the walking. The state's index ties the two together: it is the agent's slot in the
 * crowd, or -1 while it has none. Requests made before the agent has a slot are remembered and
 * sent when it gets one. Status, distance and velocity are read back from that state and the live
 * crowd.
 */
#include "engine/nav/NavAgent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavInternal.h"

namespace ps {

using nav::AgentState;

namespace {

NavMesh* MeshOf(const NavAgent& a) { return a.owner() ? a.world().GetSystem<NavMesh>() : nullptr; }

// Null in each case where there is no slot to ask about, so the getters below need only one test.
const dtCrowdAgent* CrowdAgent(const NavAgent& a, const AgentState* st) {
    NavMesh* m = MeshOf(a);
    if (!m || !st || st->index < 0 || !m->impl().crowd) return nullptr;
    return m->impl().crowd->getAgent(st->index);
}

} // namespace

NavAgent::~NavAgent() { delete state_; }

void NavAgent::OnActivate() {
    // SetDestination or Warp may have made the state before activation; replacing it would lose
    // the destination.
    if (!state_) state_ = new AgentState;
    if (NavMesh* m = MeshOf(*this)) {
        m->Register(this);
        return;
    }
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("NavAgent on " + owner()->name() + " but the world has no NavMesh system: it does nothing");
    }
}

void NavAgent::OnDeactivate() {
    if (!state_ || !state_->registered) return;
    if (NavMesh* m = MeshOf(*this)) m->Unregister(this);
}

// The destination is stored before the checks, so after a false for want of a slot AddToCrowd
// still requests it once the agent joins the crowd.
bool NavAgent::SetDestination(const Vec3& target) {
    if (!state_) state_ = new AgentState;
    state_->destination = target;
    state_->hasDestination = true;
    state_->arrived = false;
    NavMesh* m = MeshOf(*this);
    if (!m || state_->index < 0) return false;
    return m->impl().Request(*this);
}

Vec3 NavAgent::destination() const {
    return state_ && state_->hasDestination ? state_->destination : owner()->transform().position();
}

// Pushes changed fields to the crowd at once, where they would otherwise wait for the next
// NavMesh::Update.
void NavAgent::ApplyNow() {
    if (NavMesh* m = MeshOf(*this); m && state_ && state_->index >= 0) m->impl().Apply(*this);
}

void NavAgent::ResetPath() {
    if (!state_) return;
    state_->hasDestination = false;
    state_->arrived = false;
    state_->status = NavPathStatus::Invalid;
    NavMesh* m = MeshOf(*this);
    if (m && state_->index >= 0 && m->impl().crowd) m->impl().crowd->resetMoveTarget(state_->index);
}

bool NavAgent::Warp(const Vec3& position) {
    if (!state_) state_ = new AgentState;
    state_->hasDestination = false;
    state_->arrived = false;
    NavMesh* m = MeshOf(*this);
    // AddToCrowd reads the feet back from the transform, so the object has to move first. The
    // destination is cleared above because joining the crowd would request it again.
    owner()->transform().SetPosition(position + Vec3(0, baseOffset, 0));
    // An unregistered agent has still moved its object; it joins the crowd from there when
    // activated.
    if (!m || !state_->registered) return false;
    m->impl().RemoveFromCrowd(*this);
    return m->impl().AddToCrowd(*this);
}

bool NavAgent::isOnNavMesh() const { return state_ && state_->index >= 0; }

bool NavAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgent(*this, state_);
    if (!ag) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Stays true after arrival, which keeps both the destination and the status.
bool NavAgent::hasPath() const {
    return isOnNavMesh() && state_->hasDestination && state_->status != NavPathStatus::Invalid && !pathPending();
}

NavPathStatus NavAgent::pathStatus() const { return state_ ? state_->status : NavPathStatus::Invalid; }

float NavAgent::remainingDistance() const {
    NavMesh* m = MeshOf(*this);
    return m ? m->impl().Remaining(*this) : 0;
}

Vec3 NavAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgent(*this, state_);
    return ag ? nav::FromDt(ag->vel) : Vec3(0);
}

Vec3 NavAgent::desiredVelocity() const {
    // dvel is the velocity the path asks for, before avoidance and the acceleration limit shape
    // vel.
    const dtCrowdAgent* ag = CrowdAgent(*this, state_);
    return ag ? nav::FromDt(ag->dvel) : Vec3(0);
}

void NavAgent::Describe(TypeBuilder<NavAgent>& b) {
    b.Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        .Field("baseOffset", &NavAgent::baseOffset)
        .Field("updatePosition", &NavAgent::updatePosition)
        .Field("updateRotation", &NavAgent::updateRotation)
        .Field("avoidOthers", &NavAgent::avoidOthers)
        .Field("autoBraking", &NavAgent::autoBraking)
        .Field("isStopped", &NavAgent::isStopped);
}

} // namespace ps
