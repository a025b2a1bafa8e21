#pragma once
// What both native-ad views share: the picture groups chosen by an ad's creativeType and the close
// area's size, place and colour.
#include <vector>

#include "game/host/NativeAdData.h"

namespace ps {
class Image;
class LayoutRect;
class SceneObject;
} // namespace ps

namespace ps::game {

class AdPictures;

struct NativeAdGroups {
    SceneObject* imageGroup = nullptr;
    Image* image = nullptr;
    SceneObject* smallGroup = nullptr;
    Image* smallImage = nullptr;
    SceneObject* threeGroup = nullptr;
    Image* threeGroupImage = nullptr; // the three-picture group's own image
    std::vector<Image*> threeImages;
    bool threeOnlyFirst = false;      // the icon view fills only the first of the three
    SceneObject* videoGroup = nullptr;
    Image* video = nullptr;
};

enum class NativeLayout { TextsOnly, BigPicture, Video, SmallPicture, ThreePictures };
NativeLayout LayoutOf(int creativeType);

void HideGroups(const NativeAdGroups& g);

// Starts the item's downloads and shows its group. False (with the reason logged as an error) when
// the ad must not be shown: a picture layout without its address, or more addresses than images.
bool FillGroups(const NativeAdGroups& g, const QvrNaviteAdItem& item, AdPictures& pictures);

// Size and place of the close area (y counted downwards in the record) and its colour: drawn green
// in test mode, else invisible but still pressable.
void StyleCloseArea(SceneObject* area, const QvrADConfig& config);

} // namespace ps::game
