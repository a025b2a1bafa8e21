// Every scene and every template the game ships, loaded the way the program loads them, with
// every module's types registered: a line at warning or error level is a content fault (a
// misspelt field, a reference to nothing, a missing sound), or a loader fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "game/state/Static.h"
#include "shells/common/GameRuntime.h"

namespace fs = std::filesystem;
using namespace ps;

namespace {

std::vector<std::string> Problems(const LogCapture& log) {
    std::vector<std::string> out;
    for (const LogLine& l : log.Lines())
        if (l.level != LogLevel::Info) out.push_back(std::string(ToString(l.level)) + ": " + l.text);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}

// File names under `folder` with the extension, as resource paths without it, sorted.
std::vector<std::string> FilesUnder(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> out;
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == extension)
            out.push_back(fs::relative(e.path(), folder).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class AllContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        save = (fs::temp_directory_path() / ("ps-all-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".db")).string();
        fs::remove(save);
        options.headless = true;
        options.savePath = save;
        options.lang = "en";
        Log::SetQuiet(true);
    }
    void TearDown() override {
        runtime.Shutdown();
        Log::SetQuiet(false);
        fs::remove(save);
        fs::remove(save + "-wal");
        fs::remove(save + "-shm");
    }
    // Starts the game on `scene` and runs it for a second.
    void StartOn(const std::string& scene) {
        options.scene = scene;
        std::string error;
        ASSERT_TRUE(runtime.Start(options, host, error)) << error;
        for (int i = 0; i < 60; ++i) runtime.Step(1 / 60.f);
    }

    std::string save;
    shell::Options options;
    FakeHost host;
    shell::GameRuntime runtime;
};

TEST_F(AllContentTest, EverySceneLoadsWithoutAWarning) {
    const auto scenes = FilesUnder(fs::path(Paths::Assets()) / "scenes", ".json");
    ASSERT_FALSE(scenes.empty());
    // Scenes that pass on by themselves, and the scene they are on after a second: the classic loading
    // scene loads Static.sceneName. The first scene stays on its consent prompt (a fresh store).
    const std::map<std::string, std::string> passesOn = {{"loading", "menu"}};
    bool started = false;
    for (const std::string& scene : scenes) {
        if (scene == "build") continue; // the build list, not a scene
        SCOPED_TRACE(scene);
        LogCapture log;
        // What the flow has set before these scenes are entered: the level to re-enter, the next scene.
        if (started) runtime.store().SetString("LevelSceneName", "scene01a");
        game::Static::sceneName = "menu";
        if (!started) {
            StartOn(scene);
            started = true;
        } else {
            ASSERT_TRUE(SceneLoader::LoadScene(scene));
            for (int i = 0; i < 60; ++i) runtime.Step(1 / 60.f);
        }
        const auto next = passesOn.find(scene);
        EXPECT_EQ(runtime.world().sceneName(), next == passesOn.end() ? scene : next->second);
        const auto problems = Problems(log);
        EXPECT_TRUE(problems.empty()) << "scene " << scene << ":" << Joined(problems);
    }
}

TEST_F(AllContentTest, EveryTemplateBuildsWithoutAWarning) {
    const auto templates = FilesUnder(fs::path(Paths::Assets()) / "resources", ".json");
    ASSERT_FALSE(templates.empty());
    // Templates are built into a running game, as the code that uses them does.
    const auto& build = SceneLoader::BuildList();
    ASSERT_FALSE(build.empty());
    StartOn(build.front());
    // The pieces every level scene shares (the player, the level's HUD canvas) need each other and a
    // level around them: the scene test above builds them inside every level that uses them.
    const std::set<std::string> levelPieces = {"Prefabs/Player", "Prefabs/LevelCanvas"};
    for (const std::string& path : templates) {
        if (levelPieces.count(path)) continue;
        SCOPED_TRACE(path);
        LogCapture log;
        // Held by handle: a template of a single-instance manager removes its own copy.
        Ref<SceneObject> o = Resources::Instantiate(path);
        EXPECT_TRUE(o) << path;
        for (int i = 0; i < 10; ++i) runtime.Step(1 / 60.f);
        if (SceneObject* live = o.Get(); live && !live->isDestroyed()) runtime.world().Destroy(live);
        runtime.Step(1 / 60.f);
        const auto problems = Problems(log);
        EXPECT_TRUE(problems.empty()) << "template " << path << ":" << Joined(problems);
    }
}
