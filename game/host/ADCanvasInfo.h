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

    void OnFirstActivate() override;

    void Show(const QvrNaviteAdData& data) override;
    void onCallNativeClose() override;
    void infoNative() override;
};

} // namespace ps::game
