/*
 * Takes damage messages, shows each amount as a floating number and tips a figure over when its
 * health runs out. The damage handler only changes state; Tick turns that state into a target
 * angle, moves the tilt toward it and stands the dummy up again with full health.
 */
#include "game/combat/TrainingDummy.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"
#include "game/combat/TextEffect.h"

namespace ps::game {

namespace {
constexpr float kFallSpeed = 260;   // degrees per second toward the floor
constexpr float kRiseSpeed = 120;   // degrees per second back up
constexpr float kWobbleDecay = 40;  // degrees per second the wobble settles by
constexpr float kNumberSeconds = 1.0f;
} // namespace

void TrainingDummy::Describe(TypeBuilder<TrainingDummy>& b) {
    b.Field("health", &TrainingDummy::health)
        .Field("standUpTime", &TrainingDummy::standUpTime)
        .Field("figure", &TrainingDummy::figure);
}

void TrainingDummy::DeclareMessages(MessageTable& t) { t.On(CombatMessages::damage, &TrainingDummy::damage); }

void TrainingDummy::OnFirstActivate() {
    if (!figure) figure = owner()->Find("Figure");
    // Keeps a fresh dummy standing with at least one point to lose.
    if (health < 1) health = 1;
    hp = health;
}

void TrainingDummy::damage(int amount) {
    if (amount <= 0) return;
    // Hits on a fallen dummy still add to the total and show a number, but cost no health and do
    // not count as another fall.
    taken += amount;
    ShowNumber(amount);
    if (down) return;
    hp -= amount;
    wobble_ = std::min(wobble_ + kWobblePerHit, 3 * kWobblePerHit);
    if (hp <= 0) {
        down = true;
        ++falls;
        downFor_ = 0;
    }
}

void TrainingDummy::ShowNumber(int amount) {
    SceneObject* o = ObjectPooler::Take("TextEffect");
    auto* text = o ? o->GetComponent<TextEffect>() : nullptr;
    if (!text) return;
    text->pos3D = transform().position();
    text->SetText("-" + std::to_string(amount));
    text->timeShowText = kNumberSeconds;
    // Activated last, because the text's activation derives its rise speed from timeShowText and
    // places itself at pos3D.
    o->SetActive(true);
}

void TrainingDummy::Tick() {
    const float dt = Time::DeltaTime();
    wobble_ = std::max(0.f, wobble_ - kWobbleDecay * dt);
    float target = wobble_;
    if (down) {
        target = kDownAngle;
        downFor_ += dt;
        // Time is counted from the fall itself, so standUpTime includes the time spent tipping
        // over.
        if (downFor_ >= standUpTime) {
            down = false;
            hp = health;
            wobble_ = 0;
            target = 0;
        }
    }
    // A wobble tilts at 4 * 260 = 1040 degrees per second, a fall at 260, and both return at 120.
    // The min and max stop the tilt at the target instead of overshooting.
    if (tilt_ < target) tilt_ = std::min(target, tilt_ + (down ? kFallSpeed : 4 * kFallSpeed) * dt);
    else tilt_ = std::max(target, tilt_ - kRiseSpeed * dt);
    if (SceneObject* f = figure.Get()) f->transform().SetLocalRotation(glm::angleAxis(glm::radians(tilt_), Vec3(1, 0, 0)));
}

} // namespace ps::game
