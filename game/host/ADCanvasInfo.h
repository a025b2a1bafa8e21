#pragma once
// The full-size native ad view, on the root of "Prefabs/AdCanvas" (the host receiver creates it as its
// child on ADDetailsShow and reuses the live one after that). The host's callNaviteData fills and
// shows it, hideNavite hides it; the player's presses are reported back with the ad's id.
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "game/host/NativeAdView.h"

namespace ps {
class Image;
class Text;
} // namespace ps

namespace ps::game {

class ADCanvasInfo : public NativeAdView {
public:
    ADCanvasInfo() : NativeAdView("ADCanvasInfo", "", true) {}
    static void Describe(TypeBuilder<ADCanvasInfo>& b);
    PS_MESSAGES(ADCanvasInfo) // the view's own messages are all NativeAdView's

    Ref<SceneObject> NativeAd;
    Ref<SceneObject> AdImageGroup;
    Ref<Image> AdImage;
    Ref<SceneObject> AdTextGroup;
    Ref<SceneObject> AdSmallGroup;
    Ref<Image> AdSmallImage;
    Ref<SceneObject> AdThreeGroup;
    std::vector<Ref<Image>> AdThreeImages;
    Ref<SceneObject> AdVideoGroup;
    Ref<Image> Advideo;
    Ref<SceneObject> AdCloseBtn;
    Ref<SceneObject> AdCloseIcon;
    Ref<SceneObject> AdBtn;
    Ref<Text> AdBtnText;
    Ref<Text> AdSourceText;
    Ref<Text> AdTitle;
    // The card the ad is drawn on and the empty picture area at its top. An ad with nothing but
    // texts has the area taken away and the card cut to textsOnlyCardHeight (0: left as authored).
    Ref<SceneObject> AdCard;
    Ref<SceneObject> AdBanner;
    float textsOnlyCardHeight = 0;

    void OnFirstActivate() override;

    void Show(const QvrNaviteAdData& data) override;
    void onCallNativeClose() override;
    void infoNative() override;

private:
    void FitCard(bool textsOnly);
    float cardHeight_ = -1; // as authored, read on the first fit
};

} // namespace ps::game
