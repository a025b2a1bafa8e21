#pragma once
// The classic loading scene "loading": loads the scene named by Static::sceneName in the background
// and shows "Loading 45%" on every frame. A name that is no scene (sceneName starts as "scene1")
// would strand the player: it is logged as an error and "menu" is loaded instead.
#include <memory>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace ps::game {

class Loading : public Behaviour {
public:
    static void Describe(TypeBuilder<Loading>& b);

    std::shared_ptr<SceneLoadOperation> async;
    Ref<Text> textLoading;

    void OnFirstActivate() override;
    void Tick() override;

    // "Loading " + whole percent, truncated ("Loading 99%" just under 1).
    static std::string ProgressText(float progress);
};

} // namespace ps::game
