/*
 * Derives one selection state from the interaction checks and the pointer ids held in inside_ and
 * down_, then tints the target graphic to match. The pointer handlers edit those lists and call
 * UpdateState, which returns early while the state is unchanged. RefreshUi runs the same check, so
 * a change that no handler reports, such as `interactable` written directly, still shows.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace ps {

namespace {
void Add(std::vector<int>& v, int id) {
    if (std::find(v.begin(), v.end(), id) == v.end()) v.push_back(id);
}
void Remove(std::vector<int>& v, int id) { v.erase(std::remove(v.begin(), v.end(), id), v.end()); }
// Alpha is scaled along with the colour: a multiplier of 0.5 takes an alpha of 0.5 down to 0.25.
Color Times(const Color& c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }
} // namespace

void Selectable::OnActivate() {
    if (!targetGraphic) targetGraphic = owner()->GetComponent<Graphic>();
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->AddRefreshable(this);
    // Gets UpdateState past its early return: state_ may already equal the wanted state although
    // the graphic has not been given its tint.
    stateApplied_ = false;
    UpdateState(true);
}

void Selectable::OnDeactivate() {
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->RemoveRefreshable(this);
    inside_.clear();
    down_.clear();
    // Stopped before the tint is reset, or the fade could write over the resting look.
    fade_.Kill();
    // Shown again later, it starts from its resting look.
    if (Graphic* g = target(); g && transition == Transition::ColorTint) g->SetTint(Times(normalColor, colorMultiplier));
    state_ = SelectionState::Normal;
}

Graphic* Selectable::target() const { return targetGraphic.Get(); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(owner());
}

void Selectable::SetInteractable(bool on) {
    if (interactable == on) return;
    interactable = on;
    UpdateState(false);
}

// The order of the tests is the precedence. A held pointer that slides off the object leaves
// inside_ but stays in down_, so the state remains Pressed until the release.
SelectionState Selectable::WantedState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (!down_.empty()) return SelectionState::Pressed;
    if (!inside_.empty()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
    const SelectionState want = WantedState();
    if (stateApplied_ && want == state_) return;
    state_ = want;
    stateApplied_ = true;
    Graphic* g = target();
    if (!g || transition != Transition::ColorTint) return;
    const Color* c = &normalColor;
    switch (want) {
    case SelectionState::Normal: c = &normalColor; break;
    case SelectionState::Highlighted: c = &highlightedColor; break;
    case SelectionState::Pressed: c = &pressedColor; break;
    case SelectionState::Disabled: c = &disabledColor; break;
    }
    const Color to = Times(*c, colorMultiplier);
    fade_.Kill();
    // Without a tween system nothing would advance the fade, so the colour is set at once.
    if (instant || fadeDuration <= 0 || !world().GetSystem<TweenSystem>()) {
        g->SetTint(to);
        return;
    }
    // The start is read from the graphic, not from the previous state's colour, so a fade cut
    // short carries on from the tint on screen.
    fade_ = Tween::To<Color>([g] { return g->tint(); }, [g](const Color& v) { g->SetTint(v); }, to, fadeDuration)
                .SetEase(Ease::Linear)
                .SetUnscaled()
                .SetTarget(g);
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    Add(inside_, e.pointerId);
    UpdateState(false);
}

void Selectable::OnPointerLeave(PointerEventData& e) {
    Remove(inside_, e.pointerId);
    UpdateState(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Add(down_, e.pointerId);
    UpdateState(false);
}

// Unlike the press, the release is taken even when not interactable; otherwise an object disabled
// while held would keep the id and look pressed once enabled again.
void Selectable::OnPointerUp(PointerEventData& e) {
    Remove(down_, e.pointerId);
    UpdateState(false);
}

void Selectable::RefreshUi() { UpdateState(false); }

} // namespace ps
