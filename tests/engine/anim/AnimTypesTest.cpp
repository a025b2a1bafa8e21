/*
 * Loads prefabs, inline JSON and effect presets through the object loader, then reads the
 * resulting components back field by field. The fixture points the asset root at the test files,
 * empties the clip and resource caches, and makes its own world current before anything is
 * instantiated. The tests then follow data from file to component, from component back to JSON,
 * and from damaged input to logged errors. The asset root, the caches and the log's quiet flag
 * outlive a test, so teardown puts them back.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipJson.h"
#include "engine/anim/EffectSystem.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"

#include <filesystem>

namespace ps {
namespace {

class AnimTypes : public ::testing::Test {
protected:
    void SetUp() override {
        // Type registration lasts for the whole process while gtest builds a new fixture per test,
        // so the static flag lets it happen once.
        static bool registered = false;
        if (!registered) {
            RegisterAnimTypes();
            RegisterRenderTypes(); // the explosion preset carries a light
        }
        registered = true;
        // The old root must be read before the next line replaces it, since teardown restores it
        // from here.
        previous_ = Paths::Assets();
        Paths::SetAssets(ANIM_FIXTURES);
        // Both caches are emptied here and again in teardown, so nothing loaded under one asset
        // root is handed out under another.
        ClipLibrary::Clear();
        Resources::ClearCache();
        world.AddSystem<AnimationSystem>();
        world.AddSystem<EffectSystem>();
        world.MakeCurrent();
        // Several tests provoke errors on purpose. Quiet mode does not hide them from a
        // LogCapture, which the checks on captured messages rely on.
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        Paths::SetAssets(previous_);
        ClipLibrary::Clear();
        Resources::ClearCache();
    }
    std::string previous_;
    // A member, so it is destroyed with the fixture, after TearDown has run.
    World world;
};

TEST_F(AnimTypes, ATemplateBuildsItsAnimationFromFilesAndInlineClipsInOrder) {
    LogCapture log;
    SceneObject* soldier = Resources::Instantiate("Prefabs/Soldier");
    ASSERT_NE(soldier, nullptr);
    auto* anim = soldier->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);

    // The first four names come from one clip file and dead1 is written inline. The missing file
    // adds an error but no state, and the clip with the malformed track keeps its place in the
    // list.
    std::vector<std::string> names;
    for (const AnimationState* s : anim->states()) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"idle", "idleall", "walk", "broken", "dead1"}));
    EXPECT_TRUE(anim->IsPlaying("idleall")) << "the default clip plays on activation";
    EXPECT_FLOAT_EQ(anim->ClipLength("idleall"), 2);
    EXPECT_EQ(anim->State("dead1")->wrapMode, WrapMode::ClampForever);
    EXPECT_TRUE(anim->State("broken")->clip().tracks.empty()) << "the malformed track is left out";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key times go backwards"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Anims/Missing"));

    world.Frame(0.05f);
    EXPECT_FLOAT_EQ(soldier->Find("Hips")->transform().localPosition().y, 1);
    // The fade takes 0.1 s, so it is over after two of the three frames and the last one shows
    // walk alone: 30 - 60 * 0.15 / 0.5 = 12 degrees.
    anim->CrossFade("walk", 0.1f);
    for (int i = 0; i < 3; ++i) world.Frame(0.05f);
    // 0.15 s into a swing from 30 to -30 degrees over 0.5 s.
    EXPECT_NEAR(DeltaAngle(0, soldier->Find("Hips/LegL")->transform().localEulerAngles().x), 12, 0.1);
}

TEST_F(AnimTypes, PooledCopiesShareOneParseOfAClipFile) {
    SceneObject* a = Resources::Instantiate("Prefabs/Soldier");
    SceneObject* b = Resources::Instantiate("Prefabs/Soldier");
    // Compares addresses, not contents: both soldiers must point at the same clip object.
    EXPECT_EQ(&a->GetComponent<Animation>()->State("walk")->clip(),
              &b->GetComponent<Animation>()->State("walk")->clip());
}

TEST_F(AnimTypes, EffectFieldsAreReadFromTheFile) {
    SceneObject* soldier = Resources::Instantiate("Prefabs/Soldier");
    SceneObject* muzzle = soldier->Find("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    auto* p = muzzle->GetComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->duration, 0.2f);
    EXPECT_FALSE(p->looping);
    EXPECT_EQ(p->startLifetime, Vec2(0.05f, 0.1f));
    ASSERT_EQ(p->bursts.size(), 1u);
    EXPECT_EQ(p->bursts[0].countMax, 4);
    EXPECT_EQ(p->shape, EmitterShape::Point);
    EXPECT_EQ(p->billboard, BillboardShape::Star);
    EXPECT_EQ(p->blend, BlendMode::Additive);
    EXPECT_EQ(p->simulationSpace, SimulationSpace::World);
    EXPECT_NEAR(p->sizeOverLifetime.Evaluate(0.5f), 0.6f, 1e-5);
    EXPECT_NEAR(p->colorOverLifetime.Evaluate(1).a, 0, 1e-5);
    // Colour channels are held as 0 to 1, so 240 becomes about 0.941. The tolerance is smaller
    // than one byte step (about 0.0039), so a neighbouring value such as 239 would fail.
    EXPECT_NEAR(p->startColor.g, 240 / 255.0f, 1e-3);

    auto* trail = muzzle->GetComponent<TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(trail->time, 0.2f);
    EXPECT_NEAR(trail->colorGradient.Evaluate(0.3f).g, 224 / 255.0f, 1e-3);
    auto* line = muzzle->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positions.size(), 2u);
    EXPECT_FALSE(line->useWorldSpace);
}

TEST_F(AnimTypes, ComponentsWriteBackWhatTheyRead) {
    SceneObject* soldier = Resources::Instantiate("Prefabs/Soldier");
    const Json written = ObjectLoader::Write(*soldier);

    LoadContext ctx;
    ctx.file = "written";
    // The fixups collected in the context run while the batch is still open, after the object tree
    // has been built.
    world.BeginBatch();
    SceneObject* copy = ObjectLoader::Build(written, nullptr, ctx);
    ctx.RunFixups();
    world.EndBatch();
    ASSERT_NE(copy, nullptr);

    // Relies on the Animation being the first component written. The four states from the file
    // collapse into a single entry, which is why dead1 is at index 1 here but at index 4 among the
    // copy's states.
    const Json& anim = written["components"][0];
    EXPECT_EQ(anim["clips"][0], "Anims/Soldier") << "file clips are written as their file";
    EXPECT_EQ(anim["clips"][1]["name"], "dead1") << "inline clips stay inline";

    auto* a = copy->GetComponent<Animation>();
    // Five again shows that the single file entry was expanded back into its four clips.
    ASSERT_EQ(a->clipCount(), 5);
    EXPECT_EQ(a->states()[4]->name(), "dead1");
    EXPECT_NEAR(ToEuler(SampleKeys(a->State("dead1")->clip().tracks[0].rotation, 0.5f)).x, 80, 1e-2);

    auto* p = copy->Find("Muzzle")->GetComponent<ParticleSystem>();
    EXPECT_EQ(p->bursts[0].countMax, 4);
    EXPECT_NEAR(p->sizeOverLifetime.Evaluate(1), 0.2f, 1e-5);
    EXPECT_EQ(p->blend, BlendMode::Additive);
    EXPECT_NEAR(copy->Find("Muzzle")->GetComponent<TrailRenderer>()->colorGradient.Evaluate(1).r, 1, 1e-5);
}

TEST_F(AnimTypes, BadFieldsAreReportedAndTheRestLoads) {
    LogCapture log;
    // Five things are wrong: a burst with nothing but a time, size keys whose first numbers run
    // from 1 back to 0, a colour key without a colour, a clip that is a number, and a clip without
    // a name. The valid rate beside them must survive.
    const Json desc = Json::parse(R"({
        "name": "Dust",
        "components": [
          {"type": "ParticleSystem", "rateOverTime": 3, "bursts": [{"time": 0}],
           "sizeOverLifetime": [[1, 0], [0, 1]], "colorOverLifetime": [{"t": 0}]},
          {"type": "Animation", "clips": [12, {"tracks": []}]}
        ]})");
    LoadContext ctx;
    ctx.file = "inline";
    world.BeginBatch();
    SceneObject* o = ObjectLoader::Build(desc, nullptr, ctx);
    ctx.RunFixups();
    world.EndBatch();
    ASSERT_NE(o, nullptr);
    auto* p = o->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(p->rateOverTime, 3);
    EXPECT_TRUE(p->bursts.empty());
    EXPECT_TRUE(p->sizeOverLifetime.keys.empty());
    EXPECT_TRUE(p->colorOverLifetime.keys.empty());
    EXPECT_EQ(o->GetComponent<Animation>()->clipCount(), 0);
    // A lower bound, so a bad field may log more than one error.
    EXPECT_GE(log.Count(LogLevel::Error), 5) << log.Joined();
}

TEST_F(AnimTypes, EveryEffectPresetLoadsCleanly) {
    // Replaces the root chosen in SetUp. The caches are still empty at this point, and teardown
    // restores the root from before the fixture.
    Paths::SetAssets(PS_ASSETS_DIR);
    const std::filesystem::path folder = std::filesystem::path(PS_ASSETS_DIR) / "resources" / "Effects";
    int presets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Resource paths are relative to the resources folder and carry no extension.
        const std::string path = "Effects/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        // Made anew for each preset, so messages are counted against the preset named in the
        // trace.
        LogCapture log;
        SceneObject* o = Resources::Instantiate(path);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
        // Particles may sit on a child, but a trail counts only on the preset's root object.
        EXPECT_TRUE(o->GetComponentInChildren<ParticleSystem>() || o->GetComponent<TrailRenderer>());
        ++presets;
    }
    // Without this, a folder with no JSON files would pass with nothing checked.
    EXPECT_GT(presets, 0) << "no presets found in " << folder;
}

} // namespace
} // namespace ps
