#pragma once
// What screen adaptation reaches in the loaded scenes: the main camera's orthographic size and every
// canvas scaler. Kept behind this small interface so the receiver does not depend on how cameras and
// canvases are stored; EngineScreenSurfaces (ScreenSurfaces.cpp) serves the engine's own types and
// tests install a fake.
#include <functional>

#include "engine/core/Math.h"

namespace ps {
class World;
}

namespace ps::game {

class ScreenSurfaces {
public:
    // The part of a canvas scaler adaptation changes: match width (0) or height (1).
    struct Scaler {
        float* matchWidthOrHeight = nullptr;
        Vec2 referenceResolution{0, 0};
    };

    virtual ~ScreenSurfaces() = default;
    // True and the size when a main camera exists and is orthographic.
    virtual bool MainOrthographicSize(World& world, float& size) = 0;
    virtual void SetMainOrthographicSize(World& world, float size) = 0;
    // Every canvas of the loaded scenes that has a canvas scaler.
    virtual void ForEachCanvasScaler(World& world, const std::function<void(const Scaler&)>& visit) = 0;

    // The surfaces in use; a default one when none is installed.
    static ScreenSurfaces& Current();
    static void SetCurrent(ScreenSurfaces* surfaces); // nullptr restores the default
};

} // namespace ps::game
