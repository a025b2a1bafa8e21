// The navigation cache: a level loaded again reads its mesh back instead of baking, a changed
// level or changed settings bake again, and a damaged file is ignored and replaced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavTypes.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/engine/platform/TempFolder.h"

namespace ps::test {
namespace {

// A floor with a wall across the middle, gaps at its ends; `wallX` moves the wall along the floor.
struct CachedScene : NavScene {
    CachedScene(const std::string& folder, float wallX = 0, NavMeshSettings s = {}) : settings(s) {
        nav->SetCacheFolder(folder);
        Floor(12);
        Box("Wall", Vec3(wallX, 1, 0), Vec3(1, 2, 14));
    }
    bool Load(const std::string& scene = "town") {
        return nav->BakeCached(scene, settings, physics->CollectStaticGeometry(settings.layerMask));
    }
    // The length of the path around the wall, which tells meshes apart.
    float PathAround() {
        std::vector<Vec3> corners;
        if (nav->CalculatePath(Vec3(-6, 0, 0), Vec3(6, 0, 0), corners) != NavPathStatus::Complete) return -1;
        float sum = 0;
        Vec3 at(-6, 0, 0);
        for (const Vec3& c : corners) sum += glm::distance(at, c), at = c;
        return sum;
    }
    NavMeshSettings settings;
};

TEST(NavMeshCacheTest, AnUnchangedLevelIsReadBackWithTheSameMesh) {
    TempFolder dir;
    CachedScene first(dir.Path());
    ASSERT_TRUE(first.Load());
    EXPECT_FALSE(first.nav->fromCache());
    EXPECT_TRUE(std::filesystem::exists(dir.File("town.navmesh")));

    CachedScene second(dir.Path());
    ASSERT_TRUE(second.Load());
    EXPECT_TRUE(second.nav->fromCache());
    EXPECT_EQ(second.nav->polygonCount(), first.nav->polygonCount());
    EXPECT_NEAR(second.PathAround(), first.PathAround(), 1e-4f);
    EXPECT_GT(first.PathAround(), 12.0f); // around the wall, not through it

    // Agents walk on the cached mesh as on a baked one.
    NavAgent* a = second.Agent("Enemy", Vec3(-6, 0, 0));
    a->speed = 6;
    ASSERT_TRUE(a->SetDestination(Vec3(6, 0, 0)));
    EXPECT_GT(second.WalkTo(a, Vec3(6, 0, 0), 0.3f, 900), 0);
}

TEST(NavMeshCacheTest, AChangedLevelOrChangedSettingsBakeAgain) {
    TempFolder dir;
    CachedScene original(dir.Path());
    ASSERT_TRUE(original.Load());
    const float around = original.PathAround();

    NavMeshSettings wider;
    wider.agentRadius = 1.0f;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CachedScene>()> make;
    };
    const std::vector<Case> cases = {
        {"the wall moved", [&] { return std::make_unique<CachedScene>(dir.Path(), 3.0f); }},
        {"a wider agent", [&] { return std::make_unique<CachedScene>(dir.Path(), 0.0f, wider); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = c.make();
        ASSERT_TRUE(changed->Load());
        EXPECT_FALSE(changed->nav->fromCache());
        EXPECT_GT(std::abs(changed->PathAround() - around), 0.05f) << "the old mesh was used";
        // The fresh bake replaced the file: the same change now reads back.
        auto again = c.make();
        ASSERT_TRUE(again->Load());
        EXPECT_TRUE(again->nav->fromCache());
        EXPECT_NEAR(again->PathAround(), changed->PathAround(), 1e-4f);
        // ... and the original level, now stale in the cache, bakes again.
        CachedScene back(dir.Path());
        ASSERT_TRUE(back.Load());
        EXPECT_FALSE(back.nav->fromCache());
        EXPECT_NEAR(back.PathAround(), around, 1e-4f);
    }
}

TEST(NavMeshCacheTest, ADamagedFileIsIgnoredAndReplaced) {
    TempFolder dir;
    const std::string file = dir.File("town.navmesh");
    {
        CachedScene s(dir.Path());
        ASSERT_TRUE(s.Load());
    }
    const std::string good = ReadFile(file);
    ASSERT_GT(good.size(), 100u);
    std::string flipped = good;
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x5a);
    std::string badMagic = good;
    badMagic[0] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"cut inside the header", good.substr(0, 10)},
        {"cut inside the mesh", good.substr(0, good.size() - 7)},
        {"a byte of the mesh changed", flipped},
        {"another kind of file", badMagic},
        {"trailing bytes", good + "junk"},
        {"not a cache file at all", std::string(4096, '\x7f')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(file, c.bytes);
        CachedScene s(dir.Path());
        ASSERT_TRUE(s.Load());
        EXPECT_FALSE(s.nav->fromCache());
        EXPECT_GT(s.nav->polygonCount(), 0);
        EXPECT_EQ(ReadFile(file), good) << "the damaged file was not replaced by the bake";
    }
}

TEST(NavMeshCacheTest, SceneNamesStayInsideTheFolderAndAnEmptyFolderTurnsTheCacheOff) {
    TempFolder dir;
    NavMeshCache cache(dir.Path());
    EXPECT_EQ(cache.PathFor("../../etc/passwd"), dir.Path() + "/______etc_passwd.navmesh");
    EXPECT_EQ(cache.PathFor(""), dir.Path() + "/_.navmesh");
    ASSERT_TRUE(cache.Store("a/b", 42, {1, 2, 3}));
    EXPECT_EQ(cache.Load("a/b", 42), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_TRUE(cache.Load("a/b", 43).empty()); // another key

    // Off: the second load of the same level still bakes.
    for (int i = 0; i < 2; ++i) {
        CachedScene s("");
        ASSERT_TRUE(s.Load());
        EXPECT_FALSE(s.nav->fromCache());
    }
}

TEST(NavMeshCacheTest, TheDefaultFolderIsThePlayersCacheFolder) {
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    NavMesh nav;
    EXPECT_EQ(nav.cacheFolder(), "/somewhere/cache/pocketstrike/navmesh");
    if (old) setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace ps::test
