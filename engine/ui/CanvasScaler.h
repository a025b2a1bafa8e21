#pragma once
// How big a canvas unit is on screen. Constant pixel size: `scaleFactor` pixels per unit.
// Scale with screen size: the reference resolution fills the screen, matching the width (0), the
// height (1) or a blend in between (geometric mean of the two scales at 0.5).
#include <cstdint>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

enum class UiScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& b);

    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    float ScaleFor(float screenWidth, float screenHeight) const;
};

} // namespace ps
