// Contact and trigger events: order, contact points, who receives them, the collision matrix, and
// callbacks that switch things off in the middle of delivery.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace ps::test {
namespace {

// Zone spans x from -1 to 1 and the ball's radius is 0.5, so they overlap while the ball's centre
// is between -1.5 and 1.5. From -3 at 5 units/s and 0.02 s a tick, that is roughly tick 15 to tick
// 45 of the 100.
TEST(TriggerEventTest, EnterStayExitInOrderOnBothSides) {
    PhysicsScene s;
    SceneObject* zone = s.Box("Zone", Vec3(0), Vec3(2));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<Recorder>();
    SceneObject* ball = s.Body<SphereCollider>("Ball", Vec3(-3, 0, 0));
    auto* rb = ball->GetComponent<RigidBody>();
    rb->useGravity = false;
    rb->SetVelocity(Vec3(5, 0, 0)); // crosses the zone in about a second
    auto* ballLog = ball->AddComponent<Recorder>();

    s.Ticks(100);
    EXPECT_GT(ball->transform().position().x, 3); // a trigger does not stop anything
    EXPECT_EQ(zoneLog->Sequence(), "trigger-enter trigger-stay trigger-exit");
    EXPECT_EQ(ballLog->Sequence(), "trigger-enter trigger-stay trigger-exit");
    // Sequence folds adjacent repeats, so a doubled enter would still read as one there; the plain
    // counts catch it.
    EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
    EXPECT_EQ(zoneLog->events.front().other, "Ball");
    EXPECT_EQ(ballLog->events.front().other, "Zone");
    // A trigger pair must raise trigger events only, not collision events as well.
    EXPECT_EQ(zoneLog->Count("enter"), 0);
}

TEST(TriggerEventTest, DisablingAColliderInsideEndsTheOverlap) {
    PhysicsScene s;
    SceneObject* zone = s.Box("Zone", Vec3(0), Vec3(4));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<Recorder>();
    SceneObject* ball = s.Body<SphereCollider>("Ball", Vec3(0));
    // Without gravity the ball stays at the centre of the zone, so the exit below can only come
    // from switching its collider off.
    ball->GetComponent<RigidBody>()->useGravity = false;
    s.Ticks(3);
    EXPECT_EQ(zoneLog->Sequence(), "trigger-enter trigger-stay");
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    s.Ticks(2);
    EXPECT_EQ(zoneLog->Sequence(), "trigger-enter trigger-stay trigger-exit");
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    s.Ticks(2);
    // Only adjacent repeats are folded, so the second enter shows up as a new entry after the
    // exit.
    EXPECT_EQ(zoneLog->Sequence(), "trigger-enter trigger-stay trigger-exit trigger-enter trigger-stay");
}

TEST(TriggerEventTest, StaticTriggerIgnoresStaticColliders) {
    PhysicsScene s;
    SceneObject* zone = s.Box("Zone", Vec3(0), Vec3(4));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* log = zone->AddComponent<Recorder>();
    // The crate lies wholly inside the zone, but neither object has a RigidBody, and such a pair
    // must stay silent.
    s.Box("Crate", Vec3(0), Vec3(1));
    s.Ticks(3);
    EXPECT_TRUE(log->events.empty());
}

TEST(CollisionEventTest, ContactPointsLieBelowARestingBody) {
    PhysicsScene s;
    SceneObject* floor = s.Floor(0);
    auto* floorLog = floor->AddComponent<Recorder>();
    SceneObject* crate = s.Body<BoxCollider>("Crate", Vec3(0, 2, 0));
    auto* log = crate->AddComponent<Recorder>();
    s.Ticks(100);

    // An ASSERT, because front() and back() below need a non-empty list.
    ASSERT_GE(log->events.size(), 2u);
    EXPECT_EQ(log->Sequence(), "enter stay");
    const auto& enter = log->events.front();
    EXPECT_EQ(enter.other, "Floor");
    // The velocity is the other object's minus the receiver's: the floor is at rest and the crate
    // falls, so y comes out positive.
    EXPECT_GT(enter.relativeVelocity.y, 3); // the floor came up at it
    EXPECT_GT(enter.impulse.y, 0);          // and pushed it up
    const auto& last = log->events.back();
    ASSERT_GE(last.contacts.size(), 3u);
    for (const ContactPoint& p : last.contacts) {
        EXPECT_NEAR(p.point.y, 0, 0.02f);
        EXPECT_NEAR(glm::dot(p.normal, kUp), 1, 1e-3f); // from the floor toward the crate
        EXPECT_LE(p.separation, 0.01f);
        // The unit crate rests with its centre near 0.5, so points over 0.4 below it belong to the
        // bottom face.
        EXPECT_LT(p.point.y, crate->transform().position().y - 0.4f);
        EXPECT_EQ(p.thisCollider, crate->GetComponent<BoxCollider>());
        EXPECT_EQ(p.otherCollider, floor->GetComponent<BoxCollider>());
    }
    // The floor's side sees the same contact the other way round.
    ASSERT_FALSE(floorLog->events.empty());
    EXPECT_EQ(floorLog->events.front().what, "enter");
    EXPECT_EQ(floorLog->events.front().other, "Crate");
    ASSERT_FALSE(floorLog->events.front().contacts.empty());
    // The normal points toward whichever object receives the event, so the floor gets the crate's
    // normal negated, and the impulse changes sign with it.
    EXPECT_NEAR(glm::dot(floorLog->events.front().contacts[0].normal, kUp), -1, 1e-3f);
    EXPECT_LT(floorLog->events.front().impulse.y, 0);
}

TEST(CollisionEventTest, ColliderOnAChildReportsToTheBodyObjectToo) {
    PhysicsScene s;
    s.Floor(0);
    SceneObject* enemy = s.world.CreateObject("Enemy");
    enemy->transform().SetPosition(Vec3(0, 3, 0));
    // The body goes on before the collider exists, and on a different object; the child's collider
    // must still join it.
    enemy->AddComponent<RigidBody>();
    auto* bodyLog = enemy->AddComponent<Recorder>();
    SceneObject* feet = s.world.CreateObject("Feet", enemy);
    feet->transform().SetLocalPosition(Vec3(0, -0.5f, 0));
    feet->AddComponent<BoxCollider>()->size = Vec3(1, 0.2f, 1);
    auto* feetLog = feet->AddComponent<Recorder>();
    s.Ticks(100);
    EXPECT_EQ(bodyLog->Sequence("Floor"), "enter stay");
    EXPECT_EQ(feetLog->Sequence("Floor"), "enter stay");
    // The feet box is 0.2 tall, so its centre rests 0.1 above the floor. Only a collider that
    // really carries the parent body ends there.
    EXPECT_NEAR(feet->transform().position().y, 0.1f, 0.03f);
}

TEST(CollisionEventTest, IgnoredLayersPassThroughEachOther) {
    PhysicsScene s;
    constexpr int kGhost = 12;
    s.Floor(0);
    SceneObject* ghost = s.Body<SphereCollider>("Ghost", Vec3(0, 2, 0));
    ghost->SetLayer(kGhost);
    Physics::IgnoreLayerCollision(kGhost, 0);
    // The layers are asked for in the opposite order from the call above, so the setting must hold
    // both ways round.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kGhost));
    s.Ticks(60);
    // The floor fills y from -1 to 0, so a centre below -1 has gone right through; a ghost that
    // landed would rest at 0.5.
    EXPECT_LT(ghost->transform().position().y, -1);

    // Turned back on, a second ghost lands.
    Physics::IgnoreLayerCollision(kGhost, 0, false);
    SceneObject* other = s.Body<SphereCollider>("Other", Vec3(3, 2, 0));
    other->SetLayer(kGhost);
    s.Ticks(100);
    EXPECT_NEAR(other->transform().position().y, 0.5f, 0.03f);
}

// A projectile that switches itself off on its first contact, the way pooled bullets do.
struct Projectile : Behaviour {
    int hits = 0;
    // The object that was hit gets its message first, then the projectile deactivates its own
    // object while physics is still delivering this contact.
    void OnCollisionEnter(const Collision& c) override {
        ++hits;
        c.gameObject->SendNamed("damage", 10);
        gameObject()->SetActive(false);
    }
};

TEST(CollisionEventTest, ProjectileSwitchingItselfOffMidDelivery) {
    PhysicsScene s;
    SceneObject* wall = s.Box("Wall", Vec3(5, 0, 0), Vec3(0.5f, 4, 4));
    auto* wallLog = wall->AddComponent<Recorder>();
    SceneObject* shot = s.Body<SphereCollider>("Shot", Vec3(0));
    shot->GetComponent<SphereCollider>()->radius = 0.1f;
    auto* rb = shot->GetComponent<RigidBody>();
    rb->useGravity = false;
    auto* p = shot->AddComponent<Projectile>();
    // The wall's near face is at 4.75, so the shot touches it with its centre at 4.65. At 0.6
    // units a tick that is about the eighth tick.
    rb->SetVelocity(Vec3(30, 0, 0));
    s.Ticks(30);
    EXPECT_EQ(p->hits, 1);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(wallLog->Sequence(), "enter exit"); // the wall hears it leave
    // Back from the pool with a fresh launch: a second hit.
    shot->transform().SetPosition(Vec3(0));
    // Moved before it is activated, so it comes back away from the wall and not still touching it.
    // The velocity is set afterwards, so nothing depends on what survives deactivation.
    shot->SetActive(true);
    rb->SetVelocity(Vec3(30, 0, 0));
    s.Ticks(30);
    EXPECT_EQ(p->hits, 2);
}

TEST(CollisionEventTest, DestroyedObjectsStopReporting) {
    PhysicsScene s;
    s.Floor(0);
    SceneObject* crate = s.Body<BoxCollider>("Crate", Vec3(0, 0.5f, 0));
    // Added before the first tick, so the floor's enter event is not missed.
    auto* floorLog = s.world.Find("Floor")->AddComponent<Recorder>();
    s.Ticks(5);
    ASSERT_EQ(floorLog->Sequence(), "enter stay");
    s.world.Destroy(crate);
    s.Ticks(5);
    // This differs from deactivation, where the other side does get an exit.
    EXPECT_EQ(floorLog->Sequence(), "enter stay"); // no exit from a destroyed object
    EXPECT_EQ(s.physics->bodyCount(), 0u);
    // Only the floor's collider is left; it has no RigidBody, so it does not count as a body.
    EXPECT_EQ(s.physics->colliderCount(), 1u);
}

} // namespace
} // namespace ps::test
