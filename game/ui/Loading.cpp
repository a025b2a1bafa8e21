/*
 * Starts one background load on first activation and writes its progress to a label on later
 * ticks. The two steps share the operation in async, which is null until the load has been
 * started.
 */
#include "game/ui/Loading.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/state/Static.h"
#include "game/ui/SceneNames.h"

namespace ps::game {

// For example 0.45 gives "Loading 45%" and 0.999 gives 99. The added 1e-4 is in percent, so 100
// shows only from about a millionth below 1.
std::string Loading::ProgressText(float progress) {
    // A hair over the product, so that 0.29 shows 29 and not the 28.99... of its binary value.
    const int percent = int(std::floor(double(progress) * 100.0 + 1e-4));
    return "Loading " + std::to_string(percent) + "%";
}

void Loading::OnFirstActivate() {
    std::string next = Static::sceneName;
    if (next.empty() || SceneNames::IsRelay(next) || !SceneLoader::SceneExists(next)) {
        Log::Error("Loading: \"" + next + "\" is no scene to load; going to the menu");
        next = std::string(SceneNames::kMenu);
    }
    async = SceneLoader::LoadSceneAsync(next);
}

void Loading::Tick() {
    if (!async) return;
    if (Text* t = textLoading.Get()) t->SetText(ProgressText(async->progress()));
}

void Loading::Describe(TypeBuilder<Loading>& b) { b.Field("textLoading", &Loading::textLoading); }

} // namespace ps::game
