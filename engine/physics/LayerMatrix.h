#pragma once
// Process-wide storage behind Physics' layer functions. The generation moves on every change so
// that each physics world refreshes its filters once.
#include <array>
#include <cstdint>
#include <string>

namespace ps::physics {

struct LayerMatrix {
    static uint32_t Mask(int layer);
    static uint32_t Generation();
};

} // namespace ps::physics
