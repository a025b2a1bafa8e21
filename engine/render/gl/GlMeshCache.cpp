/*
 * Keeps one vertex array with its vertex and index buffers per mesh id. Get creates or refreshes
 * the entry when a mesh is asked for, and ReleaseDead drops the entries whose ids Mesh reports as
 * released. The GL context that owns these objects must be current for uploads and frees, the
 * destructor's included.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>

#include "engine/render/Mesh.h"

namespace ps {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) Free(e);
}

void GlMeshCache::Free(Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    e = {};
}

void GlMeshCache::Upload(const Mesh& m, Entry& e) {
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    } else {
        glBindVertexArray(e.vao);
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only
        // this one is bound again.
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(Vertex)), m.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    e.indexCount = GLsizei(m.indices.size());
    e.version = m.version();
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh) {
    Entry& e = entries_[mesh.id()];
    // A new entry has version 0, which could equal the mesh's own, so the zero vao is what marks
    // it as not uploaded.
    if (!e.vao || e.version != mesh.version()) Upload(mesh, e);
    return e;
}

void GlMeshCache::ReleaseDead() {
    released_.clear();
    Mesh::TakeReleased(released_);
    for (uint64_t id : released_) {
        auto it = entries_.find(id);
        // A mesh that died before it was ever uploaded has no entry.
        if (it == entries_.end()) continue;
        Free(it->second);
        entries_.erase(it);
    }
}

} // namespace ps
