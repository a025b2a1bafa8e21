#pragma once
// What the coin, brawn and unlock dialogs share: shown with the shop ad trigger, hidden with the home
// one, and one rewarded video at a time whose answer pays through the wallet and the store (never
// through the dialog), then hides the dialog only if that very dialog is still up, then tells the
// player. A failed video leaves the dialog open and sends the failure text.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "game/economy/ButtonWiring.h"
#include "game/economy/RewardVideo.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

struct OfferTexts {
    std::string successZh, successEn, failureZh, failureEn;
};

class VideoOfferPanel : public BasePanel {
public:
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override;
    bool videoWaiting() const { return video_.waiting(); }

protected:
    // Wires the close button (hide, then the click) and the video button (`request`, sound before or
    // after it).
    void WireButtons(Button* close, Button* video, std::function<void()> request, bool soundFirst);
    // Asks for the video `tag`; `pay` must capture no pointer to this dialog.
    void Offer(std::string_view tag, std::function<void()> pay, const OfferTexts& texts);
    virtual const char* panelName() const = 0;

    ButtonWiring wiring_;
    RewardVideo video_;
};

} // namespace ps::game
