#pragma once
// Scenes by name (assets/scenes/<name>.json) or by build position (assets/scenes/build.json lists
// the names in order). A load replaces every object not kept across scenes at the end of the
// frame in which it is asked (asked between frames: at the end of the next one), so the handler or
// tick that asks always finishes before its own object goes. The async form reads and parses over the following frames and
// reports progress; it activates when `allowSceneActivation` is set (default true).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace ps {

class SceneLoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneLoader;
    std::string name_;
    int buildIndex_ = -1;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int stage_ = 0;
    std::string text_;
    std::shared_ptr<Json> json_;
};

class SceneLoader {
public:
    // Queued to the end of the current frame (outside a frame, of the next one). False when the
    // scene does not exist (logged, nothing changes).
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    // Loads at once: for set-up before the frames run (a shell's first scene, a test's fixture),
    // never from game code. Inside a frame it is refused with an error and queued like LoadScene.
    // False when the scene does not exist or does not load.
    static bool LoadSceneNow(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

    // The build list, read once from assets/scenes/build.json.
    static const std::vector<std::string>& BuildList();
    static int BuildIndexOf(const std::string& name);
    static bool SceneExists(const std::string& name);

    // The "settings" object of the current scene (empty object when none).
    static const Json& CurrentSettings();

    // Runs with the scene's settings while its objects are being made (before creation hooks), e.g.
    // to generate level geometry from a map layout.
    using BuildStep = std::function<void(const Json& settings)>;
    static void AddBuildStep(BuildStep step);
    // Called after every scene load, once the scene's objects are created and activated.
    static int AddLoadedListener(std::function<void(const std::string& name)> listener);
    static void RemoveLoadedListener(int id);

    // Loads now from parsed JSON (tests and the async path use it).
    static bool LoadNow(const std::string& name, int buildIndex, const Json& scene);
    // Called once per frame by the content system to advance async loads.
    static void Step();
    static void ResetForTests();
};

} // namespace ps
