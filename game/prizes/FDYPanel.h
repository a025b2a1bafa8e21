#pragma once
// The lucky-bag rain ("Lucky bag rain"): an opening form, then bags falling for 20 s; catching
// btnMax of them asks for a rewarded video and closes the rain at once, and a watched video pays a
// small reward. The game stands still while it is open; hiding gives back the time scale found at
// opening and destroys every event object tagged "FDY".
#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/prizes/ButtonHooks.h"
#include "game/prizes/LuckyBag.h"
#include "game/prizes/RainAnime.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class FDYPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "FDYPanel";
    static void Describe(TypeBuilder<FDYPanel>& b);

    Ref<RainAnime> rainAnime;
    Ref<SceneObject> fdItem;
    Ref<Button> closeBtn;
    Ref<Button> openBtn;
    Ref<Button> formBtn;
    Ref<SceneObject> OpenForm;
    Ref<SceneObject> FDYForm;
    int btnNum = 0;
    int btnMax = 5;
    int closeBtnTime = 5;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override;

    void OnBtnClick(); // one bag caught
    void onDele();     // the rain cleared and the panel hidden
    static void GetReward();

    bool requested() const { return requested_; }

private:
    void StartRain();

    bool requested_ = false;
    LuckyBag::TimeFreeze time_;
    ButtonHooks hooks_;
};

} // namespace ps::game
