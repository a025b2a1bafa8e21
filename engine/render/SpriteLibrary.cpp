/*
 * Keeps UI pictures by name and produces them on first request. Find looks among finished sprites,
 * then names known to fail, then waiting painters, and last reads a PNG from the resources folder.
 * Success and failure are both stored, so a later Find of that name stays off the disk. Each
 * stored picture takes the next number from one shared counter, which lets a holder of an older
 * copy notice a replacement.
 */
#include "engine/render/SpriteLibrary.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace ps {
namespace {
// Sprite names are paths under the resources folder; they must not climb out of it.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Whole segments are compared, so "ui/../a" is refused at its second segment while "a..b"
        // passes.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}
} // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::Register(const std::string& name, DecodedImage image) {
    missing_.erase(name);
    painters_.erase(name);
    SpriteImage& s = sprites_[name];
    s.image = std::move(image);
    s.revision = nextRevision_++;
}

void SpriteLibrary::RegisterPainter(const std::string& name, Painter paint) {
    // Find tests missing_ and sprites_ before painters_, so an old entry in either would hide the
    // new painter.
    missing_.erase(name);
    sprites_.erase(name);
    painters_[name] = std::move(paint);
}

void SpriteLibrary::Remove(const std::string& name) {
    sprites_.erase(name);
    painters_.erase(name);
}

// nextRevision_ keeps counting, so a name registered again afterwards does not repeat its old
// revision.
void SpriteLibrary::Clear() {
    sprites_.clear();
    painters_.clear();
    missing_.clear();
}

bool SpriteLibrary::Has(std::string_view name) const {
    if (sprites_.find(name) != sprites_.end() || painters_.find(name) != painters_.end()) return true;
    // missing_ is not consulted, so a file that Find could not decode still counts as present.
    return SafeName(name) && Paths::FileExists(Paths::Resource(std::string(name), ".png"));
}

const SpriteImage* SpriteLibrary::Find(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    if (missing_.find(name) != missing_.end()) return nullptr;
    std::string key(name);
    if (auto p = painters_.find(name); p != painters_.end()) {
        // Moved out and erased before the call, so one registration paints at most once.
        const Painter paint = std::move(p->second);
        painters_.erase(key);
        SpriteImage& s = sprites_[key];
        s.image = paint();
        s.revision = nextRevision_++;
        return &s;
    }
    if (!SafeName(name)) {
        Log::Warning("sprite name refused (outside the resources folder): " + key);
        missing_[key] = true;
        return nullptr;
    }
    std::string path = Paths::Resource(key, ".png");
    std::string bytes;
    if (!Paths::ReadFile(path, bytes)) {
        Log::Warning("sprite not found: " + key + " (" + path + ")");
        missing_[key] = true;
        return nullptr;
    }
    auto decoded = ImageDecode::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 4096);
    if (!decoded) {
        Log::Warning("sprite " + key + " is not a usable picture: " + decoded.error());
        missing_[key] = true;
        return nullptr;
    }
    SpriteImage& s = sprites_[key];
    s.image = std::move(decoded.value());
    s.revision = nextRevision_++;
    return &s;
}

// Goes through Find, so asking for a size can paint or load the picture.
bool SpriteLibrary::Size(std::string_view name, int& width, int& height) {
    const SpriteImage* s = Find(name);
    width = s ? s->image.width : 0;
    height = s ? s->image.height : 0;
    return s != nullptr;
}

} // namespace ps
