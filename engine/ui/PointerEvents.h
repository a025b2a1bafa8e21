#pragma once
// Pointer events of the UI and the interfaces that receive them. Any component can take part by
// implementing the handlers it wants:
//     class FireButton : public ps::Behaviour, public ps::IPointerDownHandler, public ps::IPointerUpHandler
// The event system finds handlers on the object under the pointer or its ancestors and calls
// every active component of that object that implements the interface.
// Pointer ids: touches use their finger id; the mouse is -1.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace ps {

class Canvas;
class Graphic;
class EventSystem;

// One UI object under a screen point.
struct UiRaycastHit {
    Ref<SceneObject> object; // the object of the graphic that was hit
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;      // the root canvas it belongs to
    int sortOrder = 0;
    int depth = 0;           // draw position within its canvas (higher is on top)
    Vec2 screenPosition{0, 0};
    explicit operator bool() const { return bool(object); }
};

constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};      // pixels, origin top-left
    Vec2 delta{0, 0};         // since last frame
    Vec2 pressPosition{0, 0};
    Vec2 scrollDelta{0, 0};
    UiRaycastHit pointerCurrentRaycast; // what is under the pointer this frame
    UiRaycastHit pointerPressRaycast;   // what was under it when pressed
    Ref<SceneObject> pointerEnter;    // the object it is over (the deepest one that got "enter")
    Ref<SceneObject> pointerPress;    // the object that took the press (down or click handler)
    Ref<SceneObject> rawPointerPress; // the object under the pointer at the press
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;     // the object that takes drag events
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    EventSystem* eventSystem = nullptr;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerLeaveHandler {
public:
    virtual ~IPointerLeaveHandler() = default;
    virtual void OnPointerLeave(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Released over the object that took the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the object that would take a drag; may clear useDragThreshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

} // namespace ps
