/*
 * Gives the player tests a fresh world for each test. SetUp resets the process-wide state, opens a
 * save store in memory and adds the systems; a test then calls Build when it needs the floor, HUD,
 * player and camera, and moves time with Tick. The pointers filled by Build stay null until then
 * and belong to the world. Derived fixtures must call this SetUp before Build, since Build creates
 * components that those systems serve.
 */
#pragma once
// A player on a large floor with its camera, the HUD it looks up and a move stick whose input
// the test sets directly; physics, UI, audio (the null device) and animation systems; game state
// back at its start values and English texts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"
#include "game/combat/CNController.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/WeaponManager.h"
#include "game/state/Static.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/combat/PhysicsSetup.h"

namespace ps::game::test {

// A move stick whose input the test sets.
class TestStick : public Joystick {
public:
    // Writes the protected input directly, so no touch or pointer events are needed to move the
    // player.
    void Set(const Vec2& v) { input_ = v; }
};

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::SetSize(1280, 720);
        // The store lives in memory, so tests neither read nor leave a save file.
        store_ = SaveStore::Open(":memory:");
        SaveStore::SetCurrent(store_.get());
        GameSession::Reset();
        world.MakeCurrent();
        InstallUiSystems(world);
        AddPhysics(world);
        audio = world.AddSystem<AudioSystem>();
        world.AddSystem<AnimationSystem>();
    }
    void TearDown() override {
        // The world is a member and is destroyed only after TearDown, so the session lets go of
        // its object references while those objects still exist.
        GameSession::Reset();
        // The current store is a bare pointer to store_, which is destroyed with the fixture;
        // clearing it keeps it from dangling into the next test.
        SaveStore::SetCurrent(nullptr);
        Input::Reset();
    }

    SceneObject* MakeLabel(SceneObject* parent, const char* name) {
        SceneObject* o = world.CreateObject(name, parent);
        o->AddComponent<LayoutRect>();
        o->AddComponent<ps::Text>();
        return o;
    }

    // Everything is made in one batch, so the controller's creation finds the whole HUD.
    void Build() {
        // The batch has to stay open until the camera exists; creating the player outside it could
        // start the controller before its labels are there.
        world.BeginBatch();
        SceneObject* floor = world.CreateObject("Floor");
        floor->SetTag("Terrain");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {400, 1, 400};

        SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<LayoutRect>();
        canvas->AddComponent<Canvas>();
        SceneObject* panel = world.CreateObject("Panel", canvas);
        auto* pr = panel->AddComponent<LayoutRect>();
        // Anchors from 0 to 1 with no extra size stretch the panel over its whole parent.
        pr->anchorMin = {0, 0};
        pr->anchorMax = {1, 1};
        pr->sizeDelta = {0, 0};
        SceneObject* info = world.CreateObject("Info", panel); // labels may sit deeper
        info->AddComponent<LayoutRect>();
        MakeLabel(info, "TextLevel");
        MakeLabel(info, "TextScore");
        MakeLabel(panel, "TextEnemy");
        MakeLabel(panel, "TextToast")->SetActive(false);
        SceneObject* bar = world.CreateObject("ImageHP", panel);
        bar->AddComponent<LayoutRect>();
        bar->AddComponent<Image>();
        fill = world.CreateObject("Fill", bar);
        fill->AddComponent<LayoutRect>();
        fill->AddComponent<Image>();
        MakeLabel(bar, "TextHP");
        MakeLabel(panel, "TextAmmo");
        SceneObject* cross = world.CreateObject("CrossHair", panel);
        cross->AddComponent<LayoutRect>();
        crosshair = cross->AddComponent<Image>();
        SceneObject* arm = world.CreateObject("Up", cross); // one of the crosshair's arms, a little see-through
        arm->AddComponent<LayoutRect>();
        crosshairArm = arm->AddComponent<Image>();
        crosshairArm->color = {1, 1, 1, 0.9f};
        SceneObject* move = world.CreateObject("Move", panel);
        move->SetTag("Move");
        move->AddComponent<LayoutRect>();
        stick = move->AddComponent<TestStick>();

        player = world.CreateObject("Player");
        player->SetTag("Player");
        // Half the capsule's height of 2.5, so the player starts with its feet on the floor
        // instead of falling or being pushed out.
        player->transform().SetPosition({0, 1.25f, 0});
        body = player->AddComponent<RigidBody>();
        body->mass = 70;
        auto* capsule = player->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 2.5f;
        capsule->friction = 0;
        player->AddComponent<AudioSource>();
        controller = player->AddComponent<CNController>();
        controller->painSound = LoadAudioClip("Sounds/Hurt");
        controller->die = LoadAudioClip("Sounds/Lost");
        camera = world.CreateObject("MainCamera", player);
        camera->SetTag("MainCamera");
        // Together with the player's 1.25 this puts the eye at y = 1.7, the height the combat
        // tests use for their targets.
        camera->transform().SetLocalPosition({0, 0.45f, 0});
        world.EndBatch();
        // One frame runs before Build returns, so tests start from a world that has already been
        // stepped once.
        world.Frame(0.02f);
    }

    // One physics tick per frame.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }
    // A missing label gives a text that no expectation matches, so the check fails with a message
    // instead of crashing on a null reference.
    std::string Label(const Ref<ps::Text>& t) const { return t ? t->text : "<none>"; }
    int Played(const std::string& fragment) {
        int n = 0;
        // The cast is unchecked and holds only while the audio system runs on the null device.
        for (const PlayedSound& p : static_cast<NullAudioDevice&>(audio->device()).played())
            if (p.clip.find(fragment) != std::string::npos) ++n;
        return n;
    }

    World world;
    AudioSystem* audio = nullptr;
    SceneObject* player = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* fill = nullptr;
    RigidBody* body = nullptr;
    CNController* controller = nullptr;
    TestStick* stick = nullptr;
    Image* crosshair = nullptr;
    Image* crosshairArm = nullptr;

private:
    // Owns the store that SaveStore's current pointer refers to during the test.
    std::unique_ptr<SaveStore> store_;
};

} // namespace ps::game::test
