/*
 * Shows and hides a panel by tweening two canvas groups and the content rectangle. Showing goes
 * through PanelFadeIn, which first undoes a running hide; hiding goes through PanelFadeOut, whose
 * last tween deactivates the object and runs the stored completion. Both call StopFades before
 * starting tweens, so an older animation can't keep writing to the same values. hiding_ links the
 * two paths: it makes HidePanel ignore repeats and tells CancelHide whether there is anything to
 * restore.
 */
#include "game/ui/BasePanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/host/ClientIdeSystem.h"
#include "game/ui/ButtonAnime.h"

namespace ps::game {

namespace {
constexpr float kFadeInTime = 0.3f;
constexpr float kPop1 = 1.5f, kPop1Time = 0.1f;
constexpr float kPop2 = 0.8f, kPop2Time = 0.12f;
constexpr float kPop3 = 1.0f, kPop3Time = 0.1f;
constexpr float kDropY = -1100.0f, kDropTime = 0.5f;
constexpr float kShrinkTime = 0.3f;
constexpr float kFadeOutTime = 0.5f;

// Reuses the object's group or adds one, so a resource authored without a CanvasGroup still fades.
CanvasGroup* GroupOn(SceneObject* o) {
    if (!o) return nullptr;
    CanvasGroup* g = o->GetComponent<CanvasGroup>();
    return g ? g : o->AddComponent<CanvasGroup>();
}
} // namespace

void BasePanel::OnCreate() {
    panelCanvasGroup = Ref<CanvasGroup>(GroupOn(gameObject()));
    SceneObject* first = transform().childCount() > 0 ? transform().GetChild(0)->gameObject() : nullptr;
    // A panel without children uses its own group for both handles; the fades below compare the
    // two for that reason.
    canvasGroup = Ref<CanvasGroup>(first ? GroupOn(first) : panelCanvasGroup.Get());
    // The answer may come after this panel is gone: it is consumed and touches nothing then.
    Ref<BasePanel> self(this);
    ClientIdeSystem::Control("onChannelInfo", ChannelCallback([self](const ChannelObj& channel) {
        if (BasePanel* p = self.Get()) p->ApplyInset(channel.safeSize);
    }));
}

// Pulls in both ends of the long axis by the same amount: s = 40 in portrait gives offsets of -40
// at the max edge and 40 at the min edge. The other axis is set back to 0, replacing authored
// offsets there.
void BasePanel::ApplyInset(int s) {
    LayoutRect* rect = formTransForm.Get();
    if (IsPortrait) {
        hight = s;
        if (rect) {
            rect->SetOffsetMax({0.0f, float(-s)});
            rect->SetOffsetMin({0.0f, float(s)});
        }
    } else {
        width = s;
        if (rect) {
            rect->SetOffsetMax({float(-s), 0.0f});
            rect->SetOffsetMin({float(s), 0.0f});
        }
    }
}

void BasePanel::OnFirstActivate() {
    // Init runs first, so buttons it adds to the list take part in the pop-in.
    Init();
    ButtonsAnime();
}

void BasePanel::ShowPanel() { PanelFadeIn(); }

void BasePanel::HidePanel(std::function<void()> cellBack) {
    // The later caller's cellBack is dropped, not queued.
    if (hiding_) return; // the first hide's completion stays the only one
    PanelFadeOut();
    // Stored after PanelFadeOut has started the tweens; finish reads it only when the fade ends,
    // 0.5 s later.
    hideCellBack = std::move(cellBack);
}

// Kills by handle and also by target, which catches tweens whose handles were never kept, such as
// the fade-in of the two groups.
void BasePanel::StopFades() {
    for (TweenHandle& t : fadeOut_) t.Kill();
    popSequence_.Kill();
    if (LayoutRect* r = formTransForm.Get()) Tweens::KillAll(r->gameObject());
    if (CanvasGroup* g = canvasGroup.Get()) Tweens::KillAll(g);
    if (CanvasGroup* g = panelCanvasGroup.Get()) Tweens::KillAll(g);
}

void BasePanel::SetInput(bool on) {
    if (CanvasGroup* g = panelCanvasGroup.Get()) {
        g->interactable = on;
        g->blocksRaycasts = on;
    }
}

// Puts back what PanelFadeOut changed: input, position, scale and both alphas. Without this, a
// panel stopped halfway would stay dropped, shrunken and deaf to input. Outside a hide it does
// nothing.
void BasePanel::CancelHide() {
    if (!hiding_) return;
    StopFades();
    hiding_ = false;
    hideCellBack = nullptr;
    SetInput(true);
    if (LayoutRect* r = formTransForm.Get()) {
        r->transform().SetLocalPosition({0, 0, 0});
        r->transform().SetLocalScale({1, 1, 1});
    }
    if (CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
    if (CanvasGroup* g = panelCanvasGroup.Get()) g->alpha = 1;
}

void BasePanel::PanelFadeIn() {
    // Must precede StopFades: it restores the rest pose, from which the pop then starts.
    CancelHide();
    StopFades();
    gameObject()->SetActive(true);
    CanvasGroup* inner = canvasGroup.Get();
    CanvasGroup* outer = panelCanvasGroup.Get();
    if (inner) inner->alpha = 0;
    if (outer) outer->alpha = 0;
    if (inner) Tween::Fade(inner, 1, kFadeInTime).SetUnscaled();
    // With one shared group a second fade would drive the same alpha twice.
    if (outer && outer != inner) Tween::Fade(outer, 1, kFadeInTime).SetUnscaled();
    if (LayoutRect* r = formTransForm.Get()) {
        SceneObject* form = r->gameObject();
        form->transform().SetLocalPosition({0, 0, 0});
        // Overshoots to 1.5, dips to 0.8 and settles at 1 in 0.1 + 0.12 + 0.1 = 0.32 s, about as
        // long as the 0.3 s fade.
        popSequence_ = Tween::Sequence(this);
        popSequence_.Append(Tween::Scale(form, kPop1, kPop1Time))
            .Append(Tween::Scale(form, kPop2, kPop2Time))
            .Append(Tween::Scale(form, kPop3, kPop3Time))
            .SetUnscaled();
    }
}

void BasePanel::PanelFadeOut() {
    StopFades();
    hiding_ = true;
    // Input goes off at once, so a button can't be pressed during the 0.5 s fade.
    SetInput(false);
    CanvasGroup* inner = canvasGroup.Get();
    CanvasGroup* outer = panelCanvasGroup.Get();
    if (inner) inner->alpha = 1;
    if (LayoutRect* r = formTransForm.Get()) {
        SceneObject* form = r->gameObject();
        form->transform().SetLocalPosition({0, 0, 0});
        fadeOut_[0] = Tween::LocalMoveY(form, kDropY, kDropTime).SetEase(Ease::OutQuint).SetUnscaled();
        // A pop stopped midway may have left another scale, so the shrink is given a fixed start.
        form->transform().SetLocalScale({1, 1, 1});
        fadeOut_[1] = Tween::Scale(form, 0.0f, kShrinkTime).SetUnscaled();
    }
    if (inner && inner != outer) fadeOut_[2] = Tween::Fade(inner, 0, kFadeOutTime).SetUnscaled();
    auto finish = [this] {
        hiding_ = false;
        gameObject()->SetActive(false);
        // Taken out first: the completion may show the panel again or destroy it.
        std::function<void()> done = std::move(hideCellBack);
        hideCellBack = nullptr;
        if (done) done();
    };
    // The outer fade carries the completion because it lasts as long as the longest other tween.
    // Without an outer group a delayed call of the same length takes its place, so the panel still
    // closes.
    if (outer) fadeOut_[3] = Tween::Fade(outer, 0, kFadeOutTime).SetUnscaled().SetLink(this).OnComplete(finish);
    else fadeOut_[3] = Tween::DelayedCall(this, kFadeOutTime, finish).SetUnscaled();
}

void BasePanel::ButtonsAnime() {
    if (buttons.empty() || !OpenButtnAnime) return;
    // All buttons go to 0 before the first tween starts; destroyed entries are skipped in both
    // loops.
    for (Ref<SceneObject>& b : buttons)
        if (SceneObject* o = b.Get()) o->transform().SetLocalScale({0, 0, 0});
    for (Ref<SceneObject>& b : buttons) {
        SceneObject* o = b.Get();
        if (!o) continue;
        // A bounce that activates while the pop-in holds the button at 0 rests at the pop-in's end.
        if (ButtonAnime* a = o->GetComponent<ButtonAnime>()) a->UseBaseScale({1, 1, 1});
        Ref<SceneObject> button(o);
        Tween::Scale(o, 1.0f, fadeTime).SetEase(Ease::OutBounce).OnComplete([button] {
            SceneObject* btn = button.Get();
            if (!btn || btn->GetComponent<ButtonAnime>()) return;
            // The bounce is added only after the pop-in, so hovering can't start a competing scale
            // tween on a button that had none.
            btn->AddComponent<ButtonAnime>()->UseBaseScale({1, 1, 1});
        });
    }
}

void BasePanel::Describe(TypeBuilder<BasePanel>& b) {
    b.Field("OpenButtnAnime", &BasePanel::OpenButtnAnime)
        .Field("fadeTime", &BasePanel::fadeTime)
        .Field("formTransForm", &BasePanel::formTransForm)
        .Field("IsPortrait", &BasePanel::IsPortrait)
        .Field("buttons", &BasePanel::buttons);
}

} // namespace ps::game
