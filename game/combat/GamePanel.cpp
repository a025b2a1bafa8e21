/*
 * Connects the HUD's controls to the player, the weapon holder and the other panels. Init binds
 * the handlers and OnDestroy unbinds them, while the desktop keys call some of the same handlers
 * directly. Attack only sets state here: attackBool says that fire is held and str names the
 * weapon, and the firing itself happens elsewhere. Run is a toggle that PhysicsTick turns into a
 * RunAction on each physics step.
 */
#include "game/combat/GamePanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/CNController.h"
#include "game/combat/WeaponManager.h"
#include "game/host/AdShow.h"
#include "game/state/SaveKeys.h"
#include "game/ui/BKMusic.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
const Color kRunOn{1, 0.62f, 0.1f, 0.95f};
const Color kRunOff{0.08f, 0.1f, 0.14f, 0.55f};

void PlayButton() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}
} // namespace

void GamePanel::Describe(TypeBuilder<GamePanel>& b) {
    b.Inherit<BasePanel>()
        .Field("pauseBtn", &GamePanel::pauseBtn)
        .Field("settingBtn", &GamePanel::settingBtn)
        .Field("Attack", &GamePanel::Attack)
        .Field("ChangeWeaponBtn", &GamePanel::ChangeWeaponBtn)
        .Field("JumpBtn", &GamePanel::JumpBtn)
        .Field("RunBtn", &GamePanel::RunBtn)
        .Field("runLight", &GamePanel::runLight);
}

// With nothing saved, GunId becomes empty.
void GamePanel::RefreshGunId() { GunId = SaveStore::Current().GetString(SaveKeys::kWeaponIndex, ""); }

void GamePanel::Init() {
    RefreshGunId();
    // Each listener captures this panel, so its id is kept with the button for OnDestroy to remove
    // it. A button that is not set is skipped.
    auto click = [this](const Ref<Button>& b, std::function<void()> f) {
        if (Button* button = b.Get()) clicks_.emplace_back(b, button->onClick.AddListener(std::move(f)));
    };
    click(pauseBtn, [] {
        UIManager::Instance().ShowPanel("PausePanel");
        PlayButton();
    });
    click(settingBtn, [] {
        UIManager::Instance().ShowPanel("SettingPanel");
        PlayButton();
    });
    click(RunBtn, [this] { ToggleRun(); });
    auto on = [this](const Ref<TouchButton>& b, UiEvent<> TouchButton::*event, std::function<void()> f) {
        if (TouchButton* button = b.Get()) {
            UiEvent<>& e = button->*event;
            // The event lives inside the button, so this raw pointer is good only while the button
            // exists. eventOwners_ gets its entry at the same index, and the two lists must grow
            // together.
            events_.emplace_back(&e, e.AddListener(std::move(f)));
            eventOwners_.push_back(b);
        }
    };
    // Attack needs both edges because it is held; weapon change and jump act once, on release.
    on(Attack, &TouchButton::onPointerDown, [this] { AttackDown(); });
    on(Attack, &TouchButton::onPointerUp, [this] { AttackUp(); });
    on(ChangeWeaponBtn, &TouchButton::onPointerUp, [this] { ChangeWeapon(); });
    on(JumpBtn, &TouchButton::onPointerUp, [this] { Jump(); });
    ShowRun();
}

void GamePanel::OnDestroy() {
    for (auto& [b, id] : clicks_)
        if (Button* button = b.Get()) button->onClick.RemoveListener(id);
    // The owner is tested before its event pointer is touched, because a button may be destroyed
    // before the panel.
    for (size_t i = 0; i < events_.size(); ++i)
        if (eventOwners_[i]) events_[i].first->RemoveListener(events_[i].second);
    clicks_.clear();
    events_.clear();
    eventOwners_.clear();
    BasePanel::OnDestroy();
}

void GamePanel::AttackDown() {
    AdShow::AdInGame();
    attackBool = true;
    // The name is copied at the press, so a weapon change during a hold updates GunId but leaves
    // str as it was until the next AttackDown.
    str = GunId;
}

void GamePanel::AttackUp() {
    AdShow::AdInGame();
    attackBool = false;
}

void GamePanel::ChangeWeapon() {
    AdShow::AdInGame();
    if (SceneObject* holder = world().Find("WeaponAnim"))
        if (auto* manager = holder->GetComponent<WeaponManager>()) manager->changeWeapon();
    // Read after changeWeapon has run, so that an identifier saved by the change is picked up.
    RefreshGunId();
}

void GamePanel::Jump() {
    AdShow::AdInGame();
    if (SceneObject* player = world().Find("Player"))
        if (auto* c = player->GetComponent<CNController>()) c->JumpAction();
}

void GamePanel::ToggleRun() {
    AdShow::AdInGame();
    runbool = !runbool;
    ShowRun();
}

void GamePanel::ShowRun() {
    if (Image* light = runLight.Get()) light->color = runbool ? kRunOn : kRunOff;
}

void GamePanel::PhysicsTick() {
    if (!runbool) return;
    // The player is looked up on each step, so the toggle can stay on while no player exists.
    if (SceneObject* player = world().Find("Player"))
        if (auto* c = player->GetComponent<CNController>()) c->RunAction();
}

void GamePanel::ShowPanel() { owner()->SetActive(true); }

void GamePanel::HidePanel(std::function<void()> cellBack) {
    owner()->SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

} // namespace ps::game
