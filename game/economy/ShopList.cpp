/*
 * Keeps the ownership and in-use states of shop lists in the save store, with no state of its own.
 * Callers check ids with ItemAt first, then call Buy or Use, and redraw from the store when the
 * call succeeds.
 */
#include "game/economy/ShopList.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/ShopItem.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/UIManager.h"

namespace ps::game::ShopList {

int StoredState(std::string_view prefix, int id) {
    return SaveStore::Current().GetInt(SaveKeys::Numbered(prefix, id), 0);
}

void LogBadId(std::string_view what, int id, size_t count) {
    Log::Warning(std::string(what) + ": no item " + std::to_string(id) + " among " + std::to_string(count) +
                 "; ignored");
}

// A first item that is merely owned (1) is left alone, so the player's later choice survives
// reopening the shop.
void DefaultInUse(std::string_view prefix, std::string_view currentKey) {
    if (StoredState(prefix, 0) != 0) return;
    SaveStore& store = SaveStore::Current();
    store.SetInt(SaveKeys::Numbered(prefix, 0), 2);
    store.SetInt(currentKey, 0);
    store.Save();
}

BuyResult Buy(ShopItem* item, int id, std::string_view prefix, std::string_view what) {
    if (!item) return BuyResult::Refused;
    // Tested before the coins, so an owned item never opens the coin offer.
    if (StoredState(prefix, id) != 0) {
        Log::Warning(std::string(what) + ": item " + std::to_string(id) + " is owned already; not charged again");
        return BuyResult::Refused;
    }
    BrawnManager& wallet = BrawnManager::Instance();
    // A price equal to the balance is enough: 300 coins buy an item of 300 and leave 0.
    if (wallet.Coins() < item->price) {
        UIManager::Instance().ShowPanel(GetCoinsPanel::kPanelName);
        return BuyResult::TooFewCoins;
    }
    wallet.DelCoins(item->price);
    SaveStore& store = SaveStore::Current();
    // Bought means owned, not in use; that takes a separate Use.
    store.SetInt(SaveKeys::Numbered(prefix, id), 1);
    store.Save();
    return BuyResult::Bought;
}

bool Use(int id, size_t count, std::string_view prefix, std::string_view currentKey, std::string_view what) {
    if (StoredState(prefix, id) == 0) {
        Log::Warning(std::string(what) + ": item " + std::to_string(id) + " is not owned; not put in use");
        return false;
    }
    SaveStore& store = SaveStore::Current();
    // States 2, 1, 1 with id 2 become 1, 1, 1 here and 1, 1, 2 after the next step. Choosing the
    // item already in use ends where it began.
    for (size_t k = 0; k < count; ++k)
        if (StoredState(prefix, int(k)) == 2) store.SetInt(SaveKeys::Numbered(prefix, int(k)), 1);
    store.SetInt(SaveKeys::Numbered(prefix, id), 2);
    store.SetInt(currentKey, id);
    store.Save();
    return true;
}

} // namespace ps::game::ShopList
