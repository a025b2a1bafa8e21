/*
 * Registers the economy's panels and item classes, each under a string equal to its class name, in
 * one call.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/BrawnPanel.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/GunShopPanel.h"
#include "game/economy/GunsItem.h"
#include "game/economy/MsgPanel.h"
#include "game/economy/PackPanel.h"
#include "game/economy/ShopPanel.h"
#include "game/economy/SignPanel.h"
#include "game/economy/SkinItem.h"
#include "game/economy/SkinShopPanel.h"
#include "game/economy/UnlockPanel.h"
#include "game/economy/UnlockSkinItem.h"
#include "game/economy/UnlockSkinShopPanel.h"
#include "game/economy/WearEquip.h"
#include "game/economy/WearItem.h"

namespace ps::game {

// A new class needs both its header above, so that its type is known here, and a line in this
// list.
void RegisterEconomyTypes() {
    auto& registry = TypeRegistry::Instance();
    // The compiler checks the class in each line but not the string: renaming a class leaves its
    // registered name as it was, so a lookup by name still needs the old string.
    registry.Register<MsgPanel>("MsgPanel");
    registry.Register<GetCoinsPanel>("GetCoinsPanel");
    registry.Register<BrawnPanel>("BrawnPanel");
    registry.Register<UnlockPanel>("UnlockPanel");
    registry.Register<PackPanel>("PackPanel");
    registry.Register<GunsItem>("GunsItem");
    registry.Register<GunShopPanel>("GunShopPanel");
    registry.Register<SkinItem>("SkinItem");
    registry.Register<WearItem>("WearItem");
    registry.Register<UnlockSkinItem>("UnlockSkinItem");
    registry.Register<SkinShopPanel>("SkinShopPanel");
    registry.Register<ShopPanel>("ShopPanel");
    registry.Register<UnlockSkinShopPanel>("UnlockSkinShopPanel");
    registry.Register<SignPanel>("SignPanel");
    registry.Register<WearEquip>("WearEquip");
}

} // namespace ps::game
