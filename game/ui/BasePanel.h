#pragma once
// What every panel shares: a fade-in with a scale pop when shown, a drop-and-fade when hidden, the
// safe-area inset the host reports, and an optional pop-in of its buttons.
//
// A panel resource holds the panel behaviour on its root, a first child with its canvas group, and
// the content rectangle `formTransForm` (stretched over the panel; a centred dialog goes inside it).
//
// Hiding is settled here: a second hide while the fade-out runs is ignored, a show cancels the hide
// (its completion never runs), and a hiding panel takes no input.
#include <functional>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRect.h"

namespace ps::game {

class BasePanel : public Behaviour {
public:
    static void Describe(TypeBuilder<BasePanel>& b);

    // The authored values of the panel resource.
    bool OpenButtnAnime = false; // play the button pop-in on first activation
    float fadeTime = 1.0f;       // each button's pop-in, seconds of game time
    Ref<LayoutRect> formTransForm;
    bool IsPortrait = false;
    std::vector<Ref<SceneObject>> buttons;

    Ref<CanvasGroup> canvasGroup;      // on the first child
    Ref<CanvasGroup> panelCanvasGroup; // on the panel's own object
    int hight = 0;                     // last vertical inset (portrait)
    int width = 0;                     // last horizontal inset (landscape)
    std::function<void()> hideCellBack;

    void OnCreate() override;
    void OnFirstActivate() final;

    // One-time wiring, on first activation (after the first ShowPanel).
    virtual void Init() {}
    virtual void ShowPanel();
    virtual void HidePanel(std::function<void()> cellBack);

    void PanelFadeIn();
    void PanelFadeOut();
    // A show stops a hide in progress: the fade-out ends and its completion is dropped.
    void CancelHide();
    bool isHiding() const { return hiding_; }

    // The safe-area inset of `safeSize` pixels (the host's channel answer).
    void ApplyInset(int safeSize);

protected:
    void ButtonsAnime();

private:
    void StopFades();
    void SetInput(bool on);
    bool hiding_ = false;
    SequenceHandle popSequence_;
    TweenHandle fadeOut_[4];
};

} // namespace ps::game
