/*
 * Runs the endless map screen: one card is visible at a time, and currentIndex decides which card,
 * name and scene belong together. OnFirstActivate restores the saved page, reads what has been
 * bought and wires a buy click to cards that have a valid price. Buying updates the wallet, the
 * save, the card and mapLockStatus together, and playClick relies on that array through Bought.
 * The page is saved on play or back, not while paging.
 */
#include "game/menus/SelectMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/economy/EconomyMessages.h"
#include "game/host/AdShow.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SelectCards.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"

namespace ps::game {

using SelectCards::Child;

namespace {
constexpr int kLockIcon = 0, kPriceText = 1;
}

void SelectMap::DeclareMessages(MessageTable& t) {
    t.On("nextClick", &SelectMap::nextClick);
    t.On("prevClick", &SelectMap::prevClick);
    t.On("playClick", &SelectMap::playClick);
    t.On("backClick", &SelectMap::backClick);
    t.On(EconomyMessages::ChangeCoins, &SelectMap::ChangeCoins);
}

void SelectMap::OnFirstActivate() {
    if (SceneObject* canvas = world().Find("Canvas")) toast = Ref<SceneObject>(canvas->Find("Toast"));
    if (SceneObject* o = world().FindPath("Canvas/Title/Coins")) textCoins = SelectCards::TextOf(o);
    if (SceneObject* o = world().FindPath("Canvas/Group1/Group1Text")) textMapName = SelectCards::TextOf(o);
    groupImage = Ref<SceneObject>(world().FindPath("Canvas/Group1/GroupMap"));
    if (!groupImage) Log::Error("SelectMap: no map cards at Canvas/Group1/GroupMap");
    // The saved index is forced into 0 to 5, because it is used to index the name and scene arrays
    // without a further check; a stored 9 would open the last map.
    currentIndex = std::clamp(SaveStore::Current().GetInt(SaveKeys::kCurrentIndexEndLessMode, 0), 0, kMaps - 1);
    LevelName();

    SceneObject* group = groupImage.Get();
    const int cards = group ? group->transform().childCount() : 0;
    // Cards beyond the known maps are hidden as well; ShowCard below brings back the current one.
    for (int i = 0; i < cards; ++i) SelectCards::SetActive(Child(group, i), false);
    // Limited by both counts, so a scene with fewer cards is not read past its end and extra cards
    // can't overrun mapLockStatus.
    for (int i = kFirstBought; i < std::min(cards, kMaps); ++i) {
        SceneObject* card = Child(group, i);
        const bool bought = SaveStore::Current().GetInt(SaveKeys::Numbered(SaveKeys::kMapELM, i), 0) == 1;
        // The array starts at the first bought map: map 3 is slot 0 and map 5 is slot 2.
        mapLockStatus[size_t(i - kFirstBought)] = bought;
        if (bought) {
            SelectCards::SetActive(Child(card, kLockIcon), false);
            SelectCards::SetActive(Child(card, kPriceText), false);
            continue;
        }
        Text* priceText = SelectCards::TextOf(Child(card, kPriceText));
        const auto price = SelectCards::ParsePrice(priceText ? priceText->text : "");
        if (!price) {
            Log::Error("SelectMap: map " + std::to_string(i) + " has no whole-number price (\"" +
                       (priceText ? priceText->text : "") + "\"); it cannot be bought");
            // No click is wired, so the card stays locked with its price text showing.
            continue;
        }
        // Index and price are copied into the handler, since the loop variables are gone by the
        // time of a click. The price is therefore the one read at start, even if the text changes
        // later.
        listeners_.Click(card ? card->GetComponent<Button>() : nullptr, [this, i, p = *price] {
            clickBuyMap(i, p);
            MenuFlow::PlayButton();
        });
    }
    ShowCard();
    ChangeCoins();
}

void SelectMap::clickBuyMap(int i, int price) {
    AdShow::AdLevelChoose();
    // The click handler stays on the card after a purchase, so this check stops a second tap from
    // charging again. It also keeps the array index below in range.
    if (i < kFirstBought || i >= kMaps || Bought(i)) return;
    BrawnManager& wallet = BrawnManager::Instance();
    // Having exactly the price is enough: 800 coins buy a map at 800 and leave 0.
    if (wallet.Coins() < price) {
        MenuFlow::ShowNamed("GetCoinsPanel");
        return;
    }
    wallet.DelCoins(price);
    SaveStore& store = SaveStore::Current();
    store.SetInt(SaveKeys::Numbered(SaveKeys::kMapELM, i), 1);
    // Saved at once, so the purchase doesn't wait for a later save.
    store.Save();
    SceneObject* card = Child(groupImage.Get(), i);
    SelectCards::SetActive(Child(card, kLockIcon), false);
    SelectCards::SetActive(Child(card, kPriceText), false);
    mapLockStatus[size_t(i - kFirstBought)] = true;
    ChangeCoins();
}

void SelectMap::ShowCard() {
    SceneObject* group = groupImage.Get();
    const int cards = group ? group->transform().childCount() : 0;
    for (int i = 0; i < cards; ++i) SelectCards::SetActive(Child(group, i), i == currentIndex);
}

void SelectMap::nextClick() {
    AdShow::AdLevelChoose();
    // Paging stops at the ends instead of wrapping: on map 5, next stays on 5.
    currentIndex = std::min(currentIndex + 1, kMaps - 1);
    LevelName();
    ShowCard();
    MenuFlow::PlayButton();
}

void SelectMap::prevClick() {
    AdShow::AdLevelChoose();
    currentIndex = std::max(currentIndex - 1, 0);
    LevelName();
    ShowCard();
    MenuFlow::PlayButton();
}

void SelectMap::StoreIndex() {
    SaveStore& store = SaveStore::Current();
    store.SetInt(SaveKeys::kCurrentIndexEndLessMode, currentIndex);
    store.Save();
}

void SelectMap::playClick() {
    // Checked before anything is stored, so a locked map is not remembered as the last choice by
    // this button.
    if (!Bought(currentIndex)) {
        showToast(AdShow::AdFanYi("该地图尚未解锁！", "This Map is Locked !!!"));
        return;
    }
    StoreIndex();
    const std::string destination = arrNameScene[size_t(currentIndex)];
    Static::sceneName = destination;
    // The page and Static::sceneName are already set here; without a brawn the player stays on
    // this screen.
    if (!MenuFlow::SpendBrawn()) return;
    MenuFlow::GoThroughBar(destination);
    MenuFlow::PlayButton();
}

void SelectMap::backClick() {
    StoreIndex();
    MenuFlow::GoThroughBar("menu");
    MenuFlow::PlayButton();
}

void SelectMap::LevelName() {
    if (Text* t = textMapName.Get())
        t->SetText(SelectCards::NameIn(arrName[size_t(currentIndex)], arrNameCH[size_t(currentIndex)]));
}

void SelectMap::ChangeCoins() {
    // Also the handler of the ChangeCoins message, so coins gained elsewhere show up without
    // reopening the screen.
    if (Text* t = textCoins.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void SelectMap::showToast(const std::string& text) {
    // The old timer must stop first. With a toast at 0 s and another at 1.5 s, the first timer
    // would hide the second after only half a second.
    if (toastRoutine_) StopRoutine(toastRoutine_);
    toastRoutine_ = StartRoutine(ToastFor(text));
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine SelectMap::ToastFor(std::string text) {
    SceneObject* t = toast.Get();
    if (!t) co_return;
    if (Text* label = SelectCards::TextOf(Child(t, 0))) label->SetText(text);
    t->SetActive(true);
    // Real seconds pass even when the time scale is 0.
    co_await WaitRealSeconds{kToastSeconds};
    // The handle is resolved again, as the toast may have been destroyed during the wait.
    if (SceneObject* still = toast.Get()) still->SetActive(false);
}

} // namespace ps::game
