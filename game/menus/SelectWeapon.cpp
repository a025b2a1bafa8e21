/*
 * Shows which firearms are owned and sells the others. OnFirstActivate loads the saved flags,
 * marks each card and puts a buy listener on the unowned ones that have a usable price; a click
 * runs clickBuyGun, which takes the coins, saves the flag and flips the card. Ownership is held in
 * the store, in Static::hasGun and in the local arr, and a purchase has to update all three.
 */
#include "game/menus/SelectWeapon.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/economy/EconomyMessages.h"
#include "game/economy/FirearmPrices.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SelectCards.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"

namespace ps::game {

using SelectCards::Child;

namespace {
constexpr int kPriceTag = 1, kOwnedMark = 3;
}

void SelectWeapon::DeclareMessages(MessageTable& t) {
    t.On("clickPlay", &SelectWeapon::clickPlay);
    t.On("clickBack", &SelectWeapon::clickBack);
    t.On(EconomyMessages::ChangeCoins, &SelectWeapon::ChangeCoins);
}

void SelectWeapon::OnFirstActivate() {
    if (SceneObject* canvas = world().Find("Canvas")) toast = Ref<SceneObject>(canvas->Find("Toast"));
    if (SceneObject* coins = world().FindPath("Canvas/Coins/Text")) textCoins = coins->GetComponent<Text>();
    tr = Ref<SceneObject>(world().FindPath("Canvas/Panel/Image/Image"));
    if (!tr) Log::Error("SelectWeapon: no card holder at Canvas/Panel/Image/Image");
    ChangeCoins();

    SaveStore& store = SaveStore::Current();
    // A missing key reads as 0, so a firearm that was not bought counts as not owned.
    for (int k = 0; k < kFirearmCount; ++k) Static::hasGun[size_t(k)] = store.GetInt(SaveKeys::Numbered(SaveKeys::kGun, k), 0) == 1;
    Static::hasGun[0] = true; // the pistol is always owned
    // Copied after entry 0 is forced on, so card 0 shows as owned and gets no buy listener even
    // when nothing has been saved.
    arr = Static::hasGun;

    SceneObject* holder = tr.Get();
    // The smaller count bounds the loop: four cards would wire firearms 0 to 3, and children past
    // the last firearm are ignored. Without a holder no card is touched, though the flags above
    // are loaded all the same.
    const int cards = holder ? std::min(holder->transform().childCount(), kFirearmCount) : 0;
    for (int k = 0; k < cards; ++k) {
        ShowOwned(k, arr[size_t(k)]);
        if (arr[size_t(k)]) continue;
        SceneObject* card = Child(holder, k);
        Text* priceText = SelectCards::TextOf(Child(Child(card, kPriceTag), 0));
        // The price list is what a gun costs (the gun shop sells from it too); the card shows it. A
        // card whose text is damaged stays unbuyable rather than free.
        const auto shown = SelectCards::ParsePrice(priceText ? priceText->text : "");
        if (!shown) {
            Log::Error("SelectWeapon: card " + std::to_string(k) + " has no whole-number price (\"" +
                       (priceText ? priceText->text : "") + "\"); it cannot be bought");
            continue;
        }
        const auto price = FirearmPrices::Of(k);
        if (!price) {
            Log::Error("SelectWeapon: firearm " + std::to_string(k) + " has no price in the price list; it cannot be bought");
            continue;
        }
        // The price list wins over the card: a card reading 500 for a firearm listed at 600 is
        // rewritten to 600, and 600 is what the click charges.
        if (*shown != *price) priceText->SetText(std::to_string(*price));
        Button* b = card ? card->GetComponent<Button>() : nullptr;
        if (!b) Log::Error("SelectWeapon: card " + std::to_string(k) + " has no button");
        // The price and index are captured by value, because both are gone from the loop by the
        // time of a click.
        listeners_.Click(b, [this, p = *price, k] {
            clickBuyGun(p, k);
            MenuFlow::PlayButton();
        });
    }
}

void SelectWeapon::ShowOwned(int k, bool owned) {
    SceneObject* card = Child(tr.Get(), k);
    SelectCards::SetActive(Child(card, kPriceTag), !owned);
    SelectCards::SetActive(Child(card, kOwnedMark), owned);
}

void SelectWeapon::clickBuyGun(int price, int k) {
    // The buy listener stays on the card after a sale, so the check of arr keeps a second click
    // from charging again.
    if (k < 0 || k >= kFirearmCount || arr[size_t(k)]) return;
    BrawnManager& wallet = BrawnManager::Instance();
    // A balance equal to the price is enough. A smaller one opens the coin offer and leaves coins
    // and flags as they were.
    if (wallet.Coins() < price) {
        MenuFlow::ShowNamed("GetCoinsPanel");
        return;
    }
    wallet.DelCoins(price);
    ChangeCoins();
    SaveStore& store = SaveStore::Current();
    store.SetInt(SaveKeys::Numbered(SaveKeys::kGun, k), 1);
    store.Save();
    ShowOwned(k, true);
    arr[size_t(k)] = true;
    Static::hasGun[size_t(k)] = true;
}

void SelectWeapon::clickPlay() {
    MenuFlow::GoThroughBar(Static::isMissionMode ? "selectmapmission" : "selectmap");
    MenuFlow::PlayButton();
}

void SelectWeapon::clickBack() {
    MenuFlow::GoThroughBar("menu");
    MenuFlow::PlayButton();
}

// Also runs on the ChangeCoins message. It carries no amount: the label is written from the
// wallet's current balance.
void SelectWeapon::ChangeCoins() {
    if (Text* t = textCoins.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

} // namespace ps::game
