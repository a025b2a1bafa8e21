#pragma once
// The main menu: coin and brawn balances with the countdown to the next free brawn (refilled every
// frame while the menu is up), first-run progress, the channel profile's switches for some buttons
// and the entrance icons, and the two modes, both through the weapon choice.
//
// `sceneEntrance` are the entrance icons, by position in the profile's `entranceArr`; each opens the
// panel named at the same position in `entrancePanels` (the order is authored in UI/MainPanel).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/ChannelObj.h"
#include "game/host/Picture.h"
#include "game/menus/Listeners.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class MainPanel : public BasePanel {
public:
    static constexpr std::string_view kPanelName = "MainPanel";
    static void Describe(TypeBuilder<MainPanel>& b);
    // The shops, rewards and prizes refresh the counters by these names.
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(MainPanel)

    Ref<Text> coins, brawns, brawnsTime;
    Ref<Button> playOneBtn, playTwoBtn, privacyBtn, moveBtn, settingBtn, coinsBtn, brawnBtn;
    Ref<Image> bgImg;
    double timeSpan = 0; // seconds since the last refill, as of the last tick
    std::vector<Ref<SceneObject>> sceneEntrance;
    std::vector<std::string> entrancePanels; // the panel each entrance opens, by position
    std::string firstValueName = "FirstTestValue";

    void Init() override;
    // No base fade-in: the panel is there at once and its background fades in with the picture.
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { listeners_.Clear(); }
    void Tick() override { GetBrawn(); }

    void ChangeCoins();
    void ChangeBrawn();
    void GetBrawn();

    // The profile's entrance flags; flags past the last entrance are logged and skipped.
    void ApplyEntrances(const ChannelObj& channel);
    void ApplyButtons(const ChannelObj& channel);
    void ApplyPicture(const PictureRef& picture);

    // The two play buttons: the mode, then the weapon choice through the loading bar.
    void Play(bool missionMode);

private:
    void FirstRun();
    Listeners listeners_;
};

} // namespace ps::game
