#pragma once
// The picture downloads of one native-ad view. Each target image has one slot: one request at a time
// (a new address for it cancels the one still running) and one sprite name, which every picture it
// gets replaces, so showing ad after ad never adds sprites. Reset cancels every request and removes
// the pictures; so does destruction, so a late picture never lands in a newer ad or a gone view.
//
// Every download is bounded on its own: http or https only, at most maxBytes and timeoutMs, PNG or
// JPEG by signature, at most maxSide pixels a side (read from the header before decoding).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/WebRequests.h"

namespace ps {
class Image;
}

namespace ps::game {

class AdPictures {
public:
    struct Limits {
        WebRequests::Limits request{2 * 1024 * 1024, 10000};
        int maxSide = 2048;
    };

    // `owner` names the view in the sprite names and the log; `verbose` logs every step of a download,
    // else only failures, at error level.
    AdPictures(std::string owner, bool verbose);
    ~AdPictures();
    AdPictures(const AdPictures&) = delete;
    AdPictures& operator=(const AdPictures&) = delete;

    void SetLimits(const Limits& limits) { limits_ = limits; }
    // Starts downloading `url` into `target`.
    void Load(Image* target, const std::string& url);
    // Cancels every request and removes every picture (the images show their authored colour again).
    void Reset();

    size_t Pending() const;
    // The sprite name `target` shows its pictures under; empty when it never had one.
    std::string SpriteOf(const Image* target) const;

private:
    struct Slot {
        Ref<Image> image;
        std::string sprite;
        int request = 0;  // 0: none running
        Color authored;   // the image's colour without a picture (a placeholder), put back on Reset
        bool showing = false;
    };
    void Finished(size_t slot, bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error);
    void Fail(const std::string& what);

    std::string owner_;
    bool verbose_;
    Limits limits_;
    std::vector<Slot> slots_;
};

// The limits from a view's authored fields (negative sizes count as 0).
AdPictures::Limits PictureLimits(int maxBytes, int timeoutMs, int maxSide);

} // namespace ps::game
