/*
 * Keeps the music and sound switches in step with the values stored by BrawnManager and adapts the
 * panel to the channel. Each setting has a pair of buttons of which one is shown: pressing it
 * stores the new value and swaps the pair, and ShowSwitches rebuilds both pairs from the store on
 * each show. Init also asks the host for the channel data, which arrives in ApplyChannel through a
 * checked handle.
 */
#include "game/settings/SettingPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIdeSystem.h"
#include "game/state/BrawnManager.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
void Shown(Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
void ButtonSound() {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(SoundPaths::kButton));
}
} // namespace

bool SettingPanel::HidesSwitches(Channel c) {
    return c == Channel::oppo || c == Channel::oppo_rpk || c == Channel::oppo_o_rpk;
}

void SettingPanel::Init() {
    Ref<SettingPanel> self(this);
    ClientIdeSystem::Control("onChannelInfo", ChannelCallback([self](const ChannelObj& c) {
        if (SettingPanel* p = self.Get()) p->ApplyChannel(c);
    }));
    hooks_.Add(closeBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        ButtonSound();
    });
    hooks_.Add(exitBtn.Get(), [] {
        // Calls the exit panel's own ShowPanel, which asks the host first and may leave the game
        // without showing a dialog.
        if (BasePanel* exit = UIManager::Instance().GetPanel("ExitPanel")) exit->ShowPanel();
        ButtonSound();
    });
    hooks_.Add(logoutBtn.Get(), [] {
        UIManager::Instance().ShowPanel("LogoutPanel");
        ButtonSound();
    });
    // The open button stands for the on state, so pressing it turns the music off; the other three
    // handlers follow the same pattern.
    hooks_.Add(musicOpenBtn.Get(), [this] { MusicOff(); });
    hooks_.Add(musicCloseBtn.Get(), [this] { MusicOn(); });
    hooks_.Add(soundOpenBtn.Get(), [this] { SoundOff(); });
    hooks_.Add(soundCloseBtn.Get(), [this] { SoundOn(); });
}

void SettingPanel::ApplyChannel(const ChannelObj& c) {
    Shown(logoutBtn.Get(), c.showLogout);
    if (Text* t = email.Get()) {
        t->gameObject()->SetActive(c.showMail);
        // The text is filled in only when the line is visible; a hidden line keeps its old text.
        if (c.showMail) t->SetText(AdShow::AdFanYi("客服邮箱:", "Email:") + c.mail);
    }
    // Hides both buttons of each pair, whichever was showing, and leaves the stored values alone.
    if (HidesSwitches(c.initChannel))
        for (Button* b : {musicOpenBtn.Get(), musicCloseBtn.Get(), soundOpenBtn.Get(), soundCloseBtn.Get()}) Shown(b, false);
}

void SettingPanel::MusicOff() {
    BrawnManager::Instance().SetMusicValue(0);
    Shown(musicCloseBtn.Get(), true);
    Shown(musicOpenBtn.Get(), false);
    if (BKMusic* m = BKMusic::Instance()) m->StopMusic(std::string(SoundPaths::kMenuBg));
}

void SettingPanel::MusicOn() {
    // The value is stored before the music starts, so the setting already reads as on when
    // PlayMusic is called.
    BrawnManager::Instance().SetMusicValue(1);
    Shown(musicCloseBtn.Get(), false);
    Shown(musicOpenBtn.Get(), true);
    if (BKMusic* m = BKMusic::Instance()) m->PlayMusic(std::string(SoundPaths::kMenuBg));
}

void SettingPanel::SoundOff() {
    Shown(soundOpenBtn.Get(), false);
    Shown(soundCloseBtn.Get(), true);
    BrawnManager::Instance().SetSoundValue(0);
}

void SettingPanel::SoundOn() {
    Shown(soundOpenBtn.Get(), true);
    Shown(soundCloseBtn.Get(), false);
    BrawnManager::Instance().SetSoundValue(1);
    // The click comes last, once sound is stored as on; SoundOff plays none.
    ButtonSound();
}

void SettingPanel::ShowSwitches() {
    // Any value but 0 counts as on. A setting not yet stored reads as 0, so its off button is
    // shown.
    const bool music = BrawnManager::Instance().MusicValue() != 0;
    Shown(musicOpenBtn.Get(), music);
    Shown(musicCloseBtn.Get(), !music);
    const bool sound = BrawnManager::Instance().SoundValue() != 0;
    Shown(soundOpenBtn.Get(), sound);
    Shown(soundCloseBtn.Get(), !sound);
}

void SettingPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ShowSwitches();
    ClientIdeSystem::Control("ADShowNative", "101", true);
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void SettingPanel::Describe(TypeBuilder<SettingPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("closeBtn", &SettingPanel::closeBtn)
        .Field("musicOpenBtn", &SettingPanel::musicOpenBtn)
        .Field("musicCloseBtn", &SettingPanel::musicCloseBtn)
        .Field("soundOpenBtn", &SettingPanel::soundOpenBtn)
        .Field("soundCloseBtn", &SettingPanel::soundCloseBtn)
        .Field("exitBtn", &SettingPanel::exitBtn)
        .Field("logoutBtn", &SettingPanel::logoutBtn)
        .Field("email", &SettingPanel::email);
}

} // namespace ps::game
