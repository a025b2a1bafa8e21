#include "game/host/ADCanvasInfo.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/NativeAdData.h"
#include "game/host/NativeAdLayout.h"

namespace ps::game {
namespace {
void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* p = t.Get()) p->SetText(s);
}
} // namespace

void ADCanvasInfo::OnFirstActivate() {
    if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>()) {
        const bool wide = Screen::width() > Screen::height();
        scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
        scaler->referenceResolution = wide ? Vec2{1024, 576} : Vec2{576, 1024};
    }
}

void ADCanvasInfo::OnDestroy() { pictures_.Reset(); }

void ADCanvasInfo::showNativeAD(const std::string& json) {
    Result<QvrNaviteAdData> data = QvrNaviteAdData::FromJson(json);
    if (!data) {
        Log::Error("ADCanvasInfo: " + data.error());
        return;
    }
    Show(*data);
}

void ADCanvasInfo::Show(const QvrNaviteAdData& data) {
    // An earlier ad goes first, card and all: a record that is not shown leaves no empty card up.
    if (SceneObject* n = NativeAd.Get()) n->SetActive(false);
    infoNative();
    pictures_.SetLimits(PictureLimits(pictureMaxBytes, pictureTimeoutMs, pictureMaxSide));
    Log::Info(ToJson(data).dump() + "=================>>>>>>>>>>>");
    if (data.code != 200) return;
    if (data.adList.empty()) {
        Log::Error("ADCanvasInfo: the native ad has an empty adList");
        return;
    }
    const QvrNaviteAdItem& item = data.adList.front();
    SetText(AdSourceText, item.source);
    SetText(AdBtnText, item.clickBtnTxt);
    SetText(AdTitle, item.title);
    Log::Info(ToJson(data.config).dump() + "============>希纳是");

    StyleCloseArea(AdCloseBtn.Get(), data.config);
    AdTextGroupBtn = data.config.isTextBtn;
    AdCloseIconBtn = data.config.closeBgBtn;

    NativeAdGroups g;
    g.imageGroup = AdImageGroup.Get();
    g.image = AdImage.Get();
    g.smallGroup = AdSmallGroup.Get();
    g.smallImage = AdSmallImage.Get();
    g.threeGroup = AdThreeGroup.Get();
    g.threeGroupImage = g.threeGroup ? g.threeGroup->GetComponent<Image>() : nullptr;
    for (const Ref<Image>& i : AdThreeImages) g.threeImages.push_back(i.Get());
    g.videoGroup = AdVideoGroup.Get();
    g.video = Advideo.Get();
    if (!FillGroups(g, item, pictures_)) return;

    if (SceneObject* n = NativeAd.Get()) n->SetActive(true);
    adId = item.adId;
    ClientIdeSystem::Control("reportAdShow", adId);
}

void ADCanvasInfo::clickNativeBtn() {
    Log::Info("点击广告");
    if (!adId.empty()) ClientIdeSystem::Control("reportAdClick", adId);
}

void ADCanvasInfo::onNativeDownload() {
    Log::Info("点击下载按钮");
    if (!adId.empty()) ClientIdeSystem::Control("startDownload", adId);
}

void ADCanvasInfo::onNativeClose() {
    Log::Info("关闭广告");
    const std::string id = adId;
    onCallNativeClose();
    ClientIdeSystem::Control("reportAdclose", id);
}

void ADCanvasInfo::onCallNativeClose() {
    if (SceneObject* n = NativeAd.Get()) n->SetActive(false);
    infoNative();
}

void ADCanvasInfo::clickNativeCloseBg() {
    Log::Info("点击关闭");
    if (AdCloseIconBtn) clickNativeBtn();
}

void ADCanvasInfo::clickNativeTextGroup() {
    Log::Info("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

void ADCanvasInfo::infoNative() {
    NativeAdGroups g;
    g.imageGroup = AdImageGroup.Get();
    g.smallGroup = AdSmallGroup.Get();
    g.threeGroup = AdThreeGroup.Get();
    g.videoGroup = AdVideoGroup.Get();
    HideGroups(g);
    AdTextGroupBtn = AdCloseIconBtn = false;
    SetText(AdSourceText, "");
    SetText(AdBtnText, "");
    SetText(AdTitle, "");
    pictures_.Reset();
}

void ADCanvasInfo::DeclareMessages(MessageTable& t) {
    t.On(HostTargetMessages::showNativeAD, &ADCanvasInfo::showNativeAD)
        .On(HostTargetMessages::onCallNativeClose, &ADCanvasInfo::onCallNativeClose)
        .On("clickNativeBtn", &ADCanvasInfo::clickNativeBtn)
        .On("onNativeDownload", &ADCanvasInfo::onNativeDownload)
        .On("onNativeClose", &ADCanvasInfo::onNativeClose)
        .On("clickNativeCloseBg", &ADCanvasInfo::clickNativeCloseBg)
        .On("clickNativeTextGroup", &ADCanvasInfo::clickNativeTextGroup);
}

void ADCanvasInfo::Describe(TypeBuilder<ADCanvasInfo>& b) {
    b.Field("NativeAd", &ADCanvasInfo::NativeAd)
        .Field("AdImageGroup", &ADCanvasInfo::AdImageGroup)
        .Field("AdImage", &ADCanvasInfo::AdImage)
        .Field("AdTextGroup", &ADCanvasInfo::AdTextGroup)
        .Field("AdSmallGroup", &ADCanvasInfo::AdSmallGroup)
        .Field("AdSmallImage", &ADCanvasInfo::AdSmallImage)
        .Field("AdThreeGroup", &ADCanvasInfo::AdThreeGroup)
        .Field("AdThreeImages", &ADCanvasInfo::AdThreeImages)
        .Field("AdVideoGroup", &ADCanvasInfo::AdVideoGroup)
        .Field("Advideo", &ADCanvasInfo::Advideo)
        .Field("AdCloseBtn", &ADCanvasInfo::AdCloseBtn)
        .Field("AdCloseIcon", &ADCanvasInfo::AdCloseIcon)
        .Field("AdBtn", &ADCanvasInfo::AdBtn)
        .Field("AdBtnText", &ADCanvasInfo::AdBtnText)
        .Field("AdSourceText", &ADCanvasInfo::AdSourceText)
        .Field("AdTitle", &ADCanvasInfo::AdTitle)
        .Field("pictureMaxBytes", &ADCanvasInfo::pictureMaxBytes)
        .Field("pictureTimeoutMs", &ADCanvasInfo::pictureTimeoutMs)
        .Field("pictureMaxSide", &ADCanvasInfo::pictureMaxSide);
}

} // namespace ps::game
