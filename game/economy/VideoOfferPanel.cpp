/*
 * Carries the shared course of a video offer, from button press to payment and message. A derived
 * panel passes its buttons and request to WireButtons in Init, and its request calls Offer with
 * the payment to make.
 */
#include "game/economy/VideoOfferPanel.h"

#include "game/host/AdShow.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void VideoOfferPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void VideoOfferPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void VideoOfferPanel::OnDestroy() { wiring_.Clear(); }

void VideoOfferPanel::WireButtons(Button* close, Button* video, std::function<void()> request, bool soundFirst) {
    const std::string name = panelName();
    wiring_.Add(
        close,
        [name] {
            UIManager::Instance().HidePanel(name);
            PlayButtonSound();
        },
        name + ".close");
    // `request` may capture the dialog, as UnlockPanel's does, because OnDestroy clears the
    // wiring; `pay` in Offer may have to run later than that.
    wiring_.Add(
        video,
        [request = std::move(request), soundFirst] {
            if (soundFirst) PlayButtonSound();
            request();
            if (!soundFirst) PlayButtonSound();
        },
        name + ".video");
}

void VideoOfferPanel::Offer(std::string_view tag, std::function<void()> pay, const OfferTexts& texts) {
    // A handle instead of `this`: the answer may come after the dialog is destroyed, and Get then
    // gives null.
    Ref<BasePanel> self(this);
    const std::string name = panelName();
    video_.Request(
        tag,
        [self, name, pay = std::move(pay), texts] {
            pay();
            UIManager& ui = UIManager::Instance();
            // The comparison spares a newer dialog that was opened under the same name while the
            // video ran.
            if (BasePanel* live = self.Get(); live && ui.Find(name) == live) ui.HidePanel(name);
            AdShow::AdAlert(texts.successZh, texts.successEn);
        },
        [texts] { AdShow::AdAlert(texts.failureZh, texts.failureEn); });
}

} // namespace ps::game
