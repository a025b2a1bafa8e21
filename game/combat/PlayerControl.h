#pragma once
// A plain keyboard walker for a character mover: the "Vertical" and "Horizontal" axes move it
// along its own forward and right, left shift speeds up the frame it goes down, and a ray cast
// down ahead of it keeps it at the ground's height. Independent of the stick-driven player.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/CharacterMover.h"

namespace ps::game {

class PlayerControl : public Behaviour {
public:
    static void Describe(TypeBuilder<PlayerControl>& b);

    float walk = 1;
    float run = 1.5f;
    float speed = 10;
    Vec3 dir{0, 0, 0};
    Vec3 dirY{0, 0, 0};
    Vec3 rayOrigin{0, 0, 0};
    Ref<CharacterMover> controller;

    void OnFirstActivate() override;
    void Tick() override;
};

} // namespace ps::game
