#pragma once
// A fresh world with the first scene's receiver, a FakeHost as the bridge and the real assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/UiSetup.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/HostTypes.h"
#include "game/input/GameInputTypes.h"
#include "engine/audio/AudioTypes.h"
#include "game/state/GameSession.h"
#include "game/ui/UiTypes.h"

namespace ps::game::testing {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The first scene also carries the language setting, the audio manager and the touch input.
        ps::RegisterAudioTypes();
        ps::game::RegisterUiTypes();
        ps::game::RegisterGameInputTypes();
        RegisterHostTypes();
        Paths::SetAssets(PS_ASSETS_DIR);
        SceneLoader::ResetForTests();
        GameSession::Reset(); // the first scene's language manager and audio manager come anew
        Resources::ClearCache();
        Screen::SetSize(1280, 720);
        // The first scene's canvases (consent screens, privacy details) draw through the UI systems.
        InstallUiSystems(world);
        // Each test starts with no consent given.
        store = SaveStore::Open(":memory:");
        SaveStore::SetCurrent(store.get());
        HostBridge::SetCurrent(&host);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        HostBridge::SetCurrent(nullptr);
        GameSession::Reset();
        SaveStore::SetCurrent(nullptr);
    }

    // Loads the first scene, whose object carries the receiver.
    ClientIdeMessage* StartReceiver() {
        EXPECT_TRUE(SceneLoader::LoadScene("QPrivacyPolicy"));
        world.Frame(1 / 60.f);
        ClientIdeMessage* r = ClientIdeMessage::Instance.Get();
        EXPECT_NE(r, nullptr);
        return r;
    }

    // A scene made in place: objects as JSON.
    void LoadSceneJson(const std::string& name, const Json& objects) {
        Json scene = {{"objects", objects}};
        ASSERT_TRUE(SceneLoader::LoadNow(name, -1, scene));
    }

    FakeHost host;
    World world;
    std::unique_ptr<SaveStore> store;
    LogCapture log;
};

} // namespace ps::game::testing
