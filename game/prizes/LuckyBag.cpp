/*
 * Runs the lucky bags' animations, the freeze of the time scale and the path from a video to its
 * reward. RequestVideo's callback calls GetReward, which turns a random number into a prize, pays
 * it and only then deals with panels. The animations use real-time waits and unscaled tweens, so
 * they keep moving while TimeFreeze holds the scale at 0.
 */
#include "game/prizes/LuckyBag.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/host/ClientIdeSystem.h"
#include "game/prizes/PrizeDraws.h"
#include "game/prizes/PrizeTable.h"
#include "game/prizes/PrizeTip.h"
#include "game/ui/UIManager.h"

namespace ps::game::LuckyBag {

namespace {
constexpr float kThemeDelay = 0.1f;
constexpr float kThemePop = 0.3f;
constexpr float kSwingDegrees = 20.0f;
constexpr float kSwingSeconds = 0.3f;
} // namespace

Routine CloseButton(Ref<SceneObject> button, int delay, float grow) {
    if (SceneObject* b = button.Get()) {
        b->SetActive(true);
        b->transform().SetLocalScale({0, 0, 0});
    }
    co_await WaitRealSeconds{float(delay)};
    // The handle is resolved again because the button may have been destroyed during the wait; a
    // pointer kept from before it could dangle.
    if (SceneObject* b = button.Get()) Tween::Scale(b, 1.0f, grow).SetEase(Ease::OutBounce).SetUnscaled();
}

Routine Theme(Ref<SceneObject> theme) {
    SceneObject* t = theme.Get();
    if (!t) co_return;
    t->SetActive(true);
    // A theme without children is still shown, just without the pop and swing.
    if (t->transform().childCount() == 0) co_return;
    Ref<SceneObject> child(t->transform().GetChild(0)->gameObject());
    child->transform().SetLocalScale({0, 0, 0});
    co_await WaitRealSeconds{kThemeDelay};
    SceneObject* c = child.Get();
    if (!c) co_return;
    // The swing starts from the pop's completion, so the two tweens follow each other. Yoyo with
    // -1 loops then rocks the child to 20 degrees and back without end.
    Tween::Scale(c, 1.0f, kThemePop).SetEase(Ease::InOutBack).SetUnscaled().OnComplete([child] {
        if (SceneObject* o = child.Get())
            Tween::LocalRotate(o, {0, 0, kSwingDegrees}, kSwingSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUnscaled();
    });
}

void DestroyTagged(std::string_view tag) {
    World* w = World::Current();
    if (!w) return;
    for (SceneObject* o : w->FindAllWithTag(tag)) w->Destroy(o);
}

void GetReward() {
    const Prize prize = Prizes::Bag(PrizeDraws::BagReward());
    Prizes::Pay(prize);
    UIManager::Instance().HidePanel("FDPanel");
    ShowPrizeTip(prize.type, prize.count);
}

void RequestVideo(std::string_view operate) {
    Log::Info(std::string(kRequestLog));
    ClientIdeSystem::Control("ADShowVideo", operate, [](bool watched) {
        if (!watched) return;
        Log::Info("获得道具");
        GetReward();
    });
}

void TimeFreeze::Freeze() {
    // Recording the scale on a second call would store the 0 set below, and GiveBack would then
    // leave the game stopped.
    if (!frozen_) {
        openingScale_ = Time::TimeScale();
        frozen_ = true;
    }
    Time::SetTimeScale(0);
}

void TimeFreeze::GiveBack() {
    if (!frozen_) return;
    frozen_ = false;
    Time::SetTimeScale(openingScale_);
}

} // namespace ps::game::LuckyBag
