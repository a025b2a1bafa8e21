/*
 * Runs the main menu, from the first-start values to the balances, entrances and the way into a
 * game. Init writes those values before it fills the counters, then wires the buttons and asks the
 * host for the channel profile. Each show asks for a background picture and fades it in, and each
 * frame GetBrawn advances the brawn refill and redraws the balance when one lands. Host answers
 * come through callbacks that hold a Ref to the panel, and both play buttons end in the weapon
 * choice scene.
 */
#include "game/menus/MainPanel.h"

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/EconomyMessages.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/menus/ClassicFlow.h"
#include "game/menus/MenuFlow.h"
#include "game/state/BrawnManager.h"
#include "game/state/BrawnRefill.h"
#include "game/state/DateTimeText.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr int kMenuPicture = 3;
constexpr float kPictureFade = 1.0f;
constexpr int kMissionMaps = 6; // "levelpassMap0" .. "levelpassMap5"
constexpr const char* kWeaponChoice = "selectweapon";

void SetVisible(Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
} // namespace

void MainPanel::DeclareMessages(MessageTable& t) {
    t.On(EconomyMessages::ChangeCoins, &MainPanel::ChangeCoins);
    t.On(EconomyMessages::ChangeBrawn, &MainPanel::ChangeBrawn);
}

// A nonzero value under firstValueName ends this at once, so a returning player's balance and
// levels are not reset. The mark is set after all the starting values and saved together with
// them.
void MainPanel::FirstRun() {
    SaveStore& store = SaveStore::Current();
    if (store.GetInt(firstValueName, 0) != 0) return;
    BrawnManager& wallet = BrawnManager::Instance();
    // The start scene switches music and sound on at the first start; a menu reached without it (a
    // session started on the menu) would otherwise find both switches off. A stored choice stays.
    if (!store.HasKey(wallet.MusicPPName)) wallet.SetMusicValue(1.0f);
    if (!store.HasKey(wallet.SoundPPName)) wallet.SetSoundValue(1.0f);
    wallet.SetBrawns(wallet.BrawnsMax);
    wallet.SetGetBrawnsTime(NowDateTimeText());
    wallet.SetLevels(1);
    // Maps 0 to 5 each get the value 1 under their own numbered key.
    for (int map = 0; map < kMissionMaps; ++map) store.SetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, map), 1);
    store.SetInt(firstValueName, 1);
    store.Save();
}

void MainPanel::Init() {
    FirstRun();
    // The callbacks capture a Ref instead of this: an answer that arrives after the panel is
    // destroyed finds null and is dropped.
    Ref<MainPanel> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([self](const ChannelObj& channel) {
        if (MainPanel* p = self.Get()) p->ApplyButtons(channel);
    }));
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([self](const ChannelObj& channel) {
        if (MainPanel* p = self.Get()) p->ApplyEntrances(channel);
    }));

    // These listeners capture this itself, so they depend on OnDestroy clearing listeners_ before
    // the panel goes.
    listeners_.Click(playOneBtn.Get(), [this] { Play(true); });
    listeners_.Click(playTwoBtn.Get(), [this] { Play(false); });
    listeners_.Click(privacyBtn.Get(), [] {
        AdShow::AdYscl();
        MenuFlow::PlayButton();
    });
    listeners_.Click(moveBtn.Get(), [] {
        AdShow::AdMore();
        MenuFlow::PlayButton();
    });
    // The panel name is copied into the listener, which outlives this call and the local lambda.
    auto opens = [this](Button* b, std::string panel) {
        listeners_.Click(b, [panel] {
            MenuFlow::ShowNamed(panel);
            MenuFlow::PlayButton();
        });
    };
    opens(settingBtn.Get(), "SettingPanel");
    opens(coinsBtn.Get(), "GetCoinsPanel");
    opens(brawnBtn.Get(), "BrawnPanel");
    for (size_t i = 0; i < sceneEntrance.size(); ++i) {
        SceneObject* entrance = sceneEntrance[i].Get();
        Button* b = entrance ? entrance->GetComponentInChildren<Button>() : nullptr;
        if (!b) continue;
        // Entrances and names pair up by index: with 4 entrances and 3 names, entrance 3 is logged
        // and its button does nothing. An empty name counts as missing.
        if (i >= entrancePanels.size() || entrancePanels[i].empty()) {
            Log::Error("MainPanel: entrance " + std::to_string(i) + " names no panel");
            continue;
        }
        opens(b, entrancePanels[i]);
    }

    ChangeCoins();
    ChangeBrawn();
}

void MainPanel::Play(bool missionMode) {
    AdShow::AdStartToGame();
    // The mode is stored before the load begins, so the scenes that follow can read it from
    // Static.
    Static::isMissionMode = missionMode;
    MenuFlow::PlayButton();
    UIManager& ui = UIManager::Instance();
    // The loading panel goes up before this one is hidden, so there is no moment with neither.
    ui.ShowPanel<LoadPanel>();
    ui.HidePanel(kPanelName);
    Static::sceneName = kWeaponChoice;
    // The load is handed over as a callback that captures nothing, so it does not depend on this
    // panel, already hidden by now.
    LoadThroughBar([] { SceneLoader::LoadScene(kWeaponChoice); });
}

void MainPanel::ApplyButtons(const ChannelObj& channel) {
    SetVisible(moveBtn.Get(), channel.moreGames);
    SetVisible(privacyBtn.Get(), channel.ysclBtn);
}

void MainPanel::ApplyEntrances(const ChannelObj& channel) {
    // The loop follows the flags, not the icons: two flags for five entrances set the first two
    // and leave the other three as they are.
    for (size_t i = 0; i < channel.entranceArr.size(); ++i) {
        SceneObject* entrance = i < sceneEntrance.size() ? sceneEntrance[i].Get() : nullptr;
        if (!entrance) {
            Log::Warning("MainPanel: the channel's entrance flag " + std::to_string(i) + " has no entrance");
            continue;
        }
        entrance->SetActive(channel.entranceArr[i]);
    }
}

void MainPanel::ShowPanel() {
    // CanvasScript reads this when it first activates, so a level entered from here leaves the
    // pause keys to the panel flow.
    ClassicFlow::on = false;
    CancelHide();
    gameObject()->SetActive(true);
    if (CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
    if (CanvasGroup* g = panelCanvasGroup.Get()) g->alpha = 1;
    // Fully transparent until ApplyPicture starts the fade.
    if (Image* bg = bgImg.Get()) bg->color = Color{0, 0, 0, 0};
    Ref<MainPanel> self(this);
    ClientIdeSystem::Control(ClientIde::Img, kMenuPicture, PictureCallback([self](PictureRef picture) {
        if (MainPanel* p = self.Get()) p->ApplyPicture(picture);
    }));
    AdShow::AdHome();
}

// Both outcomes end in the same fade. Without a picture the background keeps the black from
// ShowPanel and turns opaque black; with one it takes the sprite, with white at alpha 0 as the
// start.
void MainPanel::ApplyPicture(const PictureRef& picture) {
    Image* bg = bgImg.Get();
    if (!picture || picture->sprite.empty()) {
        Log::Info("未获得主菜单页面图片");
    } else if (bg) {
        bg->sprite = picture->sprite;
        bg->color = Color{1, 1, 1, 0};
    }
    // Unscaled, so the fade runs even if the time scale is 0.
    if (bg) Tween::Fade(bg, 1, kPictureFade).SetEase(Ease::OutCirc).SetUnscaled();
}

void MainPanel::HidePanel(std::function<void()> cellBack) {
    // Switched off before the base call, so the panel disappears at once; the callback is still
    // passed on to the base.
    gameObject()->SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

void MainPanel::ChangeCoins() {
    if (Text* t = coins.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void MainPanel::ChangeBrawn() {
    BrawnManager& wallet = BrawnManager::Instance();
    if (Text* t = brawns.Get()) t->SetText(std::to_string(wallet.Brawns()) + "/" + std::to_string(wallet.BrawnsMax));
    if (Text* t = brawnsTime.Get()) {
        // The countdown shows only below the maximum: with a maximum of 5, a balance of 4 shows it
        // and 5 hides it. Blanking the text keeps an old countdown from appearing when the label
        // is next switched on.
        const bool counting = wallet.Brawns() < wallet.BrawnsMax;
        t->gameObject()->SetActive(counting);
        if (!counting) t->SetText(" ");
    }
    // Each balance change also asks for the entrance flags again; the button switches from Init
    // are not reapplied.
    Ref<MainPanel> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([self](const ChannelObj& channel) {
        if (MainPanel* p = self.Get()) p->ApplyEntrances(channel);
    }));
}

// Runs every frame from Tick. The countdown text is written only while one is running, and
// ChangeBrawn, which also queries the host, is left for the frames in which a refill happened.
void MainPanel::GetBrawn() {
    const BrawnRefillTick tick = RunBrawnRefill(BrawnManager::Instance());
    timeSpan = double(tick.elapsedSeconds);
    if (tick.counting)
        if (Text* t = brawnsTime.Get()) t->SetText(tick.countdown);
    if (tick.refilled) ChangeBrawn();
}

// firstValueName is registered as well, so the panel's data can choose the save key that FirstRun
// tests; timeSpan is left out, since GetBrawn recomputes it each frame.
void MainPanel::Describe(TypeBuilder<MainPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("coins", &MainPanel::coins)
        .Field("brawns", &MainPanel::brawns)
        .Field("brawnsTime", &MainPanel::brawnsTime)
        .Field("playOneBtn", &MainPanel::playOneBtn)
        .Field("playTwoBtn", &MainPanel::playTwoBtn)
        .Field("privacyBtn", &MainPanel::privacyBtn)
        .Field("moveBtn", &MainPanel::moveBtn)
        .Field("settingBtn", &MainPanel::settingBtn)
        .Field("coinsBtn", &MainPanel::coinsBtn)
        .Field("brawnBtn", &MainPanel::brawnBtn)
        .Field("bgImg", &MainPanel::bgImg)
        .Field("sceneEntrance", &MainPanel::sceneEntrance)
        .Field("entrancePanels", &MainPanel::entrancePanels)
        .Field("firstValueName", &MainPanel::firstValueName);
}

} // namespace ps::game
