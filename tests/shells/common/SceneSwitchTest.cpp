// A behaviour that loads a scene finishes what it is doing before the load destroys it, whether
// it asks from a host message (delivered by the runtime, or straight between frames) or a tick.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "shells/common/GameRuntime.h"

using namespace ps;
using namespace ps::shell;

namespace {

struct Report {
    bool asked = false;
    bool aliveAfterAsking = false;
    bool finished = false;
};

// Loads scene "two" when the host says "goTwo" or when told to in its tick. After asking it only
// touches locals: if the load ran at once, `this` would be gone.
struct Switcher : Behaviour {
    Report* report = nullptr;
    bool loadInTick = false;
    void OnActivate() override {
        HostBridge::Current().On("goTwo", [this](const std::string&) { Go(); });
    }
    void OnDeactivate() override { HostBridge::Current().Off("goTwo"); }
    void Tick() override {
        if (loadInTick) Go();
    }
    void Go() {
        Report* r = report;
        Ref<SceneObject> self(owner());
        r->asked = SceneLoader::LoadScene("two");
        r->aliveAfterAsking = self && !self->isDestroyed();
        r->finished = true;
    }
};

enum class From { HostMessage, DeliveredBetweenFrames, Tick };

} // namespace

TEST(SceneSwitch, TheCallerOfALoadFinishesAliveAndTheSceneSwitchesAfter) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ps-scene-switch-test-" + std::to_string(::getpid()));
    const std::string save = (dir / "store.db").string();
    for (From from : {From::HostMessage, From::DeliveredBetweenFrames, From::Tick}) {
        const char* label = from == From::HostMessage ? "host message" : from == From::Tick ? "tick" : "between frames";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SceneLoader::ResetForTests();
        FakeHost host;
        Options o;
        o.headless = true;
        o.assets = SHELL_FIXTURES;
        o.scene = "one";
        o.savePath = save;
        GameRuntime game;
        std::string error;
        ASSERT_TRUE(game.Start(o, host, error)) << error;
        ASSERT_EQ(game.world().sceneName(), "one") << "the first scene loads at start-up";

        Report report;
        SceneObject* holder = game.world().CreateObject("Switcher");
        auto* s = holder->AddComponent<Switcher>();
        s->report = &report;
        Ref<SceneObject> held(holder);
        game.Step(1 / 60.f);

        switch (from) {
        case From::HostMessage: host.Post("goTwo", ""); break;
        case From::DeliveredBetweenFrames:
            host.Answer("goTwo", "");
            EXPECT_TRUE(report.finished) << label;
            EXPECT_EQ(game.world().sceneName(), "one") << label << ": nothing is loaded between frames";
            EXPECT_TRUE(held) << label;
            break;
        case From::Tick: s->loadInTick = true; break;
        }
        game.Step(1 / 60.f);
        EXPECT_TRUE(report.asked) << label;
        EXPECT_TRUE(report.finished) << label;
        EXPECT_TRUE(report.aliveAfterAsking) << label << ": the load destroyed its caller while it ran";
        EXPECT_EQ(game.world().sceneName(), "two") << label;
        EXPECT_FALSE(held) << label << ": the old scene's objects go with the load";
        EXPECT_NE(game.world().Find("Two"), nullptr) << label;
        game.Shutdown();
    }
    std::filesystem::remove_all(dir);
}
