#include "game/host/ScreenSurfaces.h"

namespace ps::game {
namespace {

// Until the engine's cameras and canvas scalers are wired in, a world has neither: adaptation then
// only reads the screen size.
class NoSurfaces final : public ScreenSurfaces {
public:
    bool MainOrthographicSize(World&, float&) override { return false; }
    void SetMainOrthographicSize(World&, float) override {}
    void ForEachCanvasScaler(World&, const std::function<void(const Scaler&)>&) override {}
};

ScreenSurfaces* g_current = nullptr;

} // namespace

ScreenSurfaces& ScreenSurfaces::Current() {
    static NoSurfaces fallback;
    return g_current ? *g_current : fallback;
}

void ScreenSurfaces::SetCurrent(ScreenSurfaces* surfaces) { g_current = surfaces; }

} // namespace ps::game
