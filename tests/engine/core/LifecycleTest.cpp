/*
 * Pins down when the world calls the hooks of a behaviour, and how objects are found, parented and
 * destroyed. Recorder appends each hook call to one global list, which tests compare with the full
 * expected sequence, so both a missing and an extra call fail. Creation and activation run inside
 * AddComponent unless a batch is open or the object is inactive; the first-activation hook and the
 * ticks wait for world.Frame, and destruction waits for the end of that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace ps;

namespace {
// One list for all recorders, so the order between different objects can be checked too. SetUp
// empties it for each test.
std::vector<std::string> g_events;

struct Recorder : Behaviour {
    // Outside a batch, AddComponent has already logged create and activate as "r" before a caller
    // can change the tag.
    std::string tag = "r";
    void OnCreate() override { g_events.push_back(tag + ":create"); }
    void OnActivate() override { g_events.push_back(tag + ":activate"); }
    void OnFirstActivate() override { g_events.push_back(tag + ":first"); }
    void Tick() override { g_events.push_back(tag + ":tick"); }
    void LateTick() override { g_events.push_back(tag + ":late"); }
    void OnDeactivate() override { g_events.push_back(tag + ":deactivate"); }
    void OnDestroy() override { g_events.push_back(tag + ":destroy"); }
};

// Overrides no hook, so the world has no reason to tick it.
struct Quiet : Behaviour {};
struct OnlyTick : Behaviour {
    int ticks = 0;
    void Tick() override { ++ticks; }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    World world;
};
} // namespace

TEST_F(LifecycleTest, OrderOfHooksFromCreationToDeferredDestruction) {
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:create", "r:activate"}));
    world.Frame(1 / 60.f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:create", "r:activate", "r:first", "r:tick", "r:late"}));
    g_events.clear();
    o->SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:deactivate"}));
    world.Frame(1 / 60.f);
    // The one event is the deactivation logged by SetActive before the frame.
    EXPECT_EQ(g_events.size(), 1u) << "an inactive behaviour is not ticked";
    o->SetActive(true);
    // Drops the activation just logged, so the final list holds only the events of the destruction
    // frame.
    g_events.clear();
    Ref<Recorder> ref(r);
    world.Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    EXPECT_TRUE(g_events.empty());
    world.Frame(1 / 60.f);
    EXPECT_FALSE(ref);
    // The object still ticks in the frame that destroys it, and is deactivated before it is
    // destroyed. There is no second "first", since that hook does not run again after
    // reactivation.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:tick", "r:late", "r:deactivate", "r:destroy"}));
}

TEST_F(LifecycleTest, BatchDefersCreationUntilEveryObjectExists) {
    world.BeginBatch();
    SceneObject* a = world.CreateObject("A");
    // The tag can still be set after AddComponent here, because the open batch holds the creation
    // hook back.
    a->AddComponent<Recorder>()->tag = "a";
    SceneObject* b = world.CreateObject("B", a);
    b->AddComponent<Recorder>()->tag = "b";
    EXPECT_TRUE(g_events.empty());
    world.EndBatch();
    // Hooks run object by object in the order of creation: a is created and activated before b is
    // created.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create", "a:activate", "b:create", "b:activate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    SceneObject* parent = world.CreateObject("P");
    parent->SetActive(false);
    SceneObject* child = world.CreateObject("C", parent);
    // The child is active itself, but its inactive parent holds back even the creation hook until
    // the parent is switched on.
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:create", "r:activate"}));
}

TEST_F(LifecycleTest, OnlyOverridingBehavioursAreTicked) {
    SceneObject* o = world.CreateObject("A");
    auto* q = o->AddComponent<Quiet>();
    auto* t = o->AddComponent<OnlyTick>();
    // The mask reflects which tick hooks the type overrides: none for Quiet, only the frame tick
    // for OnlyTick.
    EXPECT_EQ(q->tickMask(), 0);
    EXPECT_EQ(t->tickMask(), kTickFrame);
    world.Frame(0.01f);
    world.Frame(0.01f);
    EXPECT_EQ(t->ticks, 2);
}

TEST_F(LifecycleTest, DisabledComponentStopsTickingAndResumes) {
    SceneObject* o = world.CreateObject("A");
    auto* t = o->AddComponent<OnlyTick>();
    world.Frame(0.01f);
    t->SetEnabled(false);
    world.Frame(0.01f);
    t->SetEnabled(true);
    world.Frame(0.01f);
    // Three frames were run and the middle one was skipped while disabled, which leaves 2.
    EXPECT_EQ(t->ticks, 2);
}

TEST_F(LifecycleTest, DestroyInsideTickIsSafe) {
    struct Killer : Behaviour {
        SceneObject* victim = nullptr;
        void Tick() override {
            if (victim) world().Destroy(victim);
            // Destroys its own object while its Tick is still running, which works because
            // destruction is deferred to the end of the frame.
            world().Destroy(gameObject());
        }
    };
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    auto* vt = b->AddComponent<OnlyTick>();
    a->AddComponent<Killer>()->victim = b;
    Ref<OnlyTick> ref(vt);
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
    // Both objects are gone after the single frame in which they were destroyed.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, LookupsByNamePathAndTag) {
    SceneObject* canvas = world.CreateObject("Canvas");
    SceneObject* panel = world.CreateObject("Panel", canvas);
    SceneObject* cross = world.CreateObject("CrossHair", panel);
    cross->SetTag("Aim");
    SceneObject* other = world.CreateObject("Enemy");
    other->SetTag("Enemy");
    SceneObject* other2 = world.CreateObject("Enemy2");
    other2->SetTag("Enemy");
    EXPECT_EQ(world.Find("Canvas/Panel/CrossHair"), cross);
    // A bare name matches at any depth, while a name with slashes is followed as a path.
    EXPECT_EQ(world.Find("CrossHair"), cross);
    EXPECT_EQ(world.Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(canvas->Find("Panel/CrossHair"), cross);
    EXPECT_EQ(cross->Path(), "Canvas/Panel/CrossHair");
    EXPECT_EQ(world.FindWithTag("Aim"), cross);
    EXPECT_EQ(world.FindAllWithTag("Enemy").size(), 2u);
    // CrossHair keeps its own active flag, but an inactive parent is enough to hide it from the
    // world lookups.
    panel->SetActive(false);
    EXPECT_EQ(world.Find("Canvas/Panel/CrossHair"), nullptr) << "lookups skip inactive objects";
    EXPECT_EQ(world.FindWithTag("Aim"), nullptr);
    EXPECT_EQ(canvas->transform().Find("Panel/CrossHair"), &cross->transform()) << "child paths include inactive";
}

TEST_F(LifecycleTest, ComponentLookupsInChildrenAndParents) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* mid = world.CreateObject("Mid", root);
    SceneObject* leaf = world.CreateObject("Leaf", mid);
    auto* t = leaf->AddComponent<OnlyTick>();
    auto* q = root->AddComponent<Quiet>();
    EXPECT_EQ(root->GetComponentInChildren<OnlyTick>(), t);
    EXPECT_EQ(leaf->GetComponentInParent<Quiet>(), q);
    // Asking for the base type finds components of derived types too: Quiet on the root itself and
    // OnlyTick on the leaf.
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>().size(), 2u);
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<OnlyTick>(), nullptr);
    // Passing true includes inactive objects, which the call above skips.
    EXPECT_EQ(root->GetComponentInChildren<OnlyTick>(true), t);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPlacement) {
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetRotation(Euler(0, 90, 0));
    b->transform().SetPosition({10, 0, 5});
    // With true the world position is kept and the local one is worked out anew; with B already at
    // its place in the world, it must not move.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_NEAR(glm::distance(b->transform().position(), Vec3(10, 0, 5)), 0.0f, 1e-4f);
    // B lies 5 along world z from A. A is turned 90 degrees about y, so its own x axis points
    // along negative world z, which makes the offset -5 on local x.
    EXPECT_NEAR(glm::distance(b->transform().localPosition(), Vec3(-5, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(a->transform().forward(), Vec3(1, 0, 0)), 0.0f, 1e-5f);
    // Sibling order.
    SceneObject* c = world.CreateObject("C", a);
    // B is already the first child, so C is appended at index 1.
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(a->transform().GetChild(0), &c->transform());
    // The angles are in degrees and must come back in the same form: 200 about y has to return as
    // 200, not as the equal turn of -160.
    Vec3 e = ToEuler(Euler(30, 200, 10));
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 200, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}
