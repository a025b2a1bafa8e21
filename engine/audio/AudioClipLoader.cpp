/*
 * Turns a resource path into a shared clip: cache lookup, path check, file read, WAV decode, then
 * storing the result under the same path. Only successful loads are stored, so a missing or broken
 * file is tried again on the next call. The cache holds a strong reference, which keeps clips
 * alive until it is cleared.
 */
#include "engine/audio/AudioClipLoader.h"

#include <unordered_map>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace ps {

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// Resource paths come from scene and asset data; one that climbs out of the resources folder
// or names an absolute file is refused rather than opened.
bool SafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen as an empty last part: "Sounds/"
    // reaches start 7 with size 7 and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes the
// name.
std::string ClipName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

} // namespace

std::shared_ptr<AudioClip> LoadAudioClip(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    if (!SafeResourcePath(resourcePath)) {
        Log::Error("audio clip path refused: '" + resourcePath + "'");
        return nullptr;
    }
    const std::string file = Paths::Resource(resourcePath, ".wav");
    if (!Paths::FileExists(file)) return nullptr;
    std::string bytes;
    if (!Paths::ReadFile(file, bytes)) {
        Log::Error("audio clip " + resourcePath + ": cannot read " + file);
        return nullptr;
    }
    auto clip = DecodeWav(bytes, ClipName(resourcePath));
    if (!clip) return nullptr;
    clip->SetPath(resourcePath);
    cache.emplace(resourcePath, clip);
    return clip;
}

void ClearAudioClipCache() { Cache().clear(); }

} // namespace ps
