/*
 * Checks that component types can declare their fields in a static Describe function, and that
 * fields naming resources are loaded, reported when missing and written back as paths. SetUp
 * installs a loader for Clip and a name check for sprites, then registers Gun before Rifle,
 * because a type can inherit only from a base already registered. Build turns a set of JSON fields
 * into a Rifle and collects the logged problems, which the tests compare as complete lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

using namespace ps;

namespace {

// A resource kind with its own loader, standing in for audio clips: only "Clips/Here" exists.
struct Clip {
    std::string path;
};

// The base whose field Rifle takes over through Inherit, including its default of 30.
struct Gun : Behaviour {
    int rounds = 30;
    static void Describe(TypeBuilder<Gun>& b) { b.Field("rounds", &Gun::rounds); }
};

// Describes itself next to its fields; the registry calls Describe when the type is registered.
struct Rifle : Gun {
    // Fields held by shared_ptr receive the loaded resource, while icon and spares keep plain
    // names that are only checked for existence.
    float spread = 0.5f;
    std::shared_ptr<Clip> fire;
    std::vector<std::shared_ptr<Clip>> steps;
    std::shared_ptr<const Template> shell;
    std::string icon;
    std::vector<std::string> spares; // template names
    // Inherit comes first, which puts the base field rounds at the head of the field list.
    static void Describe(TypeBuilder<Rifle>& b) {
        b.Inherit<Gun>()
            .Field("spread", &Rifle::spread)
            .Field("fire", &Rifle::fire)
            .Field("steps", &Rifle::steps)
            .Field("shell", &Rifle::shell)
            .ResourceName("icon", &Rifle::icon, "sprite")
            .ResourceName("spares", &Rifle::spares, "template");
    }
};

struct Orphan : Gun {
    static void Describe(TypeBuilder<Orphan>& b) { b.Inherit<Gun>(); }
};
// Must stay unregistered in this program: the death test relies on Orphan2 finding no registered
// base.
struct Unseen : Behaviour {};
struct Orphan2 : Unseen {
    static void Describe(TypeBuilder<Orphan2>& b) { b.Inherit<Unseen>(); }
};

class TypeDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetAssets(CONTENT_FIXTURES);
        Resources::ClearCache();
        // The last argument is the word used in messages, as in "no clip at". A null result from
        // the loader is what counts as missing.
        Resources::RegisterLoader<Clip>(
            [](const std::string& p) { return p == "Clips/Here" ? std::make_shared<Clip>(Clip{p}) : nullptr; }, "clip");
        // Answers only whether the name exists; nothing is loaded for a sprite.
        Resources::RegisterNameCheck("sprite", [](const std::string& p) { return p == "Icons/Known"; });
        auto& r = TypeRegistry::Instance();
        r.Register<Gun>("Gun");
        r.Register<Rifle>("Rifle");
    }

    // Builds one object with a Rifle from `fields`; the load context's error lines in `errors`.
    Rifle* Build(const Json& fields, std::vector<std::string>& errors) {
        Json c = fields;
        c["type"] = "Rifle";
        LogCapture log;
        Log::SetQuiet(true);
        LoadContext ctx;
        ctx.file = "rifle.json";
        world.BeginBatch();
        SceneObject* o = ObjectLoader::Build(Json{{"name", "R"}, {"components", Json::array({c})}}, nullptr, ctx);
        ctx.RunFixups();
        world.EndBatch();
        Log::SetQuiet(false);
        // Lines are appended, and the count check below compares the whole list with this build's
        // errors, so callers must pass an empty list and clear it between builds.
        for (const LogLine& l : log.Lines())
            if (l.level != LogLevel::Info) errors.push_back(l.text);
        EXPECT_EQ(ctx.errors, int(errors.size()));
        // The world owns the component, so the pointer is valid only as long as its object lives.
        return o ? o->GetComponent<Rifle>() : nullptr;
    }
    World world;
};

} // namespace

TEST_F(TypeDescriptionTest, RegisteringATypeTakesTheFieldsItDescribes) {
    const TypeInfo* rifle = TypeRegistry::Instance().Find("Rifle");
    ASSERT_NE(rifle, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& f : rifle->fields) names.push_back(f.name + ":" + f.kind);
    // Inherited fields come first, the rest in the order Describe names them. Checked names carry
    // their own kind, while loaded ones are all plain resources.
    EXPECT_EQ(names, (std::vector<std::string>{"rounds:int", "spread:float", "fire:resource", "steps:list<resource>",
                                               "shell:resource", "icon:sprite", "spares:list<template>"}));
    EXPECT_EQ(rifle->FindField("rounds")->defaultValue, Json(30));
}

TEST_F(TypeDescriptionTest, ResourceFieldsLoadThroughResourcesAndReportWhatIsMissingAlike) {
    std::vector<std::string> errors;
    // The null in steps and the empty name in spares are allowed: they mean no resource and raise
    // no error.
    Rifle* r = Build({{"rounds", 12},
                      {"fire", "Clips/Here"},
                      {"steps", {"Clips/Here", nullptr}},
                      {"shell", "Prefabs/Crate"},
                      {"icon", "Icons/Known"},
                      {"spares", {"Prefabs/Crate", ""}}},
                     errors);
    ASSERT_NE(r, nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(r->rounds, 12);
    ASSERT_TRUE(r->fire);
    EXPECT_EQ(r->fire->path, "Clips/Here");
    ASSERT_EQ(r->steps.size(), 2u);
    EXPECT_EQ(r->steps[0], r->fire) << "one shared resource per path";
    EXPECT_EQ(r->steps[1], nullptr);
    ASSERT_TRUE(r->shell);
    EXPECT_EQ(r->shell->path, "Prefabs/Crate");

    // Written back as the paths they came from.
    Json written = TypeRegistry::Instance().Write(*r, *TypeRegistry::Instance().Find("Rifle"));
    EXPECT_EQ(written["fire"], "Clips/Here");
    // The null entry keeps its place through loading and writing, so later entries do not shift.
    EXPECT_EQ(written["steps"], Json::array({"Clips/Here", nullptr}));
    EXPECT_EQ(written["shell"], "Prefabs/Crate");
    EXPECT_EQ(written["icon"], "Icons/Known");
    EXPECT_EQ(written["spares"], Json::array({"Prefabs/Crate", ""}));

    errors.clear();
    r = Build({{"fire", "Clips/Gone"},
               {"steps", {"Clips/Lost"}},
               {"shell", "Prefabs/Gone"},
               {"icon", "Icons/Gone"},
               {"spares", {"Prefabs/Crate", "Prefabs/Lost"}}},
              errors);
    ASSERT_NE(r, nullptr);
    // (Fields are read in the file object's key order.)
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "rifle.json: field fire: no clip at 'Clips/Gone'",
                          "rifle.json: field icon: no sprite at 'Icons/Gone'",
                          "rifle.json: field shell: no template at 'Prefabs/Gone'",
                          "rifle.json: field spares: no template at 'Prefabs/Lost'",
                          "rifle.json: field steps: no clip at 'Clips/Lost'",
                      }));
    EXPECT_EQ(r->fire, nullptr);
    EXPECT_EQ(r->icon, "Icons/Gone") << "the name is kept: a sprite may be registered later";

    errors.clear();
    // A number is refused by both kinds of field, but with different wording, since one loads a
    // resource and the other reads a string.
    Build({{"fire", 3}, {"icon", 4}}, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"rifle.json: field fire wants a resource path",
                                                "rifle.json: field icon has a value of the wrong kind"}));
}

TEST(TypeDescriptionDeathTest, InheritingAnUnregisteredBaseStopsAtStartUp) {
    // The threadsafe style runs the test program again for the child process, which repeats the
    // registrations below before it reaches the fatal one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TypeRegistry::Instance().Register<Gun>("Gun");
    TypeRegistry::Instance().Register<Orphan>("Orphan"); // its base is there: fine
    // The parentheses are escaped because the text is a regular expression, and the wildcard
    // allows for whatever the compiler puts before the type name.
    EXPECT_DEATH(TypeRegistry::Instance().Register<Orphan2>("Orphan2"),
                 "type Orphan2 inherits the fields of a base type \\(.*Unseen\\) that is not registered yet");
}
