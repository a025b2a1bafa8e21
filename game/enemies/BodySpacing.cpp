#include "game/enemies/BodySpacing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "game/enemies/EnemyCommon.h"

namespace ps::game::enemy {

namespace {
constexpr float kSameFloor = 2; // bodies further apart in height stand on different floors

std::vector<Body*>& Bodies() {
    static std::vector<Body*> all; // in the order they joined
    return all;
}
uint64_t nextOrder = 0;
} // namespace

void Body::Join(const World& world, const Transform& body, float radius, bool givesWay) {
    Leave();
    world_ = &world;
    body_ = &body;
    radius_ = radius;
    givesWay_ = givesWay;
    order_ = ++nextOrder;
    Bodies().push_back(this);
}

void Body::Leave() {
    if (!body_) return;
    auto& all = Bodies();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    body_ = nullptr;
    world_ = nullptr;
}

const Body* Body::Deeper(const Vec3& from, const Vec3& to) const {
    const Body* in = nullptr;
    float nearest = 0;
    for (const Body* o : Bodies()) {
        if (o == this || o->world_ != world_) continue;
        const Vec3 q = o->body_->position();
        if (std::abs(q.y - from.y) > kSameFloor) continue;
        const float then = FlatDistance(to, q);
        // Only a step that goes deeper in counts: one that leads out of an overlap is let be.
        if (then < radius_ + o->radius_ && then < FlatDistance(from, q) && (!in || then < nearest)) {
            in = o;
            nearest = then;
        }
    }
    return in;
}

bool Body::Steer(Vec3& dir, float length) {
    if (!body_ || length <= 0) return true;
    constexpr int kStraightToForget = 10; // steps straight on before the side of a detour is forgotten
    const Vec3 p = body_->position();
    const Body* in = Deeper(p, p + dir * length);
    if (!in) {
        if (side_ != 0 && ++straight_ >= kStraightToForget) side_ = 0;
        return true;
    }
    straight_ = 0;
    // A detour keeps to one side (away from the first body in the way) until the body walks
    // straight on again: turning to whichever side is freer each frame would leave it rocking in
    // the notch between two others.
    Vec3 left(-dir.z, 0, dir.x);
    if (side_ == 0) side_ = glm::dot(left, FlatDirection(in->body_->position(), p)) >= 0 ? 1 : -1;
    for (int round = 0; round < 2; ++round, side_ = -side_)
        for (float deg = 30; deg <= 150; deg += 30) {
            const float a = glm::radians(deg);
            const Vec3 d = dir * std::cos(a) + left * (float(side_) * std::sin(a));
            if (!Deeper(p, p + d * length)) {
                dir = d;
                return true;
            }
        }
    return false;
}

Vec3 Body::Clearance(float most) const {
    if (!body_ || !givesWay_) return Vec3(0);
    const Vec3 p = body_->position();
    Vec3 out(0);
    for (const Body* o : Bodies()) {
        if (o == this || o->world_ != world_) continue;
        const Vec3 q = o->body_->position();
        if (std::abs(q.y - p.y) > kSameFloor) continue;
        const float gap = radius_ + o->radius_, d = FlatDistance(p, q);
        if (d >= gap) continue;
        Vec3 away = FlatDirection(q, p);
        if (glm::dot(away, away) == 0) {
            if (order_ < o->order_) continue; // the later one moves off the spot
            away = Vec3(1, 0, 0);
        }
        out += away * ((gap - d) * (o->givesWay_ ? 0.5f : 1.f));
    }
    const float l = glm::length(out);
    return l > most ? out * (most / l) : out;
}

} // namespace ps::game::enemy
