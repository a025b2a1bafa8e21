#pragma once
// The shared part of buttons, sliders and toggles: whether they can be used now and the colour
// tint that shows it (normal, highlighted while a pointer is over it, pressed while one holds
// it, disabled). Several pointers are tracked at once: it stays pressed until the last one lets
// go. The tint fades over fadeDuration seconds of real time on the target graphic (by default
// the graphic on the same object).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"

namespace ps {

class Graphic;

enum class Transition : uint8_t { None, ColorTint };
enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public UiRefreshable,
                   public IPointerEnterHandler,
                   public IPointerLeaveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    void OnActivate() override;
    void OnDeactivate() override;

    // Its own flag, enabled and active, and every canvas group above allows interaction.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    SelectionState currentState() const { return state_; }
    bool isPointerInside() const { return !inside_.empty(); }
    bool isPointerDown() const { return !down_.empty(); }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerLeave(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void RefreshUi() override;

protected:
    SelectionState WantedState() const;
    void UpdateState(bool instant);
    Graphic* target() const;

    std::vector<int> inside_, down_; // pointer ids
    SelectionState state_ = SelectionState::Normal;
    bool stateApplied_ = false;
    TweenHandle fade_;
};

} // namespace ps
