/*
 * Boils the world, or the world and the store, down to one 64-bit number for comparing states.
 * Everything is fed into a running hash, so the order of roots, children and store entries counts.
 */
#include "shells/common/StateHash.h"

#include <cstdio>
#include <cstring>

#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"

namespace ps::shell {
namespace {
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Text(const std::string& s) {
        Bytes(s.data(), s.size());
        // The closing zero keeps neighbouring texts apart: "ab", "c" and "a", "bc" would otherwise
        // feed the same bytes.
        Bytes("\0", 1);
    }
    void Float(float f) {
        if (f == 0) f = 0; // -0 and 0 alike
        uint32_t u;
        std::memcpy(&u, &f, 4);
        Bytes(&u, 4);
    }
};

void HashTree(Fnv& f, const Transform& t) {
    const SceneObject* o = t.gameObject();
    // Leaves out the whole subtree, not just this object.
    if (o->isDestroyed()) return;
    f.Text(o->name());
    f.Bytes(o->activeSelf() ? "1" : "0", 1);
    const Vec3& p = t.localPosition();
    const Quat& q = t.localRotation();
    const Vec3& s = t.localScale();
    for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z}) f.Float(v);
    // The braces record nesting, so a child and a next sibling with equal values feed different
    // bytes.
    f.Bytes("{", 1);
    for (const Transform* c : t.children()) HashTree(f, *c);
    f.Bytes("}", 1);
}
} // namespace

uint64_t HashWorld(const World& world) {
    Fnv f;
    f.Text(world.sceneName());
    for (const Transform* r : world.roots()) HashTree(f, *r);
    return f.h;
}

uint64_t HashState(const World& world, const SaveStore& store) {
    Fnv f;
    uint64_t w = HashWorld(world);
    f.Bytes(&w, sizeof w);
    for (const auto& e : store.All()) {
        f.Text(e.key);
        f.Text(e.value);
    }
    return f.h;
}

std::string HashText(uint64_t hash) {
    // Sixteen digits and the closing zero; 255 becomes "00000000000000ff".
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

} // namespace ps::shell
