/*
 * Keeps one 32-bit mask and one name per layer in a single process-wide state, which the static
 * Physics functions read and change. A set bit means the two layers collide. Changes to the masks
 * raise a generation number that LayerMatrix passes on; names do not affect it.
 */
#include "engine/physics/LayerMatrix.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace ps {
namespace {

struct LayerState {
    std::array<uint32_t, Physics::kLayerCount> masks;
    std::array<std::string, Physics::kLayerCount> names;
    uint32_t generation = 1;
    LayerState() {
        masks.fill(kAllLayers);
        names[0] = "Default";
    }
};

LayerState& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static LayerState s;
    return s;
}

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < Physics::kLayerCount) return true;
    Log::Error(std::string(what) + ": layer out of range (0..31): " + std::to_string(layer));
    return false;
}

} // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
    LayerState& s = State();
    const uint32_t beforeA = s.masks[size_t(a)], beforeB = s.masks[size_t(b)];
    if (ignore) {
        // The matrix stays symmetric: for layers 2 and 5, bit 5 of mask 2 and bit 2 of mask 5
        // change together.
        s.masks[size_t(a)] &= ~(1u << b);
        s.masks[size_t(b)] &= ~(1u << a);
    } else {
        s.masks[size_t(a)] |= 1u << b;
        s.masks[size_t(b)] |= 1u << a;
    }
    // Repeating a setting leaves the generation alone and so causes no needless filter refresh.
    if (s.masks[size_t(a)] != beforeA || s.masks[size_t(b)] != beforeB) ++s.generation;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a, "GetIgnoreLayerCollision") || !ValidLayer(b, "GetIgnoreLayerCollision")) return false;
    return (State().masks[size_t(a)] & (1u << b)) == 0;
}

uint32_t Physics::CollisionMask(int layer) {
    // Out of range gives an empty mask, without logging.
    if (layer < 0 || layer >= kLayerCount) return 0;
    return State().masks[size_t(layer)];
}

void Physics::ResetLayerCollisions() {
    State().masks.fill(kAllLayers);
    ++State().generation;
}

void Physics::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer, "SetLayerName")) return;
    State().names[size_t(layer)] = std::move(name);
}

const std::string& Physics::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kLayerCount) return none;
    return State().names[size_t(layer)];
}

int Physics::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty names, so an empty search would otherwise match one. If a name is
    // used twice, the lowest layer wins.
    if (name.empty()) return -1;
    const auto& names = State().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Warning("no layer is named '" + std::string(n) + "'");
            // Unknown names add no bit; if none is known the mask is 0.
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

namespace physics {
uint32_t LayerMatrix::Mask(int layer) { return Physics::CollisionMask(layer); }
uint32_t LayerMatrix::Generation() { return State().generation; }
} // namespace physics

} // namespace ps
