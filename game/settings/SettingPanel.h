#pragma once
// Music and sound switches, the customer-service mail line, and the entries to exit and log out.
// The switches show the stored values at every show (the first show comes before the wiring); the
// channel answer may then hide the switches (oppo channels) or the logout entry, and it may come
// after the panel is gone.
#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/host/ChannelObj.h"
#include "game/prizes/ButtonHooks.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class SettingPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "SettingPanel";
    static void Describe(TypeBuilder<SettingPanel>& b);

    Ref<Button> closeBtn;
    Ref<Button> musicOpenBtn;  // shown while music is on; turns it off
    Ref<Button> musicCloseBtn; // shown while music is off; turns it on
    Ref<Button> soundOpenBtn;
    Ref<Button> soundCloseBtn;
    Ref<Button> exitBtn;
    Ref<Button> logoutBtn;
    Ref<Text> email;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void ApplyChannel(const ChannelObj& channel);
    void MusicOff();
    void MusicOn();
    void SoundOff();
    void SoundOn();
    static bool HidesSwitches(Channel c);

private:
    void ShowSwitches();
    ButtonHooks hooks_;
};

} // namespace ps::game
