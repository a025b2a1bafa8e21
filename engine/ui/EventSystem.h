#pragma once
// Routes pointers to the UI: every touch (by finger id) and the mouse (pointer -1) on its own,
// at the start of each frame after input is applied. For each pointer it finds the topmost
// raycast target and sends, to components implementing the handler interfaces of
// PointerEvents.h on that object or its nearest ancestor that has one:
//   enter / leave  as the pointer comes over or leaves objects (touches: from press to release),
//   down, up       up goes to the object that took the down, wherever the pointer is,
//   click          when released over the object that took the down, unless a drag took over,
//   initialize-potential-drag, begin drag (past dragThreshold pixels), drag, end drag, drop,
//   scroll         the mouse wheel, to the object under the mouse.
// While any touch is down the mouse pointer is not processed (a platform may mirror the mouse as
// finger 0; see Input::SetMouseAsTouch), so a press is never delivered twice.
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"

namespace ps {

class InputSource;
class UiSystem;

class EventSystem : public System {
public:
    int order() const override { return -800; }
    void EarlyUpdate() override;

    static EventSystem* Current();

    // Pixels a pressed pointer must travel before a drag begins (for handlers that keep the
    // threshold on).
    float dragThreshold = 10;
    bool processMouse = true;

    // nullptr: back to the default source (Input).
    void SetInputSource(InputSource* source) { source_ = source; }
    InputSource& inputSource() const;

    // All raycast targets under a screen point, topmost first (see UiSystem::Raycast).
    int RaycastAll(const Vec2& screenPoint, std::vector<UiRaycastHit>& out);
    std::vector<UiRaycastHit> RaycastAll(const Vec2& screenPoint);
    // The topmost UI object under a point, or nullptr.
    SceneObject* TopmostAt(const Vec2& screenPoint);
    // The pointer is over a UI object this frame (a lifted finger still counts in the frame it
    // lifts). Pointer -1 is the mouse.
    bool IsPointerOverUI(int pointerId = kMousePointerId) const;
    // The live state of a pointer (nullptr when the pointer is not known).
    const PointerEventData* pointer(int pointerId) const;

    // Processes pointers now (EarlyUpdate calls it).
    void Process();

private:
    struct Pointer {
        PointerEventData data;
        Ref<SceneObject> over;  // topmost hit this frame
        bool seen = false;      // reported by the source this frame
        bool released = false;  // let go this frame: forgotten next frame
        bool mouseHeld = false; // the mouse's left button as processed
        bool started = false;
    };
    Pointer& Get(int id);
    void Raycast(Pointer& p);
    void ProcessTouches(InputSource& src);
    void ProcessMouse(InputSource& src);
    void Press(Pointer& p, bool pressed, bool released, bool isTouch);
    void Move(Pointer& p);
    void Drag(Pointer& p);
    void EnterLeave(PointerEventData& e, SceneObject* target);

    std::vector<std::unique_ptr<Pointer>> pointers_;
    std::vector<UiRaycastHit> hits_;
    InputSource* source_ = nullptr;
};

} // namespace ps
