#pragma once
// One gun of the gun shop, on its display object: names in both languages, its price and five
// stats in 0..1 shown as bars. `weapon` names the firearm it is in a level (the weapon selection's
// identifier), so a gun bought here is carried there and one bought there shows as owned here.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class GunsItem : public Behaviour {
public:
    static void Describe(TypeBuilder<GunsItem>& b);

    int id = 0;
    std::string name;
    std::string nameCh;
    int price = 0;     // as authored; the shop sets it from the firearm price list when shown
    bool priced = true; // false when the price list has no entry for `weapon`: not for sale
    int state = 0; // 1 owned, loaded from the store when shown
    float Damage = 0, Accuracy = 0, FireRate = 0, Portablity = 0, Bullets = 0;
    std::string weapon; // "Pistol", "Ak47", "M4a1", "M4a12", "2Gun", "ShotGun"

    // Firearm index of `weapon` (the weapon selection's "gun" keys); -1 when it names none.
    int firearmIndex() const;
};

} // namespace ps::game
