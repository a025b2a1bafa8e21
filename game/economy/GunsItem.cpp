/*
 * Registers the shop gun's fields by name and finds its firearm through the weapon catalogue.
 */
#include "game/economy/GunsItem.h"

#include "engine/content/TypeRegistry.h"
#include "game/state/WeaponCatalogue.h"

namespace ps::game {

// Two lookups: the identifier gives a slot, the slot gives the firearm index.
int GunsItem::firearmIndex() const { return FirearmIndexOfSlot(SlotOfWeaponId(weapon)); }

// `priced` is not registered, so an item starts with it true.
void GunsItem::Describe(TypeBuilder<GunsItem>& b) {
    b.Field("id", &GunsItem::id)
        .Field("name", &GunsItem::name)
        .Field("nameCh", &GunsItem::nameCh)
        .Field("price", &GunsItem::price)
        .Field("state", &GunsItem::state)
        .Field("Damage", &GunsItem::Damage)
        .Field("Accuracy", &GunsItem::Accuracy)
        .Field("FireRate", &GunsItem::FireRate)
        .Field("Portablity", &GunsItem::Portablity)
        .Field("Bullets", &GunsItem::Bullets)
        .Field("weapon", &GunsItem::weapon);
}

} // namespace ps::game
