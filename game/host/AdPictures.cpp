/*
 * Downloads pictures into UI images and takes them out again. Load finds or creates the slot of an
 * image and starts a request, and Finished decodes the bytes, registers them under the slot's
 * sprite name and points the image at it. Slots are added but never erased, so an index stays good
 * for the life of the object; Reset empties them for reuse.
 */
#include "game/host/AdPictures.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ImageDecode.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace ps::game {
namespace {
// Keeps sprite names of two views with the same owner apart: the first slot of a second view named
// "card" is "NativeAd/card#2/0".
int NextViewNumber() {
    static int n = 0;
    return ++n;
}
} // namespace

AdPictures::AdPictures(std::string owner, bool verbose)
    : owner_(std::move(owner) + "#" + std::to_string(NextViewNumber())), verbose_(verbose) {}

AdPictures::~AdPictures() {
    Reset();
}

void AdPictures::Load(Image* target, const std::string& url) {
    if (!target) return;
    size_t index = slots_.size();
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].image.Get() == target) index = i;
    if (index == slots_.size()) {
        Slot s;
        s.image = Ref<Image>(target);
        s.sprite = "NativeAd/" + owner_ + "/" + std::to_string(index);
        slots_.push_back(std::move(s));
    }
    Slot& slot = slots_[index];
    if (slot.request) WebRequests::Cancel(slot.request);
    if (verbose_) Log::Info("开始加载图片" + url);
    // The callback holds the index, not a reference, because a later Load may grow the vector and
    // move the slots.
    slot.request = WebRequests::Get(url, limits_.request,
                                    [this, index](bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error) {
                                        Finished(index, ok, bytes, error);
                                    });
    if (verbose_) Log::Info("请求中");
}

void AdPictures::Finished(size_t index, bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error) {
    Slot& slot = slots_[index];
    // Cleared before any early return, so a failed download no longer counts as pending either.
    slot.request = 0;
    if (verbose_) Log::Info(std::string(ok ? "True" : "False") + "请求完毕");
    if (!ok) return Fail(error);
    Image* image = slot.image.Get();
    if (!image) return; // the image went with its view's part
    Result<DecodedImage> decoded = ImageDecode::Decode(bytes, limits_.maxSide);
    if (!decoded) return Fail(decoded.error());
    SpriteLibrary::Instance().Register(slot.sprite, std::move(decoded).value());
    // Saved only when no picture is up; otherwise the white set for the previous picture would be
    // kept as the authored colour.
    if (!slot.showing) slot.authored = image->color;
    slot.showing = true;
    image->sprite = slot.sprite;
    image->color = Color{1, 1, 1, 1}; // the picture as it is, not tinted by the placeholder colour
    if (verbose_) Log::Info("图片加载完成" + slot.sprite);
}

void AdPictures::Fail(const std::string& what) {
    const std::string line = what + "-----------------";
    if (verbose_) Log::Warning(line);
    else Log::Error(line);
}

void AdPictures::Reset() {
    for (Slot& slot : slots_) {
        if (slot.request) WebRequests::Cancel(slot.request);
        slot.request = 0;
        if (Image* image = slot.image.Get(); image && slot.showing) {
            image->sprite.clear();
            image->color = slot.authored;
        }
        slot.showing = false;
        // The sprite is removed even when its image is already gone.
        SpriteLibrary::Instance().Remove(slot.sprite);
    }
}

size_t AdPictures::Pending() const {
    size_t n = 0;
    for (const Slot& s : slots_) n += s.request != 0;
    return n;
}

AdPictures::Limits PictureLimits(int maxBytes, int timeoutMs, int maxSide) {
    AdPictures::Limits l;
    // Clamped before the cast, since a negative int would turn into a huge size_t. For example -5
    // bytes becomes 0, and a timeout of 0 becomes 1 ms.
    l.request.maxBytes = size_t(std::max(0, maxBytes));
    l.request.timeoutMs = std::max(1, timeoutMs);
    l.maxSide = std::max(0, maxSide);
    return l;
}

std::string AdPictures::SpriteOf(const Image* target) const {
    for (const Slot& s : slots_)
        if (s.image.Get() == target) return s.sprite;
    return {};
}

} // namespace ps::game
