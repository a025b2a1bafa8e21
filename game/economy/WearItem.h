#pragma once
// An outfit for coins in the shop's outfit tab: its price reads "500"; its buttons buy or wear it.
#include "game/economy/ShopItem.h"

namespace ps::game {

class WearItem : public ShopItem {
public:
    static void Describe(TypeBuilder<WearItem>& b) { DescribeFields(b); }

protected:
    std::string PriceCaption() const override { return std::to_string(price); }
    void OnBuy() override;
    void OnUse() override;
};

} // namespace ps::game
