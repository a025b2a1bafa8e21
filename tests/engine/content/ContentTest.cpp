/*
 * Runs scene loading, template instantiation, JSON reading and the writing back of objects against
 * the fixture assets. The fixture registers Probe, points the asset root at the test content and
 * gives each test a fresh World; loads asked for between frames are then carried out by
 * world.Frame. Objects built by hand go through BeginBatch, ObjectLoader::Build, RunFixups and
 * EndBatch in that order, so references are resolved before the batch ends and creation hooks run.
 * Failures are read from a LogCapture and from the error count in LoadContext. Quiet mode is
 * global, so a test that turns it on has to turn it off again.
 */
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
// The enumerators pair up by position with the names given to EnumField in RegisterProbe, so a new
// or moved one must change both places.
enum class Mode { Fixed, Floating, Dynamic };

// A component with one field for each kind of value the scene tests read. Its defaults are mostly
// distinct from the loaded values, so a field that was skipped shows: speed stays 1 where the
// scene would have made it 5.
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
    // Remembers whether the reference was already set when the creation hook ran. Looking at peer
    // after the load could not tell, since a reference filled in too late would look the same by
    // then.
    bool createdSawPeer = false;
    bool firstSawPeer = false;
    void OnCreate() override { createdSawPeer = bool(peer); }
    void OnFirstActivate() override { firstSawPeer = bool(peer); }
};

// The registry is one instance for the whole process while SetUp runs before each test, so the
// static flag turns every call after the first into a no-op.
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
    // SceneLoader and Resources are used through static calls, so what they hold would outlive the
    // World of one test and reach the next. Both are cleared here, after the asset root is set.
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
    // Outside a frame the load finishes before the call returns, so the objects can be looked up
    // with no world.Frame in between.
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
    // References are compared by identity with what a lookup finds: a reference to an object gives
    // the object itself.
    EXPECT_EQ(p->target.Get(), world.Find("Canvas/Panel/CrossHair"));
    EXPECT_EQ(p->panel.Get(), world.Find("Canvas/Panel"));
    // A reference to a component type resolves to the Probe on Keeper rather than to the Keeper
    // object.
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
    // The lid is looked up under this crate. A search of the whole world could hit the lid of
    // another crate placed from the same template.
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
    // The target lies outside the written object, so it is written as a path from the scene root,
    // marked by the leading slash. That is what lets the copy below find the same CrossHair.
    EXPECT_EQ(comp["target"]["path"], "/Canvas/Panel/CrossHair");
    // Build the written description again and compare field by field.
    LoadContext ctx;
    ctx.file = "round-trip";
    world.BeginBatch();
    SceneObject* copy = ObjectLoader::Build(written, nullptr, ctx);
    // The root can be set only once Build has returned the copy, and it must be set before
    // RunFixups, which resolves the references.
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
    // Writing the copy again and comparing the whole description also covers what the single
    // checks leave out, such as offset, panel and peer.
    EXPECT_EQ(ObjectLoader::Write(*copy), written);
    // Defaults come from a default-made component.
    const TypeInfo* info = TypeRegistry::Instance().Find("Probe");
    // Defaults are kept as JSON in the form a file would use: speed as the number 1.0, and an enum
    // as its name, not its number.
    EXPECT_EQ(info->FindField("speed")->defaultValue, Json(1.0f));
    EXPECT_EQ(info->FindField("mode")->defaultValue, Json("Fixed"));
}

TEST_F(ContentTest, MalformedAndMissingFilesAreLoggedAndSkipped) {
    LogCapture log;
    Log::SetQuiet(true);
    SceneLoader::LoadSceneNow("first");
    size_t before = world.objectCount();
    // True means just that the scene was found and the load is waiting. The text is parsed inside
    // the next Frame, so the syntax error appears in the log only after that call.
    EXPECT_TRUE(SceneLoader::LoadScene("broken")) << "the file exists; it is read when the load runs";
    world.Frame(1 / 60.f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json:2:")) << log.Joined();
    EXPECT_EQ(world.objectCount(), before) << "a failed load leaves the scene as it was";
    // An unknown name or a build index out of range is refused by the call itself, with no frame
    // needed.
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
    // Quiet mode ends before the ASSERT below, because a failing ASSERT leaves the function and
    // would keep the log quiet for the tests that follow.
    Log::SetQuiet(false);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetComponent<Probe>()->count, 4);
    // The refused text value leaves the default of 1 in place.
    EXPECT_FLOAT_EQ(x->GetComponent<Probe>()->speed, 1);
    // One error each for the text given to speed, the unknown field nope and the unregistered
    // component type Unknown.
    EXPECT_EQ(ctx.errors, 3);
}

TEST_F(ContentTest, KeptObjectsSurviveSceneLoads) {
    SceneLoader::LoadSceneNow("first");
    SceneObject* keeper = world.Find("Keeper");
    world.KeepAcrossScenes(keeper);
    // A Ref turns false when its object is destroyed, so it can be tested after the load. A raw
    // pointer such as keeper could not tell a live object from a dead one.
    Ref<SceneObject> keep(keeper), player(world.Find("Player"));
    // Build index 1 is the scene named second.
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
    // Points at a local of the test, which outlives this component. It must be set before the
    // first frame, since Tick writes through it.
    bool* finished = nullptr;
    void Tick() override {
        // The pointer is copied to the stack first: if the load ran at once, it would destroy this
        // component, and reading the member afterwards would touch freed memory.
        bool* f = finished;
        Ref<SceneObject> self(owner());
        SceneLoader::LoadSceneNow("second");
        *f = bool(self);
    }
};
} // namespace

// The refusal is logged, the calling Tick finishes with its owner alive, and the same Frame call
// then loads the scene at its end, which removes Eager.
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
    // Holds the finished load back: progress stops at 0.9 and the old scene stays until this is
    // set to true.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    // Six frames are enough to reach the 0.9 mark, while the first value must still lie below the
    // last. A load that did all its work in one step would fail that check.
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
    // An unknown scene still gives an operation object, already marked as failed, so callers can
    // ask it without a null check.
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
    // Each instance points at its own Lid, so references are resolved per copy and not shared
    // through the template.
    EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), a->Find("Lid"));
    EXPECT_EQ(b->GetComponent<Probe>()->target.Get(), b->Find("Lid"));
    world.Frame(1 / 60.f);
    EXPECT_TRUE(a->GetComponent<Probe>()->firstActivated());
}

// Every JSON the game reads goes through one reader: too deep, out of range or malformed, it is an
// error that says where, never an exception or a stack overflow.
TEST(JsonReader, RefusesWhatWouldCrashLaterAndSaysWhere) {
    // For example, nested(2) gives [[]].
    auto nested = [](int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); };
    struct Case {
        const char* name;
        std::string text;
        const char* error; // empty: parses
    };
    // Errors start with line and column. Level 257 of the plain nesting opens at column 257. In
    // the event text the object is level 1 and its first bracket, level 2, stands at column 7
    // after six characters, so level 257 is at column 262. In the malformed text the second comma
    // is character 13.
    const std::vector<Case> cases = {
        {"nested as deep as allowed", nested(kMaxJsonDepth), ""},
        {"nested one level deeper", nested(kMaxJsonDepth + 1), "1:257: nested deeper than 256 levels"},
        {"a recording event 200k deep", "{\"e\": " + nested(200000) + "}", "1:262: nested deeper than"},
        {"a number beyond double range", "{\"position\": [0,\n 1e400, 0]}", "2:2: unreadable JSON: number overflow"},
        {"a negative one", "[-1e400]", "1:2: unreadable JSON: number overflow"},
        {"malformed", "{\"a\": [1, 2,, 3]}", "1:13: malformed JSON"},
        {"a comment in a host text", "// no\n{}", "1:1: malformed JSON"},
        {"empty", "", "1:1: malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto j = ParseJsonText(c.text, error);
        EXPECT_EQ(j.has_value(), *c.error == '\0') << error;
        if (*c.error) {
            // With a start position of 0, rfind can match only at the beginning, so this tests the
            // prefix and leaves the rest of the message free.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
    // Content files may carry comments; their errors name the file.
    LogCapture log;
    Log::SetQuiet(true);
    // ParseJson accepts the leading comment that ParseJsonText refused in the cases above.
    EXPECT_TRUE(ParseJson("// a scene\n{}", "commented.json"));
    EXPECT_FALSE(ParseJson("[1e400]", "scene.json"));
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene.json:1:2: unreadable JSON")) << log.Joined();
}

// Templates that place themselves, directly or through another, and trees nested without end are
// cut where they would recurse forever; the error names the chain of templates.
TEST_F(ContentTest, TemplateCyclesAndEndlessNestingAreCutAndReported) {
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_EQ(Resources::Instantiate("Loops/Self"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template cycle Loops/Self -> Loops/Self")) << log.Joined();

    // Cleared so that lines from the previous step cannot satisfy the checks that follow.
    log.Clear();
    SceneObject* a = Resources::Instantiate("Loops/CycleA");
    ASSERT_NE(a, nullptr);
    // The chain is CycleA, CycleB, CycleA, and the cut comes where CycleB would be placed a second
    // time. The inner A therefore exists, without a B of its own.
    EXPECT_NE(a->Find("B/A"), nullptr) << "everything up to the repeated template is built";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template cycle Loops/CycleB -> Loops/CycleA -> Loops/CycleB"))
        << log.Joined();

    // 30,000 nested children, made in code (a file that deep is refused by the reader already).
    log.Clear();
    Json deep = Json::object();
    // Each pass wraps the tree so far as the only child of a new object. Moving it avoids copying
    // the whole tree on every pass.
    for (int i = 0; i < 30000; ++i) deep = Json{{"name", "n"}, {"children", Json::array({std::move(deep)})}};
    LoadContext ctx;
    ctx.file = "deep";
    world.BeginBatch();
    SceneObject* root = ObjectLoader::Build(deep, nullptr, ctx);
    ctx.RunFixups();
    world.EndBatch();
    Log::SetQuiet(false);
    ASSERT_NE(root, nullptr);
    // The cut is reported once, at the level where it happens, and not for each of the thousands
    // of levels dropped below it.
    EXPECT_EQ(ctx.errors, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "deep: objects nested deeper than 128 levels")) << log.Joined();
    // Counting starts at 1 for the root and follows the first child down, so the result is the
    // number of objects built, equal to the limit.
    int depth = 1;
    for (SceneObject* o = root; !o->transform().children().empty(); o = o->transform().children()[0]->gameObject())
        ++depth;
    EXPECT_EQ(depth, 128);
}
