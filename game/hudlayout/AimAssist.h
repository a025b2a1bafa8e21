#pragma once
// Aim assist for the touch sticks: while the crosshair (the main camera's forward line) lies on
// an enemy, the look stick turns the view `slowDown` times as fast, so a thumb sweeping past a
// target lingers on it. Off unless the player turns it on; made by the HUD layout hook in every
// level.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class VariableJoystickShoot;

class AimAssist : public Behaviour {
public:
    static void Describe(TypeBuilder<AimAssist>& b);

    float slowDown = 0.55f;
    float range = 150; // metres along the crosshair
    std::vector<std::string> enemyTags = {"Enemy1", "Enemy2", "BigBoss"};

    void Tick() override;
    bool onTarget() const { return onTarget_; }

private:
    bool IsEnemy(SceneObject* o) const;
    Ref<VariableJoystickShoot> look_;
    Ref<SceneObject> camera_;
    bool onTarget_ = false;
};

} // namespace ps::game
