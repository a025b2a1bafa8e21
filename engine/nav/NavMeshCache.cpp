/*
 * Stores each scene's packed mesh as a fixed header followed by the raw bytes. Load checks the
 * header's mark, then the key, the size and the checksum, and returns an empty vector at the first
 * mismatch. Store fills in the same header from the data it is given, so both sides have to change
 * together.
 */
#include "engine/nav/NavMeshCache.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace ps {
namespace {

// There is no terminating zero, so it is compared and copied by its size and not as a string.
constexpr char kMagic[8] = {'P', 'S', 'N', 'A', 'V', 'C', '0', '1'};

// Written and read as raw memory: 32 bytes without padding, in the machine's byte order. Adding or
// moving a field makes existing files unreadable.
struct Header {
    char magic[8];
    uint64_t key;
    uint64_t size;
    uint64_t checksum;
};

// Covers the mesh bytes only; the header fields have checks of their own in Load.
uint64_t Checksum(const unsigned char* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

} // namespace

// Replacing separators keeps the file inside the folder: "city/01" becomes "city_01.navmesh".
// Different scenes can map to one file ("a b" and "a_b"), and then the key decides whose mesh it
// holds.
std::string NavMeshCache::PathFor(const std::string& scene) const {
    std::string name;
    for (char c : scene) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_';
        name += plain ? c : '_';
    }
    if (name.empty()) name = "_";
    return folder_ + "/" + name + ".navmesh";
}

// A missing file or another key is normal and stays silent; a malformed file is logged.
std::vector<unsigned char> NavMeshCache::Load(const std::string& scene, uint64_t key) const {
    if (!enabled()) return {};
    const std::string path = PathFor(scene);
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) {
        Log::Warning("navigation cache: " + path + " is cut short; baking again");
        return {};
    }
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
        Log::Warning("navigation cache: " + path + " is not a cached mesh; baking again");
        return {};
    }
    if (h.key != key) return {}; // the level or its settings changed
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    // Compared with the real file length before anything is allocated, so a damaged size cannot
    // ask for a huge buffer. A mesh of 1000 bytes needs a file of 1032.
    if (end < 0 || uint64_t(end) != sizeof h + h.size || h.size == 0) {
        Log::Warning("navigation cache: " + path + " has the wrong size; baking again");
        return {};
    }
    std::vector<unsigned char> data(size_t(h.size));
    in.seekg(sizeof h);
    if (!in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size())) ||
        Checksum(data.data(), data.size()) != h.checksum) {
        Log::Warning("navigation cache: " + path + " is damaged; baking again");
        return {};
    }
    return data;
}

// Empty data is refused, since Load uses an empty result to mean that nothing is stored.
bool NavMeshCache::Store(const std::string& scene, uint64_t key, const std::vector<unsigned char>& data) const {
    if (!enabled() || data.empty()) return false;
    std::error_code ec;
    // The error is not tested here: without a folder, opening the temporary file fails and is
    // reported below.
    std::filesystem::create_directories(folder_, ec);
    const std::string path = PathFor(scene);
    // A name of this process's own: runs side by side never write into each other's file.
    const std::string temp = path + ".tmp" + std::to_string(getpid());
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.size = data.size();
    h.checksum = Checksum(data.data(), data.size());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        // Closing flushes the last bytes, so the test that follows also catches a disk that filled
        // up late.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            Log::Warning("navigation cache: cannot write " + temp);
            return false;
        }
    }
    // The temporary file sits in the same folder, which keeps the rename within one file system.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        Log::Warning("navigation cache: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace ps
