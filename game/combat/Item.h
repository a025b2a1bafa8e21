#pragma once
// A pickup: it turns slowly until the player walks into it, then refills a weapon, adds grenades
// or heals, shows a floating text in the player's language 10 units ahead of him, and is gone.
// Anything else passing through leaves it where it is.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/state/WeaponCatalogue.h"
#include "game/ui/AudioEffect.h"

namespace ps::game {

class Item : public Behaviour {
public:
    static void Describe(TypeBuilder<Item>& b);
    static constexpr float kTurnPerSecond = 30;
    static constexpr float kTextSeconds = 2.2f;

    ItemType itemType = ItemType::PISTOL;
    Ref<AudioEffect> audioEffect;
    Transform* mTransform = nullptr;

    void OnFirstActivate() override;
    void Tick() override;
    void OnTriggerEnter(Collider* other) override;

    // The floating text of a kind in the given language; null for a kind outside the table.
    static const char* Text(ItemType type, bool chinese);
};

} // namespace ps::game
