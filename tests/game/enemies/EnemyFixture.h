#pragma once
// The player's world with the enemies registered, a navigation mesh over the floor, a pool of the
// enemy effects and figures, a camera on the player, and helpers that make an enemy from its
// template, wall pieces on the level-geometry layer and step whole seconds of play.
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "game/combat/CombatLayers.h"
#include "game/enemies/EnemyTypes.h"
#include "game/state/Static.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {

class EnemyFixture : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp(); // the enemies' types too
        nav = world.AddSystem<NavMesh>();
        Random::Seed(7);
        clockScope_ = std::make_unique<ScopedClock>(clock);
    }
    void TearDown() override {
        clockScope_.reset();
        PoolFixture::TearDown();
    }

    // The player, a camera that looks along +z from his eyes, the mesh, and the pool.
    void BuildLevel(std::vector<ObjectPoolItem> items = DefaultPool()) {
        Build();
        camera->AddComponent<Camera>();
        // The fixture's floor is 400 units across: coarse cells keep the bake quick.
        NavMeshSettings settings = nav->settings();
        settings.cellSize = 1;
        settings.cellHeight = 0.25f;
        nav->SetSettings(settings);
        nav->Bake();
        MakePool(std::move(items));
    }
    static std::vector<ObjectPoolItem> DefaultPool() {
        return {Item("BulletEnemy", 20), Item("Blood", 4), Item("TextEffect", 4), Item("Explosion", 2),
                Item("BossPumpkin", 3), Item("Enemy1", 2), Item("Enemy3", 2)};
    }

    // A piece of level geometry (sight lines and bites stop at it).
    SceneObject* Wall(const Vec3& at, const Vec3& size) {
        SceneObject* o = world.CreateObject("Wall");
        o->SetLayer(kTerrainLayer);
        o->SetTag("Terrain");
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    // An enemy from its template, standing at `at` and facing `yaw` degrees.
    template <class T>
    T* Make(const char* resource, const Vec3& at, float yaw = 180) {
        SceneObject* o = Resources::Instantiate(resource);
        EXPECT_NE(o, nullptr) << resource;
        if (!o) return nullptr;
        o->transform().SetPositionAndRotation(at, Euler(0, yaw, 0));
        if (NavAgent* a = o->GetComponent<NavAgent>()) a->Warp(at);
        Tick();
        return o->GetComponent<T>();
    }

    void Seconds(float s) { Tick(int(s / 0.02f + 0.5f)); }
    // Moves the wall clock and runs one frame, as a long stall does.
    void Stall(double s) {
        clock.Advance(s);
        Tick();
    }
    // Steps with the wall clock keeping pace with play.
    void Play(float s) {
        for (int i = 0, n = int(s / 0.02f + 0.5f); i < n; ++i) {
            clock.Advance(0.02);
            Tick();
        }
    }
    int PlayerHP() const { return controller->hp; }

    NavMesh* nav = nullptr;
    ManualClock clock{1767225600.25};

private:
    std::unique_ptr<ScopedClock> clockScope_;
};

} // namespace ps::game::test
