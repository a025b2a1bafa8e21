#pragma once
// An on-screen button that several fingers can hold at once. Two paths drive it:
// - the UI's pointer events (down, up, enter), forwarded to onPointerDown/Up/Enter; the HUD binds
//   its actions here;
// - TouchButtonManager, which reads the raw touches every frame, gives each finger to at most one
//   button and raises onTouchDown/onTouchDrag (with the position) and onTouchUp per finger, and
//   tints buttonImage normal, pressed or disabled.
// The pointer path leaves the fingers and the tint alone; bind an action to one path only, or a
// press acts twice.
#include <utility>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "game/input/TouchButtonEvent.h"

namespace ps::game {

class TouchButton : public Behaviour,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerEnterHandler {
public:
    static void Describe(TypeBuilder<TouchButton>& b);

    Ref<LayoutRect> buttonTransform; // the hit area; its own rectangle when not set
    Color normalColor{0.2f, 0.6f, 1, 1};
    Color pressedColor{0.1f, 0.4f, 0.8f, 1};
    Color disabledColor{0.1f, 0.4f, 0.8f, 1};
    Ref<Image> buttonImage; // the image on buttonTransform, found by the manager
    // Fingers now holding the button (finger id, last touch), in the order they landed.
    std::vector<std::pair<int, Touch>> activeTouches;
    bool isEnabled = true;

    TouchButtonEvent onTouchDown;
    TouchButtonEvent onTouchDrag;
    UiEvent<> onTouchUp;
    UiEvent<> onPointerDown, onPointerUp, onPointerEnter;

    void OnCreate() override;
    void OnFirstActivate() override;
    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }

    // The hit area (buttonTransform, or the own rectangle before the first activation set it).
    LayoutRect* HitRect() const;
    bool Holds(int fingerId) const;
    Touch* FindTouch(int fingerId);
    bool RemoveTouch(int fingerId);
    // The name the manager's log lines give the button: that of its rectangle.
    const std::string& LogName() const;
};

} // namespace ps::game
