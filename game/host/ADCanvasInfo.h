#pragma once
// The full-size native ad view, on the root of "Prefabs/AdCanvas" (the host receiver creates it as its
// child on ADDetailsShow and reuses the live one after that). The host's callNaviteData fills and
// shows it, hideNavite hides it; the player's presses are reported back with the ad's id.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/host/AdPictures.h"
#include "game/host/HostTargets.h"

namespace ps {
class Image;
class Text;
} // namespace ps

namespace ps::game {

struct QvrNaviteAdData;

class ADCanvasInfo : public Behaviour {
public:
    static void Describe(TypeBuilder<ADCanvasInfo>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(ADCanvasInfo)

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

    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;

    // Bounds of every picture download (authored in the resource).
    int pictureMaxBytes = 2 * 1024 * 1024;
    int pictureTimeoutMs = 10000;
    int pictureMaxSide = 2048;

    void OnFirstActivate() override;
    void OnDestroy() override;

    void showNativeAD(const std::string& json);
    void Show(const QvrNaviteAdData& data);
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void onCallNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    void infoNative();

    const AdPictures& pictures() const { return pictures_; }

private:
    AdPictures pictures_{"ADCanvasInfo", true};
};

} // namespace ps::game
