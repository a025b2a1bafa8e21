/*
 * Computes the pixels per canvas unit for a screen size, from a fixed factor or by comparing the
 * screen with the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"

namespace ps {

float CanvasScaler::ScaleFor(float w, float h) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    const float m = Clamp01(matchWidthOrHeight);
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    // Blending the logarithms makes doubling and halving cancel out. A 2560x720 screen against
    // 1280x720 has logs 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& b) {
    b.EnumField("uiScaleMode", &CanvasScaler::uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"})
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

} // namespace ps
