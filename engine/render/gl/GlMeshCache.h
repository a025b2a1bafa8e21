#pragma once
// GPU copies of meshes, keyed by mesh id: uploaded on first draw, refreshed when the mesh's
// version changes, freed when the mesh dies.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace ps {

class Mesh;

class GlMeshCache {
public:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        uint32_t version = 0;
    };
    ~GlMeshCache();
    const Entry& Get(const Mesh& mesh);
    // Frees the buffers of meshes destroyed since the last call.
    void ReleaseDead();
    size_t size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, Entry& e);
    static void Free(Entry& e);
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<uint64_t> released_;
};

} // namespace ps
