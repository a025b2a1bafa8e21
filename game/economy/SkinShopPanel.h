#pragma once
// The skin shop: skins bought with coins and put in use, one at a time. Its first opening puts item
// 0 in use; every opening draws the items from the store.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonWiring.h"
#include "game/economy/EconomyMessages.h"
#include "game/economy/SkinItem.h"
#include "game/economy/SkinSeller.h"
#include "game/state/SaveKeys.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class SkinShopPanel : public BasePanel, public SkinSeller {
public:
    static constexpr const char* kPanelName = "SkinShopPanel";
    static void Describe(TypeBuilder<SkinShopPanel>& b);
    static void DeclareMessages(MessageTable& t) { t.On(EconomyMessages::ChangeCoins, &SkinShopPanel::ChangeCoins); }
    PS_MESSAGES(SkinShopPanel)

    Ref<Text> coins;
    Ref<Button> CloseBtn;
    Ref<Button> GetCoinsBtn;
    std::vector<Ref<SkinItem>> skinItems;
    std::string SaveSkinName{SaveKeys::kVelkItemSkin};
    std::string SaveCurrentSkinName{SaveKeys::kCurrentVelkSkinNum};

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { wiring_.Clear(); }

    void Buy(int id) override;
    void Use(int id) override;
    void RefItem();
    void ChangeCoins();

private:
    ButtonWiring wiring_;
};

} // namespace ps::game
