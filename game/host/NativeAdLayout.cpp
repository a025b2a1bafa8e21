/*
 * Chooses which picture group an ad uses, starts its downloads and places the close area. LayoutOf
 * maps the creativeType to a layout and FillGroups acts on it. FillGroups shows one group at most
 * and hides none, so groups left from an earlier ad stay up until HideGroups runs.
 */
#include "game/host/NativeAdLayout.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/host/AdPictures.h"

namespace ps::game {
namespace {
// A view may leave groups it lacks null; they are skipped.
void Show(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

// A type and the same type plus 100 share a layout: 6 and 106 both give Video.
NativeLayout LayoutOf(int t) {
    switch (t) {
    case 2: case 3: case 4: case 102: case 103: case 104: return NativeLayout::BigPicture;
    case 6: case 9: case 106: case 109: return NativeLayout::Video;
    case 7: case 107: return NativeLayout::SmallPicture;
    case 8: case 108: return NativeLayout::ThreePictures;
    default: return NativeLayout::TextsOnly; // 5, 105 and anything unknown
    }
}

void HideGroups(const NativeAdGroups& g) {
    Show(g.imageGroup, false);
    Show(g.smallGroup, false);
    Show(g.threeGroup, false);
    Show(g.videoGroup, false);
}

bool FillGroups(const NativeAdGroups& g, const QvrNaviteAdItem& item, AdPictures& pictures) {
    const std::string picture = item.imgUrlList.empty() ? std::string() : item.imgUrlList.front();
    const std::string type = std::to_string(item.creativeType);
    switch (LayoutOf(item.creativeType)) {
    // Texts alone need no group, so this counts as success with nothing shown.
    case NativeLayout::TextsOnly: return true;
    case NativeLayout::BigPicture:
    case NativeLayout::Video: {
        // Video differs from BigPicture only in its targets: it too loads the first entry of
        // imgUrlList, and videoUrlList is not read here.
        const bool video = LayoutOf(item.creativeType) == NativeLayout::Video;
        if (picture.empty()) {
            Log::Error("native ad: creativeType " + type + " without a picture address");
            return false;
        }
        pictures.Load(video ? g.video : g.image, picture);
        Show(video ? g.videoGroup : g.imageGroup, true);
        return true;
    }
    case NativeLayout::SmallPicture:
        // Unlike the big layouts, this one shows its group without an address too; only the
        // download is left out.
        if (!picture.empty()) pictures.Load(g.smallImage, picture);
        Show(g.smallGroup, true);
        return true;
    case NativeLayout::ThreePictures: {
        if (item.imgUrlList.empty()) {
            Log::Error("native ad: creativeType " + type + " without picture addresses");
            return false;
        }
        if (g.threeGroupImage) pictures.Load(g.threeGroupImage, item.imgUrlList.front());
        const size_t wanted = g.threeOnlyFirst ? 1 : item.imgUrlList.size();
        for (size_t i = 0; i < wanted; ++i) {
            // With four addresses and three images, three downloads start, then i = 3 fails and
            // the group is not shown. Two addresses pass and leave the third image untouched. With
            // threeOnlyFirst only one image is needed, however many addresses came.
            if (i >= g.threeImages.size()) {
                Log::Error("native ad: " + std::to_string(item.imgUrlList.size()) + " picture addresses for " +
                           std::to_string(g.threeImages.size()) + " images");
                return false;
            }
            pictures.Load(g.threeImages[i], item.imgUrlList[i]);
        }
        Show(g.threeGroup, true);
        return true;
    }
    }
    return true;
}

void StyleCloseArea(SceneObject* area, const QvrADConfig& c) {
    if (!area) return;
    if (LayoutRect* r = area->GetComponent<LayoutRect>()) {
        r->SetSizeDelta({float(c.closeBtnWidth), float(c.closeBtnHeight)});
        // The sign flips because the layout's y grows upwards: closePosY 40 becomes -40.
        r->SetAnchoredPosition({float(c.closePosX), float(-c.closePosY)});
    }
    if (Image* img = area->GetComponent<Image>())
        img->color = Color{0.0f, 1.0f, 34.0f / 255.0f, c.isTest ? 120.0f / 255.0f : 0.0f};
}

} // namespace ps::game
