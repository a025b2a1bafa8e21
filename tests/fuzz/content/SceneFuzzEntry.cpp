/*
 * Runs one byte string through the scene and template readers. FeedScene splits the input, writes
 * the template parts as files under a private assets folder, clears the caches, then loads the
 * scene, instantiates the templates, runs one frame and writes the root objects back to JSON. The
 * folder and the registered types last for the whole process, while the World lives for one input.
 */
#include "tests/fuzz/content/SceneFuzzEntry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace ps::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxTemplates = 8;

// A private assets folder whose resources/Fuzz/ holds the templates of the current input.
const fs::path& TemplateFolder() {
    // The static makes the folder once per process. mkdtemp replaces the X's in pattern itself, so
    // the assets path can only be set after it succeeds.
    static const fs::path folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ps-fuzz-scene-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Paths::SetAssets(pattern);
        fs::create_directories(fs::path(pattern) / "resources" / "Fuzz");
        return fs::path(pattern) / "resources" / "Fuzz";
    }();
    return folder;
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimTypes();
    // Called before atexit on purpose: exit handlers and static destructors run in reverse order,
    // so the stored path still exists when the handler uses it.
    TemplateFolder();
    Log::SetQuiet(true);
    // The folder goes when the process ends normally (libFuzzer's -runs, the corpus test).
    std::atexit([] {
        std::error_code ec;
        // Two steps up from resources/Fuzz is the mkdtemp folder. The error code keeps a failed
        // removal from throwing during exit.
        fs::remove_all(TemplateFolder().parent_path().parent_path(), ec);
    });
}

// Gives one to nine parts. After eight separators the rest stays whole, further separators
// included; an empty input gives one empty part.
std::vector<std::string_view> Parts(std::string_view input) {
    std::vector<std::string_view> parts;
    constexpr std::string_view kSeparator = "\n----\n";
    size_t start = 0;
    while (parts.size() < size_t(kMaxTemplates)) {
        const size_t at = input.find(kSeparator, start);
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(start, at - start));
        start = at + kSeparator.size();
    }
    parts.push_back(input.substr(start));
    return parts;
}

void WriteAll(const SceneObject& o) {
    const Json written = ObjectLoader::Write(o);
    (void)written.dump();
}

} // namespace

int FeedScene(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    const std::vector<std::string_view> parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int i = 1; i <= kMaxTemplates; ++i) {
        const fs::path file = TemplateFolder() / ("T" + std::to_string(i) + ".json");
        // Unused names are removed so that no template survives from the previous input: three
        // parts write T1 and T2 and remove T3 to T8.
        if (size_t(i) < parts.size()) std::ofstream(file, std::ios::binary | std::ios::trunc) << parts[size_t(i)];
        else fs::remove(file);
    }
    Resources::ClearCache();
    SceneLoader::ResetForTests();
    {
        World world;
        // A scene that does not parse is skipped, but its templates are still instantiated.
        if (auto scene = ParseJson(std::string(parts[0]), "fuzz.json")) SceneLoader::LoadNow("fuzz", -1, *scene);
        for (size_t i = 1; i < parts.size(); ++i) Resources::Instantiate("Fuzz/T" + std::to_string(i));
        world.Frame(1 / 60.f);
        for (Transform* root : world.roots()) WriteAll(*root->gameObject());
    }
    Resources::ClearCache();
    return 0;
}

} // namespace ps::fuzz
