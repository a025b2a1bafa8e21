#pragma once
// The panel fixture with the menu types, a hand-moved wall clock and helpers for the menu screens.
#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuTypes.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "tests/game/ui/PanelFixture.h"

namespace ps::game::test {

class MenuFixture : public PanelFixture {
protected:
    static constexpr double kStart = 1767225600.0; // 2026-01-01 00:00 UTC

    void SetUp() override {
        PanelFixture::SetUp(); // registers the menu types with the UI's
        Clock::SetCurrent(&clock);
        ASSERT_NE(StartReceiver(), nullptr);
        host.ClearSent();
    }
    void TearDown() override {
        Clock::SetCurrent(nullptr);
        PanelFixture::TearDown();
    }

    // Loads a scene of the game and runs its first activation.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(SceneLoader::LoadScene(scene));
        world.Frame(kFrame);
        ASSERT_EQ(world.sceneName(), scene);
        world.Frame(kFrame);
    }
    // A bare level scene named `name` with the host receiver (and whatever the test adds).
    void EnterBareLevel(const std::string& name) {
        Json scene = {{"objects", Json::array({{{"name", "ClientIdeMessage"},
                                                {"components", Json::array({{{"type", "ClientIdeMessage"}}})}}})}};
        ASSERT_TRUE(SceneLoader::LoadNow(name, -1, scene));
        Step(kFrame);
    }
    void Tap(const std::string& path) {
        SceneObject* o = world.FindPath(path);
        ASSERT_NE(o, nullptr) << path;
        Button* b = o->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Press();
    }
    bool Active(const std::string& path) {
        SceneObject* o = world.FindPath(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        SceneObject* o = world.FindPath(path);
        Text* t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
    BrawnManager& wallet() { return BrawnManager::Instance(); }

    ManualClock clock{kStart, 0};
};

} // namespace ps::game::test
