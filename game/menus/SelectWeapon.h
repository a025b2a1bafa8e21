#pragma once
// The weapon choice: the six firearms on cards ("Canvas/Panel/Image/Image", by firearm index), which
// are owned (the pistol always), and coins for the others at the firearm price list's prices (the gun
// shop's too). A card: price tag at child 1 (its child 0 the price text), owned mark at child 3. Then
// on to the map choice of the mode. It sits on "Canvas", where the coin offer refreshes its coins.
#include <array>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/menus/Listeners.h"
#include "game/state/WeaponCatalogue.h"

namespace ps::game {

class SelectWeapon : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectWeapon>&) {}
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(SelectWeapon)

    Ref<SceneObject> toast;
    Ref<SceneObject> tr; // the card holder
    std::array<bool, kFirearmCount> arr{};
    Ref<Text> textCoins;

    void OnFirstActivate() override;
    void OnDestroy() override { listeners_.Clear(); }

    void clickBuyGun(int price, int indexGun);
    void clickPlay();
    void clickBack();
    void ChangeCoins();

private:
    void ShowOwned(int k, bool owned);
    Listeners listeners_;
};

} // namespace ps::game
