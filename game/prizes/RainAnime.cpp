/*
 * Drives the bag rain with two routines that share `time`: Countdown lowers it each second, and
 * Fall makes bags while it is above 0. InitBtn creates a bag and leaves its landing point in
 * DownLine, which Fall uses for the tween. A press or a landing removes the bag through DieBtn,
 * and Countdown finally hides the panel and clears the rest.
 */
#include "game/prizes/RainAnime.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/prizes/FDYPanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void RainAnime::OnFirstActivate() {
    StartRoutine(Fall());
    StartRoutine(Countdown());
}

FDYPanel* RainAnime::Panel() const { return gameObject()->GetComponentInParent<FDYPanel>(); }

Vec3 RainAnime::FallEnd(const Vec3& p) const {
    // With DidLine 1400, a start at (100, 800) ends at (-1300, -600) when slanted and at (100,
    // -600) when straight.
    if (DownType) return {p.x - DidLine, p.y - DidLine, 0};
    return {p.x, p.y - DidLine, p.z};
}

SceneObject* RainAnime::InitBtn() {
    SceneObject* bag = Resources::Instantiate(bagResource, gameObject());
    if (!bag) {
        Log::Error("RainAnime: no bag resource " + bagResource);
        return nullptr;
    }
    const float s = Random::Range(0.8f, 1.2f);
    bag->transform().SetLocalScale({s, s, 0});
    const std::vector<Vec3>& starts = DownType ? italicPostions : downPostions;
    // Fall raises index without a limit, so it wraps here: three starts are used as 0, 1, 2, 0.
    // With no starts the bag keeps the position it was created with.
    if (index >= int(starts.size()) || index < 0) index = 0;
    if (!starts.empty()) bag->transform().SetLocalPosition(starts[size_t(index)]);
    // The click listener keeps handles, not pointers, because the bag or the rain may be gone when
    // it runs.
    Ref<SceneObject> self(bag);
    Ref<RainAnime> rain(this);
    if (Button* b = bag->GetComponentInChildren<Button>()) b->onClick.AddListener([self, rain] {
        RainAnime* r = rain.Get();
        SceneObject* o = self.Get();
        if (!r || !o) return;
        r->DieBtn(o);
        if (FDYPanel* p = r->Panel()) p->OnBtnClick();
    });
    // Each new bag overwrites this field, so it has to be read before the next InitBtn.
    DownLine = FallEnd(bag->transform().localPosition());
    buttons.emplace_back(bag);
    return bag;
}

void RainAnime::DieBtn(SceneObject* bag) {
    if (!bag) return;
    // Also drops handles whose object has already gone, so the list does not collect dead entries.
    std::erase_if(buttons, [bag](const Ref<SceneObject>& r) { return !r || r.Get() == bag; });
    bag->world().Destroy(bag);
}

void RainAnime::ClearBtn() {
    for (Ref<SceneObject>& r : buttons)
        if (SceneObject* o = r.Get()) o->world().Destroy(o);
    buttons.clear();
}

Routine RainAnime::Fall() {
    while (time > 0) {
        if (SceneObject* bag = InitBtn()) {
            // Despite the field names these are durations: a bag given 1 second falls faster than
            // one given 4.
            const float seconds = Random::Range(minDownSpeed, maxDownSpeed);
            Ref<SceneObject> b(bag);
            Ref<RainAnime> rain(this);
            auto land = [b, rain] {
                // A bag pressed in mid-air has already been destroyed, so its handle is empty and
                // landing does nothing.
                if (RainAnime* r = rain.Get(); r && b) r->DieBtn(b.Get());
            };
            if (DownType) Tween::LocalMove(bag, DownLine, seconds).SetEase(Ease::Linear).SetUnscaled().OnComplete(land);
            else Tween::LocalMoveY(bag, DownLine.y, seconds).SetEase(Ease::Linear).SetUnscaled().OnComplete(land);
        }
        ++index;
        co_await WaitRealSeconds{createSpeed};
    }
}

Routine RainAnime::Countdown() {
    while (time > 0) {
        // Lowered before the wait, so a time of 20 first shows 19. It reaches 0 after about 19
        // seconds, which stops Fall, and the panel hides one second later.
        --time;
        if (Text* t = timeText.Get()) t->SetText(std::to_string(time));
        co_await WaitRealSeconds{1};
    }
    Log::Info("红包雨结束");
    UIManager::Instance().HidePanel(FDYPanel::kPanelName);
    ClearBtn();
}

void RainAnime::Describe(TypeBuilder<RainAnime>& b) {
    b.Field("downPostions", &RainAnime::downPostions)
        .Field("italicPostions", &RainAnime::italicPostions)
        .Field("timeText", &RainAnime::timeText)
        .Field("minDownSpeed", &RainAnime::minDownSpeed)
        .Field("maxDownSpeed", &RainAnime::maxDownSpeed)
        .Field("createSpeed", &RainAnime::createSpeed)
        .Field("time", &RainAnime::time)
        .Field("DidLine", &RainAnime::DidLine)
        .Field("DownType", &RainAnime::DownType)
        .ResourceName("bagResource", &RainAnime::bagResource, "template");
}

} // namespace ps::game
