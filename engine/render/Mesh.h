#pragma once
// Triangle meshes as the renderer consumes them: flat-shaded vertices (each face has its own
// vertices so edges stay hard), 32-bit indices, bounds. Each mesh has a process-unique id the
// GPU backends key their buffers on; a mesh that dies posts its id so the backend can free them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

// RGBA8, red in the lowest byte (the byte order GL reads as GL_UNSIGNED_BYTE x4).
uint32_t PackColor(const Color& c);
Color UnpackColor(uint32_t rgba);

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
    uint32_t color = 0xffffffffu; // baked vertex colour (tint and shading)
};

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint64_t id() const { return id_; }
    // Bumped by MarkChanged() after an edit so cached GPU copies are refreshed.
    uint32_t version() const { return version_; }
    void MarkChanged();
    const Vec3& boundsMin() const { return min_; }
    const Vec3& boundsMax() const { return max_; }
    size_t triangleCount() const { return indices.size() / 3; }

    // Ids of meshes destroyed since the last call (the GPU backend frees their buffers). Only
    // recorded while a backend asked for them, so headless runs keep no list.
    static void TrackReleases(bool on);
    static void TakeReleased(std::vector<uint64_t>& out);

private:
    uint64_t id_;
    uint32_t version_ = 0;
    Vec3 min_{0, 0, 0}, max_{0, 0, 0};
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace ps
