#pragma once
// The shop of skins unlocked by watching a video. An item's unlock button opens the unlock dialog
// for that skin; the dialog's video ("unlockSkin") then owns the skin, stored under the key taken
// when the video was asked for, so a late answer pays the right skin even if this shop is gone, and
// only a live shop is redrawn. Putting a skin in use plays no sound.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/economy/ButtonWiring.h"
#include "game/economy/UnlockSkinItem.h"
#include "game/state/SaveKeys.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class UnlockSkinShopPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "UnlockSkinShopPanel";
    static void Describe(TypeBuilder<UnlockSkinShopPanel>& b);

    Ref<Button> CloseBtn;
    std::vector<Ref<UnlockSkinItem>> skinItems;
    std::string SaveSkinName{SaveKeys::kMirewalkItemSkin};
    std::string SaveCurrentSkinName{SaveKeys::kCurrentMirewalkSkinNum};
    int tempId = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { wiring_.Clear(); }

    void UnLock(int id);
    // The unlock dialog's video for the skin `tempId` (the dialog opened for it asks the same).
    void UnLockSkin();
    void Use(int id);
    void RefItem();
    // A watched skin video: 1 under `stateKey` (never lowering a skin in use), then a live shop redrawn.
    static void PaySkin(const std::string& stateKey);

private:
    ButtonWiring wiring_;
};

} // namespace ps::game
