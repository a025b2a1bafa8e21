#include "game/host/ScreenSurfaces.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace ps::game {
namespace {

// The engine's own types. Its cameras are all perspective, so there is never an orthographic main
// camera to resize; canvases are the active Canvas components with a CanvasScaler beside them.
class EngineScreenSurfaces final : public ScreenSurfaces {
public:
    bool MainOrthographicSize(World&, float&) override { return false; }
    void SetMainOrthographicSize(World&, float) override {}
    void ForEachCanvasScaler(World& world, const std::function<void(const Scaler&)>& visit) override {
        for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
            if (CanvasScaler* scaler = canvas->gameObject()->GetComponent<CanvasScaler>())
                visit({&scaler->matchWidthOrHeight, scaler->referenceResolution});
    }
};

ScreenSurfaces* g_current = nullptr;

} // namespace

ScreenSurfaces& ScreenSurfaces::Current() {
    static EngineScreenSurfaces engine;
    return g_current ? *g_current : engine;
}

void ScreenSurfaces::SetCurrent(ScreenSurfaces* surfaces) { g_current = surfaces; }

} // namespace ps::game
