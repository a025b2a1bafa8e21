/*
 * Runs one lucky draw at a time over the ring of boxes. StartLuckyDraw picks the result first,
 * starts the Move routine and stores the reduced chance count; Move then walks the highlight along
 * StepPath and hands out the reward at the end. isRotate is set from the draw until the walk is
 * over and blocks a second start. The store holds the true count, and num is refreshed from it
 * before each draw.
 */
#include "game/prizes/goLuckyDraw.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/prizes/DrawPanel.h"
#include "game/prizes/PrizeDraws.h"
#include "game/prizes/PrizeTable.h"

namespace ps::game {

void goLuckyDraw::OnFirstActivate() {
    num = SaveStore::Current().GetInt(drawCountPPName, 0);
    if (Image* h = transparentBox.Get()) h->gameObject()->SetActive(false);
}

DrawPanel* goLuckyDraw::Owner() const { return gameObject()->GetComponentInParent<DrawPanel>(); }

int goLuckyDraw::RandomNum(const std::vector<int>& rate, int total) { return PrizeDraws::RandomNum(rate, total); }

// Finishes the lap from the old box, adds two whole laps, then runs from box 0 to the chosen one.
// From 6 to 2 with 8 boxes that is 2 + 16 + 3 = 21 steps, about 4.2 seconds at 0.2 each.
// Out-of-range ends are clamped, and no boxes give an empty path.
std::vector<int> goLuckyDraw::StepPath(int from, int chosen, int boxes) {
    std::vector<int> path;
    if (boxes <= 0) return path;
    for (int i = std::clamp(from, 0, boxes - 1); i < boxes; ++i) path.push_back(i);
    for (int lap = 0; lap < 2; ++lap)
        for (int i = 0; i < boxes; ++i) path.push_back(i);
    for (int i = 0; i <= std::clamp(chosen, 0, boxes - 1); ++i) path.push_back(i);
    return path;
}

void goLuckyDraw::StartLuckyDraw() {
    SaveStore& store = SaveStore::Current();
    num = store.GetInt(drawCountPPName, 0);
    // With no chances left, the press goes to the owning panel's AddDrawCount instead of a draw.
    if (num <= 0) {
        if (DrawPanel* panel = Owner()) panel->AddDrawCount();
        return;
    }
    if (isRotate) return;
    if (boxList.empty()) {
        Log::Error("goLuckyDraw: no boxes to draw from");
        return;
    }
    Log::Info("开始抽奖");
    isRotate = true;
    AA = PrizeDraws::ParseWeights(Prizes::kRingWeights);
    // The ring's weights add up to the total passed here: 30 + 30 + 26 + 10 + 4 = 100.
    int chosen = RandomNum(AA, 100);
    // A list shorter than the weights would be indexed past its end, so such a result becomes box
    // 0.
    if (chosen >= int(boxList.size())) chosen = 0;
    Log::Info("抽奖:" + std::to_string(chosen));
    chooseBox = boxList[size_t(chosen)];
    if (Image* h = transparentBox.Get()) h->gameObject()->SetActive(true);
    StartRoutine(Move(chosen));
    num = std::max(0, num - 1);
    Log::Info("次数" + std::to_string(num));
    store.SetInt(drawCountPPName, num);
    store.Save();
    if (DrawPanel* panel = Owner()) panel->InitDrawCount();
    if (SceneObject* box = chooseBox.Get())
        if (Transform* label = box->transform().Find("Text"))
            if (Text* t = label->gameObject()->GetComponent<Text>()) Log::Info(t->text);
}

Routine goLuckyDraw::StepTo(int box) {
    // The cast turns a negative index into a huge one, so one comparison covers both ends. A
    // missing box or highlight skips the move but keeps the waits.
    SceneObject* target = size_t(box) < boxList.size() ? boxList[size_t(box)].Get() : nullptr;
    Image* h = transparentBox.Get();
    if (target && h) {
        Vec3 to = target->transform().localPosition();
        to.y -= kBoxLower;
        Tween::LocalMove(h->gameObject(), to, kStepMove);
    }
    co_await WaitSeconds{kStepMove};
    co_await WaitSeconds{kStepWait};
}

Routine goLuckyDraw::Move(int chosen) {
    Log::Info("抽奖动画");
    const std::vector<int> path = StepPath(index, chosen, int(boxList.size()));
    // Set only after the path is built, which needs the previous stop.
    index = chosen;
    for (int box : path) co_await StepTo(box);
    isRotate = false;
    DrawPanel* panel = Owner();
    if (panel) panel->InitDrawCount();
    DrawPanel::GetRewardDraw(chosen, panel);
}

void goLuckyDraw::Describe(TypeBuilder<goLuckyDraw>& b) {
    b.Field("transparentBox", &goLuckyDraw::transparentBox)
        .Field("boxList", &goLuckyDraw::boxList)
        .Field("index", &goLuckyDraw::index)
        .Field("drawCountPPName", &goLuckyDraw::drawCountPPName);
}

} // namespace ps::game
