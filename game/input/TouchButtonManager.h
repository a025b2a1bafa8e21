#pragma once
// Reads every raw touch each frame (from the UI event system's input source, so a web page's touch
// table feeds it too), gives each finger to at most one of touchButtons (the first in the list
// under the finger where it lands, never another one later) and raises the buttons' press, drag
// and release events per finger, with their log lines; tints each button normal, pressed or
// disabled. A touch listed as Ended or Canceled is lifted in that frame. A button counts as under
// a finger when the point is inside its rectangle and the topmost UI hit there is the button or one
// of its children (a popup over it covers it).
//
// The buttons are checked handles: a destroyed button's fingers are dropped without events. In
// steady state (fingers held, none landing or lifting) a frame allocates nothing but what its log
// lines cost the log's sinks.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEvents.h"
#include "game/input/TouchButton.h"

namespace ps {
class EventSystem;
class InputSource;
} // namespace ps

namespace ps::game {

class TouchButtonManager : public Behaviour {
public:
    static void Describe(TypeBuilder<TouchButtonManager>& b);

    std::vector<Ref<TouchButton>> touchButtons; // in priority order
    // Which button each finger holds.
    std::vector<std::pair<int, Ref<TouchButton>>> touchButtonMap;
    std::vector<Touch> currentFrameTouches, previousFrameTouches;
    std::vector<UiRaycastHit> raycastResults;

    void OnCreate() override;
    void OnFirstActivate() override;
    void Tick() override;

    void SetButtonEnabled(TouchButton* button, bool enabled);
    // The button finger `fingerId` holds (nullptr: none).
    TouchButton* ButtonOf(int fingerId) const;

    // Tests: where the touches come from instead of the event system's input source.
    void SetInputSourceForTests(InputSource* source) { testSource_ = source; }

private:
    void InitializeButtons();
    void Capture();
    bool OnButton(TouchButton& button, const Vec2& point);
    bool Covered(TouchButton& button, const Vec2& point);
    void Press(TouchButton& button, const Touch& touch);
    void Drag(TouchButton& button, const Touch& touch);
    void RaiseRelease(TouchButton& button, int fingerId);
    // Frees a finger (one that holds no button is ignored); with `raise`, the release event.
    void Release(int fingerId, bool raise);
    void Tint(TouchButton& button) const;
    void DropDestroyedButtons();
    void Say(); // logs line_ as an info line

    std::string line_; // reused for the log lines
    InputSource* testSource_ = nullptr;
    EventSystem* events_ = nullptr; // the world's, taken at each tick (never kept across frames)
    bool warnedMissing_ = false;
};

} // namespace ps::game
