/*
 * Shows the controls that fit an item's state and passes its button presses to the derived item's
 * OnBuy and OnUse.
 */
#include "game/economy/ShopItem.h"


namespace ps::game {

namespace {
void Show(SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
template <class C>
SceneObject* ObjectOf(const Ref<C>& c) {
    C* p = c.Get();
    return p ? p->gameObject() : nullptr;
}
} // namespace

// A refused value also leaves `state` as it was.
void ShopItem::UpdateState(int newState) {
    if (newState < 0 || newState > 2) return;
    state = newState;
    Show(priceObj.Get(), state == 0);
    Show(ObjectOf(buyBtn), state == 0);
    Show(ObjectOf(UseBtn), state == 1);
    Show(ObjectOf(UsedBtn), state == 2);
}

// The handlers hold a raw `this`, which is why OnDestroy clears the wiring.
void ShopItem::OnFirstActivate() {
    if (Text* t = priceText.Get()) t->SetText(PriceCaption());
    const std::string name = gameObject()->name();
    wiring_.Add(buyBtn.Get(), [this] { OnBuy(); }, name + ".buyBtn");
    wiring_.Add(UseBtn.Get(), [this] { OnUse(); }, name + ".UseBtn");
}

} // namespace ps::game
