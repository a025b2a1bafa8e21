/*
 * Passes a skin item's buy and use presses, with its id, to the shop panel found above it in the
 * scene.
 */
#include "game/economy/SkinItem.h"

#include "engine/core/Log.h"
#include "game/economy/SkinSeller.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

namespace {
SkinSeller* SellerAbove(Behaviour& item) {
    BasePanel* panel = item.gameObject()->GetComponentInParent<BasePanel>();
    // Null comes out both when no panel is above and when that panel sells no skins, so one check
    // covers the two cases.
    SkinSeller* seller = dynamic_cast<SkinSeller*>(panel);
    if (!seller) Log::Warning("SkinItem " + item.gameObject()->name() + ": not inside a skin shop");
    return seller;
}
} // namespace

void SkinItem::OnBuy() {
    if (SkinSeller* s = SellerAbove(*this)) s->Buy(id);
}

void SkinItem::OnUse() {
    if (SkinSeller* s = SellerAbove(*this)) s->Use(id);
}

} // namespace ps::game
