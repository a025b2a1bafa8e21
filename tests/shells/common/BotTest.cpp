// The bot plays through the same inputs as a person: with an enemy standing off to one side it turns
// the look stick until the crosshair is on it and fires in bursts; with nothing to fight it walks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FakeHost.h"
#include "engine/render/Camera.h"
#include "shells/common/BotPlayer.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/RunDriver.h"
#include "shells/common/ShellHooks.h"

using namespace ps;
using namespace ps::shell;

struct BotTest : ::testing::Test {
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ps-bot-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SceneLoader::ResetForTests();
        Log::SetQuiet(true);
        Options o;
        o.headless = true;
        o.scene = "scene01a";
        o.savePath = (dir / "store.db").string();
        std::string error;
        ASSERT_TRUE(game.Start(o, host, error)) << error;
        for (int i = 0; i < 30; ++i) game.Step(1 / 60.f);
    }
    void TearDown() override {
        game.Shutdown();
        Log::SetQuiet(false);
        std::filesystem::remove_all(dir);
    }
    // Runs the bot for `seconds` of game time.
    void Play(BotPlayer& bot, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            bot.BeforeFrame(1 / 60.f);
            game.Step(1 / 60.f);
            bot.AfterFrame(1 / 60.f, 0.001);
        }
    }
    // A standing figure: its body a capsule from the feet to head height, as the enemies have.
    SceneObject* Figure(const std::string& name, const std::string& tag, const Vec3& at) {
        SceneObject* o = game.world().CreateObject(name);
        o->SetTag(tag);
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<CapsuleCollider>();
        body->radius = 0.35f;
        body->height = 1.8f;
        body->center = {0, 0.9f, 0};
        return o;
    }
    std::filesystem::path dir;
    FakeHost host;
    GameRuntime game;
    RunDriver driver;
};

TEST_F(BotTest, TurnsOntoAnEnemyBesideItAndFires) {
    SceneObject* player = game.world().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // An enemy 6 units away, 70 degrees to the right of where the player looks.
    const Vec3 eye = cam->owner()->transform().position();
    Vec3 fwd = cam->owner()->transform().forward();
    fwd.y = 0;
    fwd = glm::normalize(fwd);
    const Vec3 right{fwd.z, 0, -fwd.x};
    Vec3 at = player->transform().position() + 6.f * (std::cos(1.22f) * fwd + std::sin(1.22f) * right);
    // Standing on the ground there, as an enemy does.
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(at + Vec3(0, 2, 0), Vec3(0, -1, 0), 10.f, ground, Physics::GetMask({"Terrain"}), false));
    at.y = ground.point.y;
    Figure("Dummy", "Enemy", at);

    BotPlayer bot(game, MakeShellHooks(game, driver), *BotSkill::Named("good"), 7, "mission");
    Play(bot, 4);
    const Vec3 to = glm::normalize(at + Vec3(0, 1.26f, 0) - cam->owner()->transform().position());
    const Vec3 look = cam->owner()->transform().forward();
    const float off = std::acos(std::clamp(glm::dot(glm::normalize(Vec3(to.x, 0, to.z)),
                                                    glm::normalize(Vec3(look.x, 0, look.z))),
                                           -1.f, 1.f)) * 180 / 3.14159265f;
    EXPECT_LT(off, 8.f) << "the crosshair is off the enemy by " << off << " degrees (eye was at " << eye.x << ")";
    EXPECT_EQ(bot.activity(), "fight");
    EXPECT_GT(bot.summary().ToJson()["shots"]["fired"].get<long>(), 0) << "it never pressed attack";
}

TEST_F(BotTest, WithNothingToFightItWalksToAPickup) {
    SceneObject* player = game.world().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    const Vec3 start = player->transform().position();
    BotPlayer bot(game, MakeShellHooks(game, driver), *BotSkill::Named("good"), 7, "mission");
    Play(bot, 5);
    EXPECT_GT(glm::length(player->transform().position() - start), 2.f) << "it stood still";
    EXPECT_EQ(bot.summary().problemCount(), 0u) << bot.summary().ToText();
}

TEST_F(BotTest, CountsAKillByTheKindTheEnemyHadWhileAlive) {
    // A pooled copy falls (its body is switched off), is put away and comes back as another kind:
    // each fall counts once, under the kind it had then.
    SceneObject* player = game.world().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    SceneObject* e = Figure("terror01(Clone)", "Enemy1", player->transform().position() + Vec3(40, 0, 40));
    BotPlayer bot(game, MakeShellHooks(game, driver), *BotSkill::Named("good"), 7, "mission");
    Play(bot, 0.2f);
    e->GetComponent<CapsuleCollider>()->SetEnabled(false);
    Play(bot, 0.2f);
    e->SetActive(false);
    e->SetName("Enemy3");
    e->SetTag("Enemy3");
    e->GetComponent<CapsuleCollider>()->SetEnabled(true);
    e->SetActive(true);
    Play(bot, 0.2f);
    e->SetActive(false);
    Play(bot, 0.2f);
    const auto kills = bot.summary().ToJson()["kills"];
    EXPECT_EQ(kills.value("rifleman", 0), 1) << kills.dump();
    EXPECT_EQ(kills.value("zombie", 0), 1) << kills.dump();
    EXPECT_EQ(kills.size(), 2u) << kills.dump();
}

TEST_F(BotTest, EnemiesGoneWithTheirSceneAreNoKills) {
    // A restart after a loss loads the level again: the riflemen standing in the old one vanish in
    // the step that loads it, and none of them was shot.
    SceneObject* player = game.world().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    Figure("terror01(Clone)", "Enemy1", player->transform().position() + Vec3(40, 0, 40));
    BotPlayer bot(game, MakeShellHooks(game, driver), *BotSkill::Named("good"), 7, "mission");
    Play(bot, 0.2f);
    ASSERT_TRUE(SceneLoader::LoadScene("scene02a"));
    Play(bot, 0.5f);
    ASSERT_EQ(game.world().sceneName(), "scene02a");
    EXPECT_EQ(bot.summary().ToJson()["kills"].size(), 0u) << bot.summary().ToJson()["kills"].dump();
}

TEST_F(BotTest, MenuRulesTakeTheHighestLevelWithoutAPadlock) {
    // Level 2 is locked at first: its rule is skipped and level 1 is tapped; with the padlock
    // gone the same screen gives level 2.
    World& w = game.world();
    SceneObject* screen = w.CreateObject("BotScreen");
    for (const char* name : {"Level1", "Level2"}) w.CreateObject(name)->transform().SetParent(&screen->transform());
    SceneObject* lock = w.CreateObject("Lock");
    lock->transform().SetParent(&w.Find("BotScreen/Level2")->transform());
    BotMenus menus;
    menus.SetRules({{"BotScreen", "BotScreen/Level2", "", "BotScreen/Level2/Lock", "level 2"},
                    {"BotScreen", "BotScreen/Level1", "", "", "level 1"},
                    {"BotScreen", "BotScreen/Level1", "endless", "", "endless only"}});
    std::vector<std::string> pressed;
    ScriptHooks hooks;
    hooks.pointerOnObject = [&](const std::string& path, int phase, std::string&) {
        if (phase == 0) pressed.push_back(path);
        return true;
    };
    const BotMenuRule* r = menus.Step(w, hooks, "mission", 1 / 60.f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->note, "level 1");
    lock->SetActive(false);
    for (int i = 0; i < 60; ++i) menus.Step(w, hooks, "mission", 1 / 60.f);
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0], "BotScreen/Level1");
    EXPECT_EQ(pressed[1], "BotScreen/Level2");
}

TEST_F(BotTest, MenuRulesWithAPadlockThatIsNoPathAreRefused) {
    const std::string file = (dir / "menus.json").string();
    for (const char* text : {R"({"rules": [{"when": "A", "tap": "A/B", "unless": 3}]})", R"({"rules": [{"when": "A"}]})",
                             R"({"rules": {}})"}) {
        std::ofstream(file) << text;
        BotMenus menus;
        std::string error;
        EXPECT_FALSE(menus.Load(file, error)) << text;
        EXPECT_NE(error.find("menus.json"), std::string::npos) << error;
    }
}
