#pragma once
// What an enemy's behaviour class is declared with: the behaviour base and its message table, the
// references to its own components and the player, its sounds, and the shared enemy helpers.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/enemies/BodySpacing.h"
#include "game/enemies/EnemyCommon.h"

namespace ps {
class Animation;
class CapsuleCollider;
class NavAgent;
class RigidBody;
class SphereCollider;
} // namespace ps
