#pragma once
// The prize wheel: eight sectors, one spin for coins or five spins for a rewarded video. A spin turns
// the wheel clockwise four or five full times more than it needs and rests on the drawn sector; its
// prize is paid at once and shown in the tip, whose get button lets the player go on.
//
// The three buttons (close included) are locked from the press, through a waiting video request, to
// the prize of the last spin of a series, and a running spin is never cut short: a spin asked for
// while one runs is refused.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/prizes/ButtonHooks.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class TurnPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "TurnPanel";
    static constexpr float kSpinSeconds = 4.0f;
    static constexpr int kSeriesSpins = 5;
    static void Describe(TypeBuilder<TurnPanel>& b);

    Ref<SceneObject> turnTable; // rotates about its Z axis; sector n rests at 45 (n - 1) degrees
    Ref<Button> adDrawBtn;
    Ref<Button> coinDrawBtn;
    Ref<Button> closeBtn;
    Ref<Text> price;
    int drawPrice = 500;

    TweenHandle sequence; // the running spin
    int dwId = 0;
    bool Drawflag = false; // the last prize was taken

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void PlayTurn();   // one spin for drawPrice coins
    void AdPlayTurn(); // the video for five spins
    // Starts a spin; false (nothing happens) while one runs.
    bool PlayDraw();
    Routine PlayFiveDraw();
    void OnTurnUpdate();
    void OnTurnFinished();

    // The wheel's angle about Z in [0, 360).
    float WheelAngle() const;
    // The turn a spin adds from angle c: -(360 t + 360 - 45 (n - 1) + c), c taken in [0, 360).
    static float SpinDelta(int turns, int sector, float c);

    bool spinning() const { return sequence.IsActive(); }
    bool locked() const { return locked_; }
    int spinsLeft() const { return spinsLeft_; }

private:
    void Lock(bool on);
    void TakePrize();

    bool locked_ = false;
    bool requesting_ = false;
    int spinsLeft_ = 0; // spins of a series still to start
    ButtonHooks hooks_;
};

} // namespace ps::game
