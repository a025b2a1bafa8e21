/*
 * Runs a timed loading bar over a picture supplied by the host. RequestPictureThenRun sends the
 * request; the answer passes through ApplyPicture and then starts Progress, whose tween sequence
 * ends by calling the caller's onFull. running_ spans that whole path, so barRunning() is already
 * true while the answer is awaited and the bar is still hidden.
 */
#include "game/ui/BarPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace ps::game {

namespace {
constexpr float kRealWait = 0.2f;
constexpr float kFadeTime = 1.0f;
constexpr float kFirstStep = 0.6f;

// The fill keeps its authored accent colour; the caption is authored white.
void SetAlpha(Graphic* g, float alpha) {
    if (g) g->color.a = alpha;
}
} // namespace

void BarPanel::ResetBar() {
    if (Slider* s = slider.Get()) {
        s->SetValue(0);
        s->gameObject()->SetActive(false);
    }
    if (Image* bg = bgImg.Get()) bg->color = Color{0, 0, 0, 1};
    SetAlpha(fillImg.Get(), 0);
    SetAlpha(loadText.Get(), 0);
}

// missingText is held as a bare pointer until the host answers, so pass a literal or other text
// that outlives the request.
void BarPanel::RequestPictureThenRun(int index, const char* missingText, bool whiteOnRun, std::function<void()> onFull) {
    running_ = true;
    Ref<BarPanel> self(this);
    ClientIdeSystem::Control(ClientIde::Img, index, PictureCallback([self, missingText, whiteOnRun, onFull](PictureRef picture) {
        BarPanel* p = self.Get();
        if (!p) return; // the screen went before the answer: nothing to write into
        p->ApplyPicture(picture, missingText);
        p->StartRoutine(p->Progress(whiteOnRun, onFull));
    }));
}

void BarPanel::ApplyPicture(const PictureRef& picture, const char* missingText) {
    Image* bg = bgImg.Get();
    if (picture && !picture->sprite.empty()) {
        if (bg) {
            bg->sprite = picture->sprite;
            bg->color = Color{1, 1, 1, 1};
        }
        return;
    }
    Log::Info(missingText);
    if (bg) bg->color = Color{0, 0, 0, 1};
}

// With loadSpeed 1 the run takes 0.2 s of waiting, 1 s of fading and two 1 s fills, 3.2 s in all.
// The first fill covers 0.6 of the bar and the second only 0.4 in the same time, so the bar slows
// towards the end.
Routine BarPanel::Progress(bool whiteOnRun, std::function<void()> onFull) {
    if (Image* bg = bgImg.Get(); bg && whiteOnRun) bg->color = Color{1, 1, 1, 1};
    co_await WaitRealSeconds{kRealWait};
    Slider* s = slider.Get();
    if (s) s->gameObject()->SetActive(true);
    // The caption fades beside the sequence, not inside it, so it adds no time.
    if (Text* t = loadText.Get()) Tween::Fade(t, 1, kFadeTime).SetEase(Ease::OutCirc);
    auto seq = Tween::Sequence(this);
    if (Image* fill = fillImg.Get()) seq.Append(Tween::Fade(fill, 1, kFadeTime).SetEase(Ease::OutCirc));
    else seq.AppendInterval(kFadeTime);
    if (s) {
        seq.Append(Tween::Value(s, kFirstStep, loadSpeed)).Append(Tween::Value(s, 1.0f, loadSpeed));
    } else {
        // Intervals replace the steps of an absent fill or slider, so onFull still comes at the
        // same moment.
        seq.AppendInterval(2 * loadSpeed);
    }
    seq.OnComplete([this, onFull] {
        // Cleared before the callback, so onFull sees barRunning() as false.
        running_ = false;
        if (onFull) onFull();
    });
}

void BarPanel::Describe(TypeBuilder<BarPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("slider", &BarPanel::slider)
        .Field("bgImg", &BarPanel::bgImg)
        .Field("fillImg", &BarPanel::fillImg)
        .Field("loadText", &BarPanel::loadText)
        .Field("loadSpeed", &BarPanel::loadSpeed);
}

} // namespace ps::game
