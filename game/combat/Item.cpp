/*
 * Handles a spinning pickup that rewards the player who touches it and then removes itself. The
 * item type selects a row of kKinds, which pairs the CNController method to call with the text to
 * show. OnTriggerEnter plays the sound, applies the reward, floats the text from a pooled object
 * and destroys the item.
 */
#include "game/combat/Item.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/combat/CNController.h"
#include "game/combat/ObjectPooler.h"
#include "game/combat/TextEffect.h"
#include "game/ui/LanguageManager.h"

namespace ps::game {

namespace {
struct Kind {
    void (CNController::*apply)();
    const char* chinese;
    const char* english;
};
// Rows are indexed by the numeric ItemType, so their order must follow the enum and the names in
// Describe: value 5, "SHOTGUN", picks addShotGun. The amounts here are display text only; the
// method decides what is granted.
const Kind kKinds[] = {
    {&CNController::addPistol, "+80子弹 手枪", "+80 bullet PISTOL"},
    {&CNController::addAK47, "+50子弹 AK47帕拉丁", "+50 Bullet M4A1 Paradin"},
    {&CNController::addM4A1RedDragon, "+50子弹 汤姆逊红龙", "+50 Bullet M4A1 Red Dragon"},
    {&CNController::addM4A1DK, "+ 50子弹 M4A1黑暗骑士", "+50 Bullet M4A1 DarkKnight"},
    {&CNController::add2Gun, "+80子弹 双枪MP5", "+80 Bullet Two Gun"},
    {&CNController::addShotGun, "+5 火箭", "+5 rocket"},
    {&CNController::addPumpkin, "+5 手雷", "+5 grenade"},
    {&CNController::incHP, "+500 生命值", "+500 HP"},
};
constexpr float kTextAhead = 10;
constexpr float kTextBelow = 2;

// A value outside the table gives nullptr, which callers must check.
const Kind* KindOf(ItemType t) {
    int i = int(t);
    return i >= 0 && i < int(std::size(kKinds)) ? &kKinds[i] : nullptr;
}
} // namespace

void Item::Describe(TypeBuilder<Item>& b) {
    b.EnumField("itemType", &Item::itemType,
                {"PISTOL", "AK47", "M4A1", "MA412", "TWOGUN", "SHOTGUN", "PUMPKIN", "FIRSTAIDKIT"});
}

const char* Item::Text(ItemType type, bool chinese) {
    const Kind* k = KindOf(type);
    return k ? (chinese ? k->chinese : k->english) : nullptr;
}

void Item::OnFirstActivate() {
    mTransform = &transform();
    if (SceneObject* o = world().Find("AudioEffect")) audioEffect = o->GetComponent<AudioEffect>();
}

// Scaling by DeltaTime keeps the turning speed independent of the frame rate.
void Item::Tick() { transform().Rotate({0, kTurnPerSecond * Time::DeltaTime(), 0}); }

void Item::OnTriggerEnter(Collider* other) {
    SceneObject* who = other ? other->gameObject() : nullptr;
    // The isDestroyed test keeps a further contact from granting the reward twice once the item
    // has been given up.
    if (!who || isDestroyed() || !who->CompareTag("Player")) return;
    if (AudioEffect* sound = audioEffect.Get()) sound->playItemSound();
    if (const Kind* k = KindOf(itemType)) {
        if (CNController* player = who->GetComponent<CNController>()) (player->*(k->apply))();
        if (SceneObject* o = ObjectPooler::Take("TextEffect"))
            if (auto* text = o->GetComponent<TextEffect>()) {
                const Transform& t = who->transform();
                // For a player at (0, 1, 0) facing +z, the text lands at (0, -1, 10).
                text->pos3D = t.position() + t.forward() * kTextAhead + Vec3(0, -kTextBelow, 0);
                text->SetText(LanguageManager::mLanguage == Language::Chinese ? k->chinese : k->english);
                text->timeShowText = kTextSeconds;
                // Activated last, so the effect starts with its position, text and duration
                // already set.
                o->SetActive(true);
            }
    }
    // Outside the type check, so an item with an unknown type also disappears on touch, without a
    // reward.
    world().Destroy(owner());
}

} // namespace ps::game
