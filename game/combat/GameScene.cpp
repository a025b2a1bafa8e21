/*
 * Turns the HUD's held attack into timed calls on the level's weapons. Tick reads attackBool and
 * str from the panel, picks the interval for that weapon and passes the name to SelectedGun, which
 * maps it to a slot in Guns and calls the matching behaviour. OnCreate shows the panel that Tick
 * depends on; until it can be found, Tick does nothing.
 */
#include "game/combat/GameScene.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/Firearm.h"
#include "game/combat/GamePanel.h"
#include "game/combat/Grenade.h"
#include "game/combat/Knife.h"
#include "game/host/ClientIdeSystem.h"
#include "game/state/WeaponCatalogue.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr float kSlowInterval = 0.3f, kFastInterval = 0.1f;
constexpr float kOperateDelay = 2;
constexpr int kOperateParameter = 2;
const MessageId<> kShowAd{"ShowAd"};
} // namespace

void GameScene::Describe(TypeBuilder<GameScene>& b) { b.Field("Guns", &GameScene::Guns); }

void GameScene::DeclareMessages(MessageTable& t) { t.On(kShowAd, &GameScene::ShowAd); }

void GameScene::OnCreate() { UIManager::Instance().ShowPanel(GamePanel::kPanelName); }

// The string matches the name in kShowAd, under which DeclareMessages registers the handler; keep
// the two equal.
void GameScene::OnFirstActivate() { CallLater("ShowAd", kOperateDelay); }

void GameScene::ShowAd() { ClientIdeSystem::Control("onReqOperate", kOperateParameter); }

void GameScene::Tick() {
    auto* hud = dynamic_cast<GamePanel*>(UIManager::Instance().GetPanel(GamePanel::kPanelName));
    if (!hud) return;
    const std::string& s = hud->str;
    clickInterval = (s == "Pistol" || s == "ShotGun" || s == "Grenade") ? kSlowInterval : kFastInterval;
    float now = float(Time::Now());
    // lastClickTime survives a release, so rapid clicking cannot beat the interval: a pistol fired
    // at 10.0 s fires again at 10.3 s at the earliest. The small tolerance keeps rounding from
    // delaying a due shot by a frame.
    if (hud->attackBool && now - lastClickTime >= clickInterval - 1e-4f) {
        lastClickTime = now;
        SelectedGun(s);
    }
}

void GameScene::SelectedGun(const std::string& name) {
    int slot = -1;
    for (int i = 0; i < kWeaponSlotCount; ++i)
        if (kWeaponIds[size_t(i)] == name) slot = i;
    // An unknown name returns without a log entry, unlike a known weapon that is absent from Guns.
    if (slot < 0) return;
    SceneObject* gun = slot < int(Guns.size()) ? Guns[size_t(slot)].Get() : nullptr;
    if (!gun) {
        Log::Error("GameScene: Guns 里没有 " + name + ", 不开火");
        return;
    }
    // Each branch returns once it finds its behaviour, so a weapon object without one falls
    // through to the error at the end. Slots other than knife and grenade go through Firearm's
    // virtual fireSemi.
    if (slot == kSlotKnife) {
        if (auto* knife = gun->GetComponent<Knife>()) return knife->MeleeAttackStart();
    } else if (slot == kSlotGrenade) {
        if (auto* grenade = gun->GetComponent<Grenade>()) return grenade->ThrowGrenadeStart();
    } else if (auto* firearm = gun->GetComponent<Firearm>()) {
        return firearm->fireSemi();
    }
    Log::Error("GameScene: " + name + " 没有它的武器行为, 不开火");
}

} // namespace ps::game
