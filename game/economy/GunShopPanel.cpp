/*
 * Shows one gun at a time, with its stats, price and ownership, and sells it for coins. ShowPanel
 * prices the items first and then selects gun 0; GetGun redraws the selection, and BuyGun calls it
 * again after a sale. Ownership is read from the save through Owns, so BuyGun must write the save
 * before it redraws. The stat bars run as routines whose handles are kept per bar, and the price
 * row's layout is read once and reused.
 */
#include "game/economy/GunShopPanel.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/LayoutRect.h"
#include "game/combat/AmmoOffer.h"
#include "game/economy/FirearmPrices.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/host/AdShow.h"
#include "game/state/BrawnManager.h"
#include "game/state/Language.h"
#include "game/state/Static.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr float kFillStep = 0.01f; // fill added per step, and seconds of game time per step
}

void GunShopPanel::Init() {
    wiring_.Add(
        coinsBtn.Get(),
        [] {
            UIManager::Instance().ShowPanel(GetCoinsPanel::kPanelName);
            PlayButtonSound();
        },
        "GunShopPanel.coinsBtn");
    wiring_.Add(
        closeBtn.Get(),
        [] {
            UIManager::Instance().HidePanel(kPanelName);
            PlayButtonSound();
        },
        "GunShopPanel.closeBtn");
    wiring_.Add(
        buyBtn.Get(),
        [this] {
            BuyGun(selectGunId);
            PlayButtonSound();
        },
        "GunShopPanel.buyBtn");
    // k is captured by value, because the loop is over by the time a click arrives.
    for (size_t k = 0; k < gunButtons.size(); ++k)
        wiring_.Add(
            gunButtons[k].Get(),
            [this, k] {
                GetGun(int(k));
                PlayButtonSound();
            },
            "GunShopPanel.gunButtons");
}

void GunShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    // Prices must be set before GetGun, which reads priced to choose the price text and to show
    // the buy button.
    PriceGuns();
    GetGun(0);
    ChangeCoins();
    AdShow::AdCom();
}

void GunShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void GunShopPanel::PriceGuns() {
    for (const Ref<GunsItem>& r : gunsItems) {
        GunsItem* g = r.Get();
        if (!g) continue;
        const int firearm = g->firearmIndex();
        if (const auto price = FirearmPrices::Of(firearm)) {
            g->price = *price;
            g->priced = true;
        } else {
            Log::Error("GunShopPanel: gun " + std::to_string(g->id) + " (\"" + g->weapon +
                       "\") has no firearm price; it cannot be bought");
            // Cleared rather than left alone, so a gun priced on an earlier showing does not stay
            // on sale at an old price.
            g->priced = false;
        }
    }
}

// A gun is owned by one of three routes: its id is 0, the shop's own key is 1, or the firearm's
// key is 1. A gun whose firearmIndex is negative has only the first two.
bool GunShopPanel::Owns(const GunsItem& gun) const {
    if (gun.id == 0) return true;
    const SaveStore& store = SaveStore::Current();
    if (store.GetInt(SaveKeys::Numbered(saveGunName, gun.id), 0) == 1) return true;
    const int firearm = gun.firearmIndex();
    return firearm >= 0 && store.GetInt(SaveKeys::Numbered(SaveKeys::kGun, firearm), 0) == 1;
}

void GunShopPanel::GetGun(int id) {
    if (id < 0 || size_t(id) >= gunsItems.size() || !gunsItems[size_t(id)].Get()) {
        Log::Warning("GunShopPanel.GetGun: no gun " + std::to_string(id) + " among " +
                     std::to_string(gunsItems.size()) + "; ignored");
        return;
    }
    // A rejected id has returned above, so the earlier selection and what the buy button sells
    // stay as they were.
    selectGunId = id;
    for (const Ref<GunsItem>& r : gunsItems)
        if (GunsItem* g = r.Get()) g->gameObject()->SetActive(false);
    GunsItem& gun = *gunsItems[size_t(id)].Get();
    gun.gameObject()->SetActive(true);
    for (size_t k = 0; k < gunButtons.size(); ++k) // the shown gun's button carries its mark
        if (Button* b = gunButtons[k].Get())
            if (SceneObject* mark = b->gameObject()->Find("Mark")) mark->SetActive(int(k) == id);
    const bool chinese = GameSession::current.language == Language::Chinese;
    if (Text* t = GunName.Get()) t->SetText(chinese ? gun.nameCh : gun.name);
    const float stats[kBars] = {gun.Damage, gun.Accuracy, gun.FireRate, gun.Portablity, gun.Bullets};
    for (int b = 0; b < kBars; ++b) SetFiller(b, stats[b]);

    SaveStore& store = SaveStore::Current();
    gun.state = Owns(gun) ? 1 : 0;
    // ShowPanel selects gun 0, so opening the shop also records that gun as owned in the save.
    if (id == 0) {
        store.SetInt(SaveKeys::Numbered(saveGunName, 0), 1);
        store.Save();
    }
    const bool owned = gun.state == 1;
    // Three cases: owned, for sale with its price, or "-" for a gun that has no price. The buy
    // button appears in the second case alone.
    if (Text* t = GunPrice.Get())
        t->SetText(owned ? Tr("已拥有", "Owned") : gun.priced ? std::to_string(gun.price) + Tr(" 金币", " Coins") : "-");
    if (Button* b = buyBtn.Get()) b->gameObject()->SetActive(!owned && gun.priced);
    PlacePrice(owned);
}

// Lets the text of an owned gun take over the space of the hidden buy button, and puts it back for
// a gun not owned.
void GunShopPanel::PlacePrice(bool owned) {
    LayoutRect* price = GunPrice ? GunPrice->gameObject()->GetComponent<LayoutRect>() : nullptr;
    if (!price) return;
    if (!priceRowRead_) {
        // Read once, from the panel as authored: the row is the box around the price and the
        // button when they sit side by side under the same parent with the same anchors.
        priceRowRead_ = true;
        priceAt_ = price->AnchoredPosition();
        priceSize_ = price->sizeDelta;
        rowAt_ = priceAt_;
        rowSize_ = priceSize_;
        LayoutRect* buy = buyBtn ? buyBtn->gameObject()->GetComponent<LayoutRect>() : nullptr;
        if (buy && buy->transform().parent() == price->transform().parent() && buy->anchorMin == price->anchorMin &&
            buy->anchorMax == price->anchorMax) {
            // Lower corner of a box from its pivot position: at (0, 0) with size (100, 40) and
            // pivot 0.5 it is (-50, -20).
            const auto lo = [](const LayoutRect& r) { return r.AnchoredPosition() - r.sizeDelta * r.pivot; };
            const Vec2 a = lo(*price), b = lo(*buy);
            const Vec2 from = glm::min(a, b), to = glm::max(a + price->sizeDelta, b + buy->sizeDelta);
            // With that price box and a button from (60, -20) to (140, 20), the row is (190, 40)
            // and the price's pivot moves to (45, 0).
            rowSize_ = to - from;
            rowAt_ = from + rowSize_ * price->pivot;
        }
    }
    price->SetSizeDelta(owned ? rowSize_ : priceSize_);
    price->SetAnchoredPosition(owned ? rowAt_ : priceAt_);
}

void GunShopPanel::BuyGun(int id) {
    if (id < 0 || size_t(id) >= gunsItems.size() || !gunsItems[size_t(id)].Get()) {
        Log::Warning("GunShopPanel.BuyGun: no gun " + std::to_string(id) + "; ignored");
        return;
    }
    GunsItem& gun = *gunsItems[size_t(id)].Get();
    if (Owns(gun)) {
        Log::Warning("GunShopPanel.BuyGun: gun " + std::to_string(id) + " is owned already; not charged again");
        return;
    }
    if (!gun.priced) {
        Log::Warning("GunShopPanel.BuyGun: gun " + std::to_string(id) + " has no price; not sold");
        return;
    }
    BrawnManager& wallet = BrawnManager::Instance();
    // Having exactly the price is enough. With less, the coin offer opens and nothing is bought;
    // the player has to press buy again.
    if (wallet.Coins() < gun.price) {
        UIManager::Instance().ShowPanel(GetCoinsPanel::kPanelName);
        return;
    }
    wallet.DelCoins(gun.price);
    SaveStore& store = SaveStore::Current();
    // Written by list position while Owns reads by gun.id, so an item's id has to equal its place
    // in gunsItems.
    store.SetInt(SaveKeys::Numbered(saveGunName, id), 1);
    if (const int firearm = gun.firearmIndex(); firearm >= 0) {
        store.SetInt(SaveKeys::Numbered(SaveKeys::kGun, firearm), 1);
        // WeaponManager asks this array, not the save, so without the flag the gun could not be
        // cycled to in the current run.
        Static::hasGun[size_t(firearm)] = true;
    }
    store.Save();
    GetGun(id);
    ChangeCoins();
    RefreshPanel("MainPanel", EconomyMessages::ChangeCoins);
    // Outside a level the offer dialog names no weapon, so its OK only closes it.
    OfferAmmo("", "购买商品成功!", "Buy item successful!");
}

void GunShopPanel::ChangeCoins() {
    if (Text* t = coins.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

// Restarts the bar from zero: a stat of 1.4 is clamped and fills to 1, a negative one stays empty.
void GunShopPanel::SetFiller(int bar, float amount) {
    const Ref<Image>* bars[kBars] = {&damageBar, &accuracyBar, &fireRateBar, &portablityBar, &bulletsBar};
    Image* img = bars[bar]->Get();
    if (!img) return;
    StopRoutine(fills_[size_t(bar)]); // the bar ends at the stat now shown, never at an older one
    img->SetFillAmount(0);
    fills_[size_t(bar)] = StartRoutine(Fill(*bars[bar], std::clamp(amount, 0.0f, 1.0f)));
}

// Looks the image up again after each wait, since it may be gone by then, which ends the loop. An
// amount of 0.5 takes about 50 steps.
Routine GunShopPanel::Fill(Ref<Image> img, float amount) {
    for (;;) {
        Image* i = img.Get();
        if (!i || i->fillAmount >= amount) break;
        co_await WaitSeconds{kFillStep};
        if (Image* still = img.Get()) still->SetFillAmount(std::min(amount, still->fillAmount + kFillStep));
    }
    if (Image* i = img.Get()) i->SetFillAmount(amount);
}

void GunShopPanel::Describe(TypeBuilder<GunShopPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("gunsItems", &GunShopPanel::gunsItems)
        .Field("buyBtn", &GunShopPanel::buyBtn)
        .Field("GunName", &GunShopPanel::GunName)
        .Field("GunPrice", &GunShopPanel::GunPrice)
        .Field("damageBar", &GunShopPanel::damageBar)
        .Field("accuracyBar", &GunShopPanel::accuracyBar)
        .Field("fireRateBar", &GunShopPanel::fireRateBar)
        .Field("portablityBar", &GunShopPanel::portablityBar)
        .Field("bulletsBar", &GunShopPanel::bulletsBar)
        .Field("coins", &GunShopPanel::coins)
        .Field("coinsBtn", &GunShopPanel::coinsBtn)
        .Field("closeBtn", &GunShopPanel::closeBtn)
        .Field("gunButtons", &GunShopPanel::gunButtons)
        .Field("saveGunName", &GunShopPanel::saveGunName)
        .Field("selectGunId", &GunShopPanel::selectGunId);
}

} // namespace ps::game
