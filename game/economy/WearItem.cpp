/*
 * Passes the two button presses of an outfit entry, with its id, to the ShopPanel found among its
 * parents; outside a shop it logs a warning instead.
 */
#include "game/economy/WearItem.h"

#include "engine/core/Log.h"
#include "game/economy/ShopPanel.h"

namespace ps::game {

namespace {
ShopPanel* ShopAbove(Behaviour& item) {
    ShopPanel* shop = item.gameObject()->GetComponentInParent<ShopPanel>();
    if (!shop) Log::Warning("WearItem " + item.gameObject()->name() + ": not inside the shop");
    return shop;
}
} // namespace

void WearItem::OnBuy() {
    if (ShopPanel* s = ShopAbove(*this)) s->BuyWear(id);
}

void WearItem::OnUse() {
    if (ShopPanel* s = ShopAbove(*this)) s->UseWear(id);
}

} // namespace ps::game
