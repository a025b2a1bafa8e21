#include <gtest/gtest.h>

#include "engine/content/ContentSystem.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

using namespace ps;

namespace {
enum class Mode { Fixed, Floating, Dynamic };

struct Probe : Behaviour {
    float speed = 1;
    std::string label = "none";
    int count = 0;
    bool on = false;
    Color tint{1, 1, 1, 1};
    Vec3 offset{0, 0, 0};
    Ref<SceneObject> target;
    Ref<SceneObject> panel;
    Ref<Probe> peer;
    std::vector<int> list;
    Mode mode = Mode::Fixed;
    bool createdSawPeer = false;
    bool firstSawPeer = false;
    void OnCreate() override { createdSawPeer = bool(peer); }
    void OnFirstActivate() override { firstSawPeer = bool(peer); }
};

void RegisterProbe() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Instance()
        .Register<Probe>("Probe")
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("count", &Probe::count)
        .Field("on", &Probe::on)
        .Field("tint", &Probe::tint)
        .Field("offset", &Probe::offset)
        .Field("target", &Probe::target)
        .Field("panel", &Probe::panel)
        .Field("peer", &Probe::peer)
        .Field("list", &Probe::list)
        .EnumField("mode", &Probe::mode, {"Fixed", "Floating", "Dynamic"});
}

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe();
        Paths::SetAssets(CONTENT_FIXTURES);
        SceneLoader::ResetForTests();
        Resources::ClearCache();
        world.AddSystem<ContentSystem>();
    }
    World world;
};
} // namespace

TEST_F(ContentTest, SceneFillsFieldsAndResolvesReferences) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("first"));
    EXPECT_EQ(world.sceneName(), "first");
    EXPECT_EQ(world.sceneBuildIndex(), 0);
    SceneObject* player = world.Find("Player");
    ASSERT_NE(player, nullptr);
    auto* p = player->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 5);
    EXPECT_EQ(p->label, "hero");
    EXPECT_EQ(p->count, 3);
    EXPECT_TRUE(p->on);
    EXPECT_EQ(p->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(p->mode, Mode::Dynamic);
    EXPECT_EQ(p->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->target.Get(), world.Find("Canvas/Panel/CrossHair"));
    EXPECT_EQ(p->panel.Get(), world.Find("Canvas/Panel"));
    EXPECT_EQ(p->peer.Get(), world.Find("Keeper")->GetComponent<Probe>());
    EXPECT_TRUE(p->createdSawPeer) << "fields and references are in place before creation hooks";
    EXPECT_NEAR(glm::distance(player->transform().position(), Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_FLOAT_EQ(SceneLoader::CurrentSettings()["agentRadius"].get<float>(), 0.4f);
    // Template with overrides; its own reference resolves inside the template.
    SceneObject* crate = world.Find("Crate1");
    ASSERT_NE(crate, nullptr);
    auto* cp = crate->GetComponent<Probe>();
    EXPECT_EQ(cp->label, "overridden");
    EXPECT_FLOAT_EQ(cp->speed, 2);
    EXPECT_EQ(cp->target.Get(), crate->Find("Lid"));
}

TEST_F(ContentTest, RoundTripThroughTheFieldRegistry) {
    SceneLoader::LoadSceneNow("first");
    SceneObject* player = world.Find("Player");
    Json written = ObjectLoader::Write(*player);
    Json comp = written["components"][0];
    EXPECT_EQ(comp["type"], "Probe");
    EXPECT_EQ(comp["label"], "hero");
    EXPECT_EQ(comp["mode"], "Dynamic");
    EXPECT_EQ(comp["target"]["path"], "/Canvas/Panel/CrossHair");
    // Build the written description again and compare field by field.
    LoadContext ctx;
    ctx.file = "round-trip";
    world.BeginBatch();
    SceneObject* copy = ObjectLoader::Build(written, nullptr, ctx);
    ctx.treeRoot = copy;
    ctx.RunFixups();
    world.EndBatch();
    EXPECT_EQ(ctx.errors, 0);
    auto* a = player->GetComponent<Probe>();
    auto* b = copy->GetComponent<Probe>();
    EXPECT_EQ(a->label, b->label);
    EXPECT_EQ(a->tint, b->tint);
    EXPECT_EQ(a->list, b->list);
    EXPECT_EQ(a->mode, b->mode);
    EXPECT_EQ(a->target.Get(), b->target.Get());
    EXPECT_NEAR(glm::distance(copy->transform().position(), player->transform().position()), 0, 1e-4);
    EXPECT_EQ(ObjectLoader::Write(*copy), written);
    // Defaults come from a default-made component.
    const TypeInfo* info = TypeRegistry::Instance().Find("Probe");
    EXPECT_EQ(info->FindField("speed")->defaultValue, Json(1.0f));
    EXPECT_EQ(info->FindField("mode")->defaultValue, Json("Fixed"));
}

TEST_F(ContentTest, MalformedAndMissingFilesAreLoggedAndSkipped) {
    LogCapture log;
    Log::SetQuiet(true);
    SceneLoader::LoadSceneNow("first");
    size_t before = world.objectCount();
    EXPECT_TRUE(SceneLoader::LoadScene("broken")) << "the file exists; it is read when the load runs";
    world.Frame(1 / 60.f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json:2:")) << log.Joined();
    EXPECT_EQ(world.objectCount(), before) << "a failed load leaves the scene as it was";
    EXPECT_FALSE(SceneLoader::LoadScene("nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene not found: 'nowhere'"));
    EXPECT_FALSE(SceneLoader::LoadScene(9));
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Missing"));
    auto bad = ParseJson("{\"a\": [1, 2,, 3]}", "inline.json");
    EXPECT_FALSE(bad);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inline.json:1:"));
    // Wrong kinds of values and unknown fields are logged, the rest of the object loads.
    auto j = ParseJson(R"({"name": "X", "components": [{"type": "Probe", "speed": "fast", "nope": 1, "count": 4},
                          {"type": "Unknown"}]})", "inline2.json");
    LoadContext ctx;
    ctx.file = "inline2.json";
    world.BeginBatch();
    SceneObject* x = ObjectLoader::Build(*j, nullptr, ctx);
    ctx.RunFixups();
    world.EndBatch();
    Log::SetQuiet(false);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetComponent<Probe>()->count, 4);
    EXPECT_FLOAT_EQ(x->GetComponent<Probe>()->speed, 1);
    EXPECT_EQ(ctx.errors, 3);
}

TEST_F(ContentTest, KeptObjectsSurviveSceneLoads) {
    SceneLoader::LoadSceneNow("first");
    SceneObject* keeper = world.Find("Keeper");
    world.KeepAcrossScenes(keeper);
    Ref<SceneObject> keep(keeper), player(world.Find("Player"));
    SceneLoader::LoadScene(1);
    EXPECT_EQ(world.sceneName(), "first") << "asked between frames: loads at the end of the next one";
    EXPECT_TRUE(player);
    world.Frame(1 / 60.f);
    EXPECT_EQ(world.sceneName(), "second");
    EXPECT_TRUE(keep);
    EXPECT_FALSE(player);
    EXPECT_NE(world.Find("Second"), nullptr);
}

namespace {
// Misuses the set-up load from a tick: the load must still wait for the end of the frame.
struct EagerLoader : Behaviour {
    bool* finished = nullptr;
    void Tick() override {
        bool* f = finished;
        Ref<SceneObject> self(owner());
        SceneLoader::LoadSceneNow("second");
        *f = bool(self);
    }
};
} // namespace

TEST_F(ContentTest, LoadingAtOnceInsideAFrameIsRefusedAndWaitsForItsEnd) {
    SceneLoader::LoadSceneNow("first");
    bool finishedAlive = false;
    world.CreateObject("Eager")->AddComponent<EagerLoader>()->finished = &finishedAlive;
    LogCapture log;
    Log::SetQuiet(true);
    world.Frame(1 / 60.f);
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a frame")) << log.Joined();
    EXPECT_TRUE(finishedAlive);
    EXPECT_EQ(world.sceneName(), "second");
    EXPECT_EQ(world.Find("Eager"), nullptr);
}

TEST_F(ContentTest, AsyncLoadAdvancesOverFrames) {
    SceneLoader::LoadSceneNow("first");
    auto op = SceneLoader::LoadSceneAsync("second");
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        world.Frame(1 / 60.f);
        seen.push_back(op->progress());
    }
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_LT(seen.front(), seen.back());
    EXPECT_EQ(world.sceneName(), "first");
    op->allowSceneActivation = true;
    world.Frame(1 / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(world.sceneName(), "second");
    auto missing = SceneLoader::LoadSceneAsync("nowhere");
    EXPECT_TRUE(missing->failed());
}

TEST_F(ContentTest, InstantiateTemplateRunsHooksOnce) {
    auto tpl = Resources::LoadTemplate("Prefabs/Crate");
    ASSERT_TRUE(tpl);
    SceneObject* a = Resources::Instantiate(*tpl, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
    SceneObject* b = Resources::Instantiate("Prefabs/Crate");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), a->Find("Lid"));
    EXPECT_EQ(b->GetComponent<Probe>()->target.Get(), b->Find("Lid"));
    world.Frame(1 / 60.f);
    EXPECT_TRUE(a->GetComponent<Probe>()->firstActivated());
}
