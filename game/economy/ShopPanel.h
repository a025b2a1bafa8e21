#pragma once
// The shop of the main menu: a role tab of skins and an outfit tab, both bought with coins. The
// role tab works like the skin shop on its own keys (item 0 in use from the first opening); outfits
// have no default, and buying or wearing one plays no sound. The outfit in use is what the player
// wears in a level (WearEquip reads "CurrentWearNum").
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
#include "game/economy/WearItem.h"
#include "game/state/SaveKeys.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class ShopPanel : public BasePanel, public SkinSeller {
public:
    static constexpr const char* kPanelName = "ShopPanel";
    static void Describe(TypeBuilder<ShopPanel>& b);
    static void DeclareMessages(MessageTable& t) {
        t.On(EconomyMessages::ChangeCoins, &ShopPanel::ChangeCoins);
        t.On(EconomyMessages::ChangeBrawn, &ShopPanel::ChangeBrawn);
    }
    PS_MESSAGES(ShopPanel)

    Ref<Text> coins;
    Ref<Button> CloseBtn, RoleBtn, WearBtn, GetCoinsBtn;
    Ref<SceneObject> RoleForm, WearForm;
    Ref<SceneObject> RoleTabMark, WearTabMark; // the highlight of the tab whose page is shown
    std::vector<Ref<SkinItem>> skinItems;
    std::vector<Ref<WearItem>> wearItems;
    std::string SaveSkinName{SaveKeys::kRunItemSkin};
    std::string SaveWearName{SaveKeys::kRunItemWear};
    std::string SaveCurrentSkinName{SaveKeys::kCurrentSkinNum};
    std::string SaveCurrentWearName{SaveKeys::kCurrentWearNum};

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { wiring_.Clear(); }

    void Buy(int id) override;
    void Use(int id) override;
    void BuyWear(int id);
    void UseWear(int id);
    void RefItem();
    void RefWearItem();
    void ChangeCoins();
    void ChangeBrawn() {}
    void ChangeRoleForm();
    void ChangeWearForm();

private:
    ButtonWiring wiring_;
};

} // namespace ps::game
