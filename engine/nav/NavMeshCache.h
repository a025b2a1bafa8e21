#pragma once
// Baked navigation meshes kept on disk between runs, so that loading an unchanged level skips the
// bake. One file per scene (<folder>/<scene>.navmesh) holding the key of the bake it came from
// (see nav::BakeKey: settings, derived numbers and triangles), the packed mesh and a checksum.
// A file for another key, of another format, cut short or damaged reads as missing: the caller
// bakes again and stores over it. Stores go through a temporary file and a rename, so a reader
// never sees half a file.
//
//     NavMeshCache cache(UserPaths::CacheFolder() + "/navmesh");
//     std::vector<unsigned char> data = cache.Load("scene01a", key);
//     if (data.empty()) { data = Bake(); cache.Store("scene01a", key, data); }
#include <cstdint>
#include <string>
#include <vector>

namespace ps {

class NavMeshCache {
public:
    // An empty folder turns the cache off (nothing is read or written).
    explicit NavMeshCache(std::string folder) : folder_(std::move(folder)) {}

    // The mesh stored for `scene` when it was baked with `key`; empty otherwise.
    std::vector<unsigned char> Load(const std::string& scene, uint64_t key) const;
    // Writes it (creating the folder); false (logged) when the file cannot be written.
    bool Store(const std::string& scene, uint64_t key, const std::vector<unsigned char>& data) const;

    bool enabled() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }
    // The file a scene's mesh goes to (its name reduced to letters, digits, '-' and '_').
    std::string PathFor(const std::string& scene) const;

private:
    std::string folder_;
};

} // namespace ps
