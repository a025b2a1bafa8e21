#pragma once
// The player's world with every type registered and a small object pool of the shipped templates,
// a probe that counts "damage", and a launcher that does what the weapons do with a projectile.
#include <vector>

#include "engine/anim/EffectSystem.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Resources.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"
#include "tests/game/combat/PlayTypes.h"
#include "tests/game/combat/PlayerFixture.h"

namespace ps::game::test {

// Counts the "damage" its object receives.
struct DamageProbe : Behaviour {
    std::vector<int> got;
    void damage(int d) { got.push_back(d); }
    int total() const {
        int t = 0;
        for (int d : got) t += d;
        return t;
    }
    static void DeclareMessages(MessageTable& t) { t.On(CombatMessages::damage, &DamageProbe::damage); }
    PS_MESSAGES(DamageProbe)
};

class PoolFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterPlayTypes();
        world.AddSystem<EffectSystem>();
    }

    // The player on its own layer, which the player's projectiles do not touch.
    void Build() {
        PlayerFixture::Build();
        player->SetLayer(kPlayerLayer);
    }

    // A pool of these items, filled now.
    ObjectPooler* MakePool(std::vector<ObjectPoolItem> items) {
        SceneObject* o = world.CreateObject("ObjectPooler");
        auto* pool = o->AddComponent<ObjectPooler>();
        pool->itemsToPool = std::move(items);
        pool->Fill();
        return pool;
    }
    static ObjectPoolItem Item(const char* key, int amount, bool grow = false) {
        return ObjectPoolItem{amount, std::string("Prefabs/Pool/") + key, grow};
    }

    // An object with a box collider, tagged, that counts its damage.
    DamageProbe* Target(const char* tag, const Vec3& at, const Vec3& size = {1, 2, 1}) {
        SceneObject* o = world.CreateObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o->AddComponent<DamageProbe>();
    }

    // What a weapon does: activate, place, zero the velocity and push for one physics tick.
    SceneObject* Launch(const char* key, const Vec3& at, const Vec3& force) {
        SceneObject* p = ObjectPooler::Take(key);
        if (!p) return nullptr;
        p->SetActive(true);
        p->transform().SetPositionAndRotation(at, Quat(1, 0, 0, 0));
        if (RigidBody* b = p->GetComponent<RigidBody>()) {
            b->SetVelocity(Vec3(0));
            b->AddForce(force);
        }
        return p;
    }
    int ActiveWithTag(const char* tag) {
        int n = 0;
        for (SceneObject* o : world.FindAllWithTag(tag)) n += o->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

} // namespace ps::game::test
