#pragma once
// One item of a coin shop (a skin or an outfit) and its drawing: 0 not owned shows the price and the
// buy button, 1 owned the use button, 2 in use the in-use marker; any other state changes nothing.
// The item calls the shop it sits in (the panel above it), never another shop.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonWiring.h"

namespace ps::game {

class ShopItem : public Behaviour {
public:
    // The fields of every coin-shop item, for the Describe of each kind.
    template <class T>
    static void DescribeFields(TypeBuilder<T>& b) {
        b.Field("id", &ShopItem::id)
            .Field("price", &ShopItem::price)
            .Field("state", &ShopItem::state)
            .Field("priceObj", &ShopItem::priceObj)
            .Field("priceText", &ShopItem::priceText)
            .Field("buyBtn", &ShopItem::buyBtn)
            .Field("UseBtn", &ShopItem::UseBtn)
            .Field("UsedBtn", &ShopItem::UsedBtn);
    }

    int id = 0;
    int price = 0;
    int state = 0;
    Ref<SceneObject> priceObj;
    Ref<Text> priceText;
    Ref<Button> buyBtn;
    Ref<Button> UseBtn;
    Ref<Button> UsedBtn; // a marker only

    void UpdateState(int newState);
    void OnFirstActivate() override;
    void OnDestroy() override { wiring_.Clear(); }

protected:
    virtual std::string PriceCaption() const = 0;
    virtual void OnBuy() = 0;
    virtual void OnUse() = 0;

private:
    ButtonWiring wiring_;
};

} // namespace ps::game
