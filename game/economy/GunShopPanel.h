#pragma once
// The gun shop: one gun at a time with its name, price and five stat bars that fill up, bought with
// coins. The pistol (gun 0) is always owned. A gun is owned when either its shop key or the weapon
// selection's key of the same firearm says so, and a purchase here sets both (and the session's
// list of carried guns), so every gun paid for here can be taken into a level.
#include <array>
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonWiring.h"
#include "game/economy/EconomyMessages.h"
#include "game/economy/GunsItem.h"
#include "game/state/SaveKeys.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class GunShopPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "GunShopPanel";
    static void Describe(TypeBuilder<GunShopPanel>& b);
    static void DeclareMessages(MessageTable& t) { t.On(EconomyMessages::ChangeCoins, &GunShopPanel::ChangeCoins); }
    PS_MESSAGES(GunShopPanel)

    std::vector<Ref<GunsItem>> gunsItems;
    Ref<Button> buyBtn;
    Ref<Text> GunName;
    Ref<Text> GunPrice;
    Ref<Image> damageBar, accuracyBar, fireRateBar, portablityBar, bulletsBar;
    Ref<Text> coins;
    Ref<Button> coinsBtn;
    Ref<Button> closeBtn;
    std::vector<Ref<Button>> gunButtons; // one per gun: shows it (GetGun of its position); its child "Mark" is lit
    std::string saveGunName{SaveKeys::kBrackenfire};
    int selectGunId = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { wiring_.Clear(); }

    void GetGun(int id);
    void BuyGun(int id);
    void ChangeCoins();
    // Owned by its shop key, by the weapon selection's key, or being the pistol.
    bool Owns(const GunsItem& gun) const;

    // The bars in their order: damage, accuracy, fire rate, portability, bullets.
    static constexpr int kBars = 5;

    // Each gun's price from the firearm price list the weapon selection reads too.
    void PriceGuns();

private:
    void SetFiller(int bar, float amount);
    // An owned gun has no buy button: its "Owned" takes the whole row the price and the button
    // share; a gun for sale puts the price back in its own place.
    void PlacePrice(bool owned);
    Routine Fill(Ref<Image> img, float amount);
    ButtonWiring wiring_;
    std::array<RoutineId, kBars> fills_{};
    bool priceRowRead_ = false;
    Vec2 priceAt_{0}, priceSize_{0}, rowAt_{0}, rowSize_{0}; // authored price rect; price and button together
};

} // namespace ps::game
