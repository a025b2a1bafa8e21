/*
 * Replaces the world's current scene from JSON: at once, at the end of a frame, or in stages over
 * several Step calls. All these ways end in LoadNow, which unloads the old objects, builds the new
 * ones in one world batch, runs the fixups and build steps, ends the batch and then calls the
 * listeners. The build list, settings, steps, listeners and pending async operations live in one
 * shared State. Build steps and listeners have to be added before the load they are meant to see.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>

#include "engine/content/JsonFile.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace ps {
namespace {
struct State {
    bool buildRead = false;
    std::vector<std::string> build;
    Json settings = Json::object();
    std::vector<SceneLoader::BuildStep> steps;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
    int nextListener = 1;
    std::vector<std::shared_ptr<SceneLoadOperation>> ops;
};
State& state() {
    static State s;
    return s;
}
std::string SceneFile(const std::string& name) { return Paths::Assets() + "/scenes/" + name + ".json"; }
} // namespace

const std::vector<std::string>& SceneLoader::BuildList() {
    State& s = state();
    if (!s.buildRead) {
        // Set before reading, so a missing or malformed list is reported once and then stays empty
        // instead of being read on each call.
        s.buildRead = true;
        std::string file = Paths::Assets() + "/scenes/build.json";
        if (auto j = ReadJsonFile(file)) {
            if (j->contains("scenes") && (*j)["scenes"].is_array()) {
                // Entries that are not strings are skipped and take no position: ["A", 3, "B"]
                // puts B at 1.
                for (auto& n : (*j)["scenes"])
                    if (n.is_string()) s.build.push_back(n.get<std::string>());
            } else {
                Log::Error(file + ": wants {\"scenes\": [names...]}");
            }
        }
    }
    return s.build;
}

int SceneLoader::BuildIndexOf(const std::string& name) {
    const auto& b = BuildList();
    auto it = std::find(b.begin(), b.end(), name);
    // A name listed twice gives its first position; a name not in the list gives -1.
    return it == b.end() ? -1 : int(it - b.begin());
}

bool SceneLoader::SceneExists(const std::string& name) {
    // SceneFile pastes the name into a path, so names with a slash or ".." are refused to keep
    // lookups directly in the scenes folder.
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos) return false;
    return Paths::FileExists(SceneFile(name));
}

// The reference stays valid, but the next load replaces the contents; copy what has to outlast the
// scene.
const Json& SceneLoader::CurrentSettings() { return state().settings; }

void SceneLoader::AddBuildStep(BuildStep step) { state().steps.push_back(std::move(step)); }

int SceneLoader::AddLoadedListener(std::function<void(const std::string&)> listener) {
    State& s = state();
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
    int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneLoader::RemoveLoadedListener(int id) {
    auto& l = state().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

bool SceneLoader::LoadNow(const std::string& name, int buildIndex, const Json& scene) {
    World& w = World::Get();
    State& s = state();
    // Checked before anything is unloaded, so a bad document leaves the present scene standing.
    if (!scene.is_object()) {
        Log::Error(SceneFile(name) + ": a scene must be a JSON object");
        return false;
    }
    w.UnloadSceneObjects();
    w.SetScene(name, buildIndex >= 0 ? buildIndex : BuildIndexOf(name));
    // Stored before the batch, since the build steps below receive this object and code run during
    // the load may ask for CurrentSettings.
    s.settings = scene.contains("settings") && scene["settings"].is_object() ? scene["settings"] : Json::object();
    LoadContext ctx;
    ctx.file = SceneFile(name);
    w.BeginBatch();
    if (scene.contains("objects")) {
        if (!scene["objects"].is_array()) ctx.Error("objects wants a list");
        else
            for (const Json& o : scene["objects"]) ObjectLoader::Build(o, nullptr, ctx);
    }
    // Runs once all roots are built, so a reference can point to an object later in the file.
    // treeRoot stays null here, which makes ResolveObject look relative paths up among the created
    // roots.
    ctx.RunFixups();
    // Still inside the batch, so objects a step makes get their creation hooks together with those
    // from the file.
    for (auto& step : s.steps) step(s.settings);
    w.EndBatch();
    w.NotifySceneLoaded();
    // A copy, so a listener may add or remove listeners while this runs. One added now first hears
    // the next load; one removed now may still be called this time.
    auto listeners = s.listeners;
    for (auto& [id, l] : listeners) l(name);
    Log::Info("scene loaded: " + name);
    return true;
}

static bool LoadByName(const std::string& name, int buildIndex) {
    if (!SceneLoader::SceneExists(name)) {
        Log::Error("scene not found: '" + name + "' (" + SceneFile(name) + ")");
        return false;
    }
    std::string file = SceneFile(name);
    // Only the existence check happens in the call, so true means queued, not loaded. The lambda
    // holds copies because the caller's name may be gone by then, and a file that fails to parse
    // leaves the present scene in place.
    World::Get().AtEndOfFrame([name, buildIndex, file] {
        if (auto j = ReadJsonFile(file)) SceneLoader::LoadNow(name, buildIndex, *j);
    });
    return true;
}

bool SceneLoader::LoadScene(const std::string& name) { return LoadByName(name, -1); }

bool SceneLoader::LoadSceneNow(const std::string& name) {
    if (World::Get().inFrame()) {
        Log::Error("LoadSceneNow('" + name + "') inside a frame would destroy its caller: loading at the end of it");
        return LoadByName(name, -1);
    }
    if (!SceneExists(name)) {
        Log::Error("scene not found: '" + name + "' (" + SceneFile(name) + ")");
        return false;
    }
    auto j = ReadJsonFile(SceneFile(name));
    return j && LoadNow(name, -1, *j);
}

bool SceneLoader::LoadScene(int buildIndex) {
    const auto& b = BuildList();
    if (buildIndex < 0 || buildIndex >= int(b.size())) {
        Log::Error("no scene at build position " + std::to_string(buildIndex));
        return false;
    }
    // The position is passed along because a name may be listed twice: with ["A", "B", "A"],
    // position 2 stays 2, while a lookup by name would give 0.
    return LoadByName(b[size_t(buildIndex)], buildIndex);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    if (!SceneExists(name)) {
        Log::Error("scene not found: '" + name + "' (" + SceneFile(name) + ")");
        op->failed_ = op->done_ = true;
        return op;
    }
    state().ops.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
    const auto& b = BuildList();
    if (buildIndex < 0 || buildIndex >= int(b.size())) {
        Log::Error("no scene at build position " + std::to_string(buildIndex));
        auto op = std::make_shared<SceneLoadOperation>();
        op->failed_ = op->done_ = true;
        return op;
    }
    auto op = LoadSceneAsync(b[size_t(buildIndex)]);
    // Setting it after queuing is early enough, since the index is only read when the scene
    // activates.
    op->buildIndex_ = buildIndex;
    return op;
}

void SceneLoader::Step() {
    State& s = state();
    // Walks a copy, so changes to the list during the loop cannot disturb it. Each operation
    // advances at most one stage per call: read, parse, then queue the activation.
    auto ops = s.ops;
    for (auto& op : ops) {
        if (op->done_) continue;
        switch (op->stage_) {
        case 0: // read the file
            if (!Paths::ReadFile(SceneFile(op->name_), op->text_)) {
                Log::Error(SceneFile(op->name_) + ": file not found or unreadable");
                op->failed_ = op->done_ = true;
                break;
            }
            op->progress_ = 0.3f;
            op->stage_ = 1;
            break;
        case 1: { // parse it
            auto j = ParseJson(op->text_, SceneFile(op->name_));
            op->text_.clear();
            if (!j) {
                op->failed_ = op->done_ = true;
                break;
            }
            op->json_ = std::make_shared<Json>(std::move(*j));
            op->progress_ = 0.6f;
            op->stage_ = 2;
            break;
        }
        case 2: // ready; waits for permission to activate
            op->progress_ = 0.9f;
            if (!op->allowSceneActivation) break;
            // Moves past the ready stage so that later Step calls do not queue the activation
            // again.
            op->stage_ = 3;
            // Holding the shared pointer keeps the operation alive until it activates, even if the
            // caller dropped its handle.
            World::Get().AtEndOfFrame([op] {
                SceneLoader::LoadNow(op->name_, op->buildIndex_, *op->json_);
                op->json_.reset();
                op->progress_ = 1.0f;
                op->done_ = true;
            });
            break;
        default: break;
        }
    }
    // An operation finished at the end of a frame stays listed until the next Step removes it
    // here.
    std::erase_if(s.ops, [](const auto& op) { return op->done_; });
}

// Build steps and listeners are kept; the build list is read again on next use.
void SceneLoader::ResetForTests() {
    State& s = state();
    s.buildRead = false;
    s.build.clear();
    s.ops.clear();
    s.settings = Json::object();
}

} // namespace ps
