/*
 * Carries an ad from the host's text to the screen and the player's presses back to the host.
 * showNativeAD parses the text and calls the view's own Show, for which FirstAd, ReadPresses and
 * Shown are the building blocks. Shown stores adId, which later reports send along; while it is
 * empty, clicks and downloads are not reported.
 */
#include "game/host/NativeAdView.h"

#include "engine/core/Log.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/HostTargets.h"
#include "game/host/NativeAdData.h"

namespace ps::game {

NativeAdView::NativeAdView(const char* name, const char* reportPrefix, bool verbose)
    : pictures_(name, verbose), name_(name), reportPrefix_(reportPrefix) {}

void NativeAdView::OnDestroy() { pictures_.Reset(); }

void NativeAdView::Report(const char* event, const std::string& id) const {
    // The prefix goes straight before the event: "icon_" and "reportAdShow" give
    // "icon_reportAdShow".
    ClientIdeSystem::Control(std::string(reportPrefix_) + event, id);
}

void NativeAdView::showNativeAD(const std::string& json) {
    Result<QvrNaviteAdData> data = QvrNaviteAdData::FromJson(json);
    if (!data) {
        Log::Error(std::string(name_) + ": " + data.error());
        // A record that cannot be read leaves the view and its present ad as they were.
        return;
    }
    Show(*data);
}

const QvrNaviteAdItem* NativeAdView::FirstAd(const QvrNaviteAdData& data) {
    // Set again for each record, before anything can load, so changed bounds apply from the next
    // ad on.
    pictures_.SetLimits(PictureLimits(pictureMaxBytes, pictureTimeoutMs, pictureMaxSide));
    if (data.code != 200) return nullptr;
    if (data.adList.empty()) {
        Log::Error(std::string(name_) + ": the native ad has an empty adList");
        return nullptr;
    }
    return &data.adList.front();
}

void NativeAdView::ReadPresses(const QvrADConfig& config) {
    AdTextGroupBtn = config.isTextBtn;
    AdCloseIconBtn = config.closeBgBtn;
}

void NativeAdView::Shown(const std::string& id) {
    adId = id;
    Report("reportAdShow", adId);
}

void NativeAdView::clickNativeBtn() {
    Log::Info("点击广告");
    if (!adId.empty()) Report("reportAdClick", adId);
}

void NativeAdView::onNativeDownload() {
    Log::Info("点击下载按钮");
    if (!adId.empty()) Report("startDownload", adId);
}

void NativeAdView::onNativeClose() {
    Log::Info("关闭广告");
    // Copied first because the view's onCallNativeClose may change adId. The close is reported
    // even with an empty id.
    const std::string id = adId;
    onCallNativeClose();
    Report("reportAdclose", id);
}

void NativeAdView::clickNativeCloseBg() {
    Log::Info("点击关闭");
    // A press here counts as an ad click only if the record's closeBgBtn was true; it does not
    // close the view itself.
    if (AdCloseIconBtn) clickNativeBtn();
}

void NativeAdView::clickNativeTextGroup() {
    Log::Info("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

void NativeAdView::DeclareMessages(MessageTable& t) {
    t.On(HostTargetMessages::showNativeAD, &NativeAdView::showNativeAD)
        .On(HostTargetMessages::onCallNativeClose, &NativeAdView::onCallNativeClose)
        .On("clickNativeBtn", &NativeAdView::clickNativeBtn)
        .On("onNativeDownload", &NativeAdView::onNativeDownload)
        .On("onNativeClose", &NativeAdView::onNativeClose)
        .On("clickNativeCloseBg", &NativeAdView::clickNativeCloseBg)
        .On("clickNativeTextGroup", &NativeAdView::clickNativeTextGroup);
}

} // namespace ps::game
