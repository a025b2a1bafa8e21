#include "engine/core/Log.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

class ObjectPoolerTest : public PoolFixture {};

TEST_F(ObjectPoolerTest, HandsOutInactiveCopiesByTagAndGrowsOnlyWhereAllowed) {
    Build();
    ObjectPooler* pool = MakePool({Item("Blood", 2, true), Item("Smoke", 1, false)});
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (const Ref<SceneObject>& r : pool->pooledObjects) EXPECT_FALSE(r->activeSelf());

    // A caller that does not activate what it got receives the same copy again.
    SceneObject* a = pool->GetPooledObject("Blood");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pool->GetPooledObject("Blood"), a);
    // Two requests in one frame, each activated by its caller: two copies.
    a->SetActive(true);
    SceneObject* b = pool->GetPooledObject("Blood");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    b->SetActive(true);
    // Exhausted and allowed to grow: a new copy, kept in the pool.
    SceneObject* c = pool->GetPooledObject("Blood");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(pool->pooledObjects.size(), 4u);

    // Exhausted without growth: nothing.
    SceneObject* s = pool->GetPooledObject("Smoke");
    ASSERT_NE(s, nullptr);
    s->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject("Smoke"), nullptr);
    EXPECT_EQ(pool->GetPooledObject("NoSuchKey"), nullptr);
    // Deactivating returns a copy.
    s->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject("Smoke"), s);
}

TEST_F(ObjectPoolerTest, DestroyedCopiesAndGonePoolsAreSkipped) {
    Build();
    EXPECT_EQ(ObjectPooler::Take("Blood"), nullptr) << "no pool at all";

    ObjectPooler* pool = MakePool({Item("Smoke", 2)});
    EXPECT_EQ(ObjectPooler::SharedInstance.Get(), pool);
    SceneObject* first = pool->GetPooledObject("Smoke");
    world.Destroy(first);
    Tick();
    SceneObject* next = ObjectPooler::Take("Smoke");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(pool->pooledObjects.size(), 1u) << "the destroyed copy is dropped";
    world.Destroy(next);
    Tick();
    EXPECT_EQ(ObjectPooler::Take("Smoke"), nullptr);

    // The pool of a level that is gone hands out nothing.
    world.Destroy(pool->owner());
    Tick();
    EXPECT_EQ(ObjectPooler::Take("Smoke"), nullptr);
}

TEST_F(ObjectPoolerTest, TheShippedPoolMakesEveryKeyWithoutErrors) {
    Build();
    LogCapture log;
    SceneObject* o = Resources::Instantiate("Prefabs/ObjectPooler");
    ASSERT_NE(o, nullptr);
    auto* pool = o->GetComponent<ObjectPooler>();
    ASSERT_NE(pool, nullptr);
    Tick();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    for (const char* key : {"Bullet", "BulletRocket", "Pumpkin", "BulletEnemy", "BossPumpkin", "Blood", "Smoke",
                            "Explosion", "TextEffect"}) {
        SCOPED_TRACE(key);
        SceneObject* copy = pool->GetPooledObject(key);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->tag(), key);
        EXPECT_FALSE(copy->activeInHierarchy());
    }
    size_t made = pool->pooledObjects.size();
    // A minute of steady rifle fire (10 shots a second, 1.5 s flights) never makes an object.
    for (int frame = 0; frame < 60 * 50; ++frame) {
        if (frame % 5 == 0) Launch("Bullet", {0, 30, 0}, {0, 0, 6000});
        Tick();
    }
    EXPECT_EQ(pool->pooledObjects.size(), made);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

} // namespace
} // namespace ps::game::test
