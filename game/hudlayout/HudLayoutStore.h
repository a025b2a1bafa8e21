#pragma once
// The saved HUD layouts, one JSON text per window shape under its own key ("hudLayout.phone",
// "hudLayout.tablet", "hudLayout.desktop"). A missing or damaged text gives the default layout
// (a damaged one is logged and left in place until the next save).
#include "game/hudlayout/HudLayout.h"

namespace ps {
class SaveStore;
}

namespace ps::game {

class HudLayoutStore {
public:
    // The layout for a window of `pixels` whose HUD canvas is `canvas` units.
    static HudLayout Load(const SaveStore& store, const Vec2& pixels, const Vec2& canvas);
    static void Save(SaveStore& store, const Vec2& pixels, const HudLayout& layout);
    static void Forget(SaveStore& store, const Vec2& pixels);
    // Bumped at every save, so live HUDs apply the new layout.
    static int& revision();
    // The host's safe-area inset at the left and right, in canvas units (0 until reported).
    static float& safeInset();
};

} // namespace ps::game
