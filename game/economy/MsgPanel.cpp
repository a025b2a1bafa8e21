#include "game/economy/MsgPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/CNController.h"
#include "game/economy/WeaponRefill.h"
#include "game/host/AdShow.h"
#include "game/state/GameSession.h"
#include "game/ui/BKMusic.h"
#include "game/ui/LanguageTextComponent.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {

void ButtonSound() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}

// The player of the level running now, if any.
CNController* LivePlayer() {
    World* w = World::Current();
    SceneObject* player = w ? w->Find("Player") : nullptr;
    return player ? player->GetComponent<CNController>() : nullptr;
}

} // namespace

void MsgPanel::Init() {
    auto listen = [this](Button* b, std::function<void()> f) {
        if (b) listeners_.emplace_back(Ref<Button>(b), b->onClick.AddListener(std::move(f)));
    };
    listen(okBtm.Get(), [this] {
        addAmmo();
        ButtonSound();
    });
    listen(noBtm.Get(), [this] {
        Close();
        ButtonSound();
    });
}

void MsgPanel::OnDestroy() {
    for (auto& [button, id] : listeners_)
        if (Button* b = button.Get()) b->onClick.RemoveListener(id);
    listeners_.clear();
    // A panel gone while up (its level unloaded) must not keep the next one from opening.
    GameSession::current.offer.gunsBool = false;
}

void MsgPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (Text* t = message.Get()) t->SetText(GameSession::current.offer.message);
    // A message with no weapon to refill (the gun shop's purchase) is a notice whose button only closes it.
    if (GameSession::current.offer.str.empty()) {
        LanguageTextComponent::Relabel(*owner(), "Frame/Dialog/Title", "提示", "Notice");
        LanguageTextComponent::Relabel(*owner(), "Frame/Dialog/Ok/Label", "确定", "OK");
    }
    AdShow::AdInGame();
}

void MsgPanel::HidePanel(std::function<void()> cellBack) {
    GameSession::current.offer.gunsBool = false;
    BasePanel::HidePanel(std::move(cellBack));
}

void MsgPanel::Close() { UIManager::Instance().HidePanel(kPanelName); }

void MsgPanel::addAmmo() {
    const std::string id = GameSession::current.offer.str;
    if (id.empty() || !LivePlayer()) {
        Close(); // a message without a weapon to refill (the gun shop's purchase)
        return;
    }
    // The answer may come after this panel or its level is gone: it holds the identifier only, and
    // pays once however many answers arrive.
    video_.Request(
        "buy",
        [id] {
            AdShow::AdAlert("解锁成功", " Unlocked for successfully");
            if (CNController* player = LivePlayer()) {
                if (!RefillWeapon(*player, id)) Log::Warning("MsgPanel: no refill for the weapon \"" + id + "\"");
            } else {
                Log::Warning("MsgPanel: the video for \"" + id + "\" was watched with no player in play");
            }
            UIManager::Instance().HidePanel(kPanelName);
        },
        [] { AdShow::AdAlert("奖励获取失败", "Watch videos to earn rewards"); });
}

void MsgPanel::Describe(TypeBuilder<MsgPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("message", &MsgPanel::message)
        .Field("okBtm", &MsgPanel::okBtm)
        .Field("noBtm", &MsgPanel::noBtm);
}

} // namespace ps::game
