#pragma once
// The floating icon ad view, on the icon canvas the host receiver creates with its children, so the
// host's icon messages reach it in every scene. callIconNaviteData fills and places it (a mini icon or
// a small native ad, by the record's icon hints), IconSetActive shows or hides it, hideIconNavite
// hides it; its reports carry the prefix "icon_".
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/host/NativeAdView.h"

namespace ps {
class Image;
class LayoutRect;
class Text;
} // namespace ps

namespace ps::game {

struct QvrIconAd;

class ADCanvasIconInfo : public NativeAdView {
public:
    ADCanvasIconInfo() : NativeAdView("ADCanvasIconInfo", "icon_", false) {}
    static void Describe(TypeBuilder<ADCanvasIconInfo>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(ADCanvasIconInfo)

    Ref<SceneObject> Icon_NativeGroup;
    Ref<SceneObject> Icon_miniAD;
    Ref<Image> Icon_miniAdImage;
    Ref<SceneObject> Icon_miniAdCloseBtn;
    Ref<SceneObject> Icon_miniAdCloseIcon;
    Ref<SceneObject> Icon_NativeAd;
    Ref<SceneObject> Icon_AdImageGroup;
    Ref<Image> Icon_AdImage;
    Ref<SceneObject> Icon_AdTextGroup;
    Ref<SceneObject> Icon_AdSmallGroup;
    Ref<Image> Icon_AdSmallImage;
    Ref<SceneObject> Icon_AdThreeGroup;
    std::vector<Ref<Image>> Icon_AdThreeImages;
    Ref<SceneObject> Icon_AdVideoGroup;
    Ref<Image> Icon_Advideo;
    Ref<SceneObject> Icon_AdCloseBtn;
    Ref<SceneObject> Icon_AdCloseIcon;
    Ref<Text> Icon_AdSourceText;
    Ref<Text> Icon_AdTitle;

    void Show(const QvrNaviteAdData& data) override;
    void onCallNativeClose() override;
    void infoNative() override;
    void setIconShow(int show);
    void positionAssay(LayoutRect* rect, const QvrIconAd& icon);

    // The placement rule on its own: anchor and position of a w x h rectangle on a W x H screen.
    struct Placement {
        Vec2 anchor;
        Vec2 position;
    };
    static Placement Place(Vec2 size, Vec2 screen, const QvrIconAd& icon);
};

} // namespace ps::game
