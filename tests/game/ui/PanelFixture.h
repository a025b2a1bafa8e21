#pragma once
// A running game for panels and the scene flow: the engine's content, tween and UI systems, the real
// assets, an in-memory store, a FakeHost as the host shell and the first scene's host receiver.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiTypes.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/HostTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/state/GameSession.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTypes.h"

namespace ps::game::test {

class PanelFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        static bool registered = [] {
            RegisterAudioTypes();
            RegisterRenderTypes();
            ps::RegisterUiTypes();
            RegisterHostTypes();
            game::RegisterUiTypes();
            game::RegisterMenuTypes(); // the menu and end-of-level panels
            return true;
        }();
        (void)registered;
        Paths::SetAssets(PS_ASSETS_DIR);
        SceneLoader::ResetForTests();
        Resources::ClearCache();
        Screen::SetSize(1280, 720);
        world.MakeCurrent();
        world.AddSystem<ContentSystem>();
        InstallUiSystems(world);
        store = SaveStore::Open(":memory:");
        SaveStore::SetCurrent(store.get());
        GameSession::Reset();
        HostBridge::SetCurrent(&host);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        Log::SetQuiet(false);
        HostBridge::SetCurrent(nullptr);
        GameSession::Reset();
        SaveStore::SetCurrent(nullptr);
    }

    // A scene with only the host receiver, so that panels' requests are sent and answered.
    ClientIdeMessage* StartReceiver() {
        Json scene = {{"objects", Json::array({{{"name", "ClientIdeMessage"},
                                                {"components", Json::array({{{"type", "ClientIdeMessage"}}})}}})}};
        EXPECT_TRUE(SceneLoader::LoadNow("test", -1, scene));
        Step(kFrame);
        return ClientIdeMessage::Instance.Get();
    }

    // Steps whole frames for `seconds` of real time (game time follows the time scale).
    void Step(float seconds) {
        const int frames = std::max(1, int(seconds / kFrame + 0.5f));
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }

    static std::string ChannelJson(int safeSize, bool showExit = true, const std::string& channel = "vivo",
                                   bool showAdIcon = true) {
        Json j = {{"channelName", channel}, {"mail", "a@b.c"}, {"moreGames", true}, {"ysclBtn", true},
                  {"showMail", true}, {"showAdIcon", showAdIcon}, {"showExit", showExit}, {"showLogout", true},
                  {"platform", "Android"}, {"showSideCard", true}, {"safeSize", safeSize}, {"entrance", ""},
                  {"SCIauthor", ""}, {"SCInumber", ""}, {"AGE", 0}};
        return j.dump();
    }
    void AnswerChannel(int safeSize, bool showExit = true) { host.Answer("callChannel", ChannelJson(safeSize, showExit)); }

    UIManager& ui() { return UIManager::Instance(); }

    World world;
    FakeHost host;
    std::unique_ptr<SaveStore> store;
    LogCapture log;
};

} // namespace ps::game::test
