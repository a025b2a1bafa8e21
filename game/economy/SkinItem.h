#pragma once
// A skin for coins: its price reads "X500"; its buttons buy or wear it in the shop it sits in.
#include "game/economy/ShopItem.h"

namespace ps::game {

class SkinItem : public ShopItem {
public:
    static void Describe(TypeBuilder<SkinItem>& b) { DescribeFields(b); }

protected:
    std::string PriceCaption() const override { return "X" + std::to_string(price); }
    void OnBuy() override;
    void OnUse() override;
};

} // namespace ps::game
