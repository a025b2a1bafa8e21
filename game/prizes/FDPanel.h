#pragma once
// The lucky-bag tap ("Random props"): tapping fills a gauge that drains by one tap a second; a full
// gauge asks for a rewarded video and hides the panel at once, and a watched video pays a small
// reward. The game stands still while it is open; hiding gives back the time scale found at opening.
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/prizes/ButtonHooks.h"
#include "game/prizes/LuckyBag.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class FDPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "FDPanel";
    static constexpr float kDrainStep = 0.1f; // taps drained each 0.1 s of real time
    static void Describe(TypeBuilder<FDPanel>& b);

    std::vector<Ref<SceneObject>> FdTypeObj; // the four themes
    Ref<Button> closeBtn;
    Ref<Button> openBtn;
    Ref<Text> fdBtnText;
    Ref<Text> fdContext;
    Ref<Slider> fdSlider;
    float btnNum = 0;
    int btnMax = 5;
    int closeBtnTime = 5;
    int fdIndex = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override;

    void onBtn();
    void onDele();
    static void GetReward();

    bool requested() const { return requested_; }
    float restoredScale() const { return time_.openingScale(); }

private:
    Routine Drain();
    void SetGauge(float v);

    bool requested_ = false;
    LuckyBag::TimeFreeze time_;
    ButtonHooks hooks_;
};

} // namespace ps::game
