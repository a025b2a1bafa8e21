#pragma once
// Lights: one directional light (the sun, shining along its object's +Z, with the scene's
// ambient colour) and point lights (explosions, lamps) that fade to nothing at their range.
// Disable the component to switch a light off.
#include <cstdint>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

enum class LightType : uint8_t { Directional, Point };

class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& b);

    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10; // point lights
    // Directional only: the light every surface gets, brighter on faces turned up to the sky.
    Color ambient = Color::FromHex(0x6a7282);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class RenderSystem;
    int slot_ = -1;
};

} // namespace ps
