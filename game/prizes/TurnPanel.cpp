/*
 * Runs the prize wheel, from a button press to the paid prize. PlayTurn charges coins for one
 * spin, while AdPlayTurn waits for a video and then starts the PlayFiveDraw routine; both lead to
 * PlayDraw. Its tween ends in OnTurnFinished, which pays and opens the tip, and the tip's button
 * calls TakePrize. TakePrize sets Drawflag, which the series routine waits for, and unlocks the
 * buttons once no spins are left to start.
 */
#include "game/prizes/TurnPanel.h"

#include <cmath>
#include <memory>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIdeSystem.h"
#include "game/prizes/PrizeDraws.h"
#include "game/prizes/PrizeTable.h"
#include "game/prizes/PrizeTip.h"
#include "game/state/BrawnManager.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
void ButtonSound() {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(SoundPaths::kButton));
}
// Brings an angle into [0, 360): -1710 leaves -270 after fmod and becomes 90. The last test
// catches a tiny negative angle, whose sum with 360 rounds to exactly 360.
float Normalised(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}
} // namespace

void TurnPanel::Init() {
    if (Text* t = price.Get()) t->SetText("X" + std::to_string(drawPrice));
    hooks_.Add(adDrawBtn.Get(), [this] {
        AdPlayTurn();
        ButtonSound();
    });
    hooks_.Add(coinDrawBtn.Get(), [this] {
        PlayTurn();
        ButtonSound();
    });
    hooks_.Add(closeBtn.Get(), [this] {
        if (locked_) return;
        UIManager::Instance().HidePanel(kPanelName);
        ButtonSound();
    });
    // Applies the current lock state to the buttons themselves.
    Lock(locked_);
}

void TurnPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame();
}

void TurnPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void TurnPanel::Lock(bool on) {
    locked_ = on;
    for (Button* b : {adDrawBtn.Get(), coinDrawBtn.Get(), closeBtn.Get()})
        if (b) b->SetInteractable(!on);
}

float TurnPanel::WheelAngle() const {
    const SceneObject* wheel = turnTable.Get();
    return wheel ? Normalised(wheel->transform().localEulerAngles().z) : 0.0f;
}

// Cancels the start angle and lands on the sector's angle. With 4 turns, sector 3 and c = 90 the
// delta is -(1440 + 360 - 90 + 90) = -1800, so the wheel goes from 90 to -1710, which is 90 again,
// the rest angle of sector 3.
float TurnPanel::SpinDelta(int turns, int sector, float c) {
    return -(360.0f * float(turns) + 360.0f - 45.0f * float(sector - 1) + Normalised(c));
}

void TurnPanel::PlayTurn() {
    // Checked before the coins are taken, because PlayDraw refuses while a spin runs and the price
    // would already be gone.
    if (locked_ || spinning()) return;
    BrawnManager& wallet = BrawnManager::Instance();
    if (wallet.Coins() < drawPrice) {
        UIManager::Instance().ShowPanel("GetCoinsPanel");
        return;
    }
    wallet.DelCoins(drawPrice);
    RefreshMainCoins();
    PlayDraw();
}

bool TurnPanel::PlayDraw() {
    if (spinning()) {
        Log::Warning("TurnPanel: a spin is running; the new one is refused");
        return false;
    }
    Drawflag = false;
    Lock(true);
    const int turns = PrizeDraws::WheelTurns();
    dwId = PrizeDraws::GetDwId();
    SceneObject* wheel = turnTable.Get();
    if (!wheel) {
        Log::Error("TurnPanel: no wheel to turn");
        // Without a wheel the draw still counts: the prize is paid and the tip shown, with no
        // animation.
        OnTurnFinished();
        return true;
    }
    const float from = WheelAngle();
    const float to = from + SpinDelta(turns, dwId, from);
    Transform* t = &wheel->transform();
    // A value tween of the angle: the whole turn, never the shortest way to the end orientation.
    sequence = Tween::Virtual(wheel, from, to, kSpinSeconds, [t](float z) {
                   // Only z is driven; x and y are read back on each step and kept.
                   Vec3 e = t->localEulerAngles();
                   t->SetLocalEulerAngles({e.x, e.y, z});
               })
                   .SetEase(Ease::InOutCubic)
                   .SetLink(this)
                   .OnUpdate([this] { OnTurnUpdate(); })
                   .OnComplete([this] { OnTurnFinished(); });
    return true;
}

void TurnPanel::OnTurnUpdate() { Drawflag = false; }

void TurnPanel::OnTurnFinished() {
    Log::Info("奖牌ID:" + std::to_string(dwId));
    const Prize prize = Prizes::Wheel(dwId);
    // Paid before the tip opens, so the payment does not depend on the button. The tip's action
    // only lets the play go on, through a handle that copes with a destroyed panel.
    Prizes::Pay(prize);
    Ref<TurnPanel> self(this);
    ShowPrizeTip(prize.type, prize.count, [self] {
        if (TurnPanel* p = self.Get()) p->TakePrize();
    });
}

void TurnPanel::TakePrize() {
    Drawflag = true;
    // A coin spin has 0 here and unlocks. In a series the count is 4 after the first spin starts
    // and reaches 0 after the fifth, so only the last prize unlocks.
    if (spinsLeft_ == 0) Lock(false);
}

void TurnPanel::AdPlayTurn() {
    if (locked_ || requesting_) return;
    requesting_ = true;
    Lock(true);
    Ref<TurnPanel> self(this);
    // Shared by all copies of the callback, so only the first answer counts and one video cannot
    // start two series.
    auto answered = std::make_shared<bool>(false);
    ClientIdeSystem::Control("ADShowVideo", "Draws", true, [self, answered](bool watched) {
        if (*answered) return;
        *answered = true;
        TurnPanel* p = self.Get();
        if (p) p->requesting_ = false;
        if (!watched) {
            AdShow::AdAlert("抽奖失败!", "Lottery failed!");
            if (p) p->Lock(false);
            return;
        }
        // The lock stays on here; TakePrize releases it after the last prize.
        if (p) p->StartRoutine(p->PlayFiveDraw());
    });
}

Routine TurnPanel::PlayFiveDraw() {
    spinsLeft_ = kSeriesSpins;
    while (spinsLeft_ > 0) {
        // PlayDraw's result is not looked at below, so a refused spin would still use up one of
        // the series.
        if (spinning()) co_await WaitUntil{[this] { return !spinning(); }};
        PlayDraw();
        --spinsLeft_;
        co_await WaitUntil{[this] { return Drawflag; }};
    }
    Log::Info("结束抽奖");
}

void TurnPanel::Describe(TypeBuilder<TurnPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("turnTable", &TurnPanel::turnTable)
        .Field("adDrawBtn", &TurnPanel::adDrawBtn)
        .Field("coinDrawBtn", &TurnPanel::coinDrawBtn)
        .Field("closeBtn", &TurnPanel::closeBtn)
        .Field("price", &TurnPanel::price)
        .Field("drawPrice", &TurnPanel::drawPrice);
}

} // namespace ps::game
