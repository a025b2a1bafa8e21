/*
 * Turns raw touches into press, drag and release events by comparing this tick's snapshot with the
 * last one: an id only in the old list has lifted, one only in the new list has landed, one in
 * both is held. Tick handles them in that order, then tints, then swaps the snapshots. Who holds
 * what is stored twice, in touchButtonMap and in the button's activeTouches; Press adds to both
 * and Release removes from both, so change them only through these two.
 */
#include "game/input/TouchButtonManager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSource.h"
#include "engine/ui/EventSystem.h"

namespace ps::game {

namespace {
// Room for every finger of two hands and the hits under one of them; more just grows the lists.
constexpr size_t kFingers = 16;
constexpr size_t kHits = 32;

bool Lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

template <class List>
auto FindId(List& list, int id) {
    return std::find_if(list.begin(), list.end(), [id](const auto& t) { return t.fingerId == id; });
}

bool Has(const std::vector<Touch>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const Touch& t) { return t.fingerId == id; });
}

// Climbs the parent chain, so a hit on a label inside the button counts as the button. A null
// object gives false.
bool IsSelfOrBelow(const SceneObject* object, const SceneObject* root) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// A live button: destroyed ones (or those being destroyed) take no part.
TouchButton* Live(const Ref<TouchButton>& ref) {
    TouchButton* b = ref.Get();
    return b && !b->isDestroyed() ? b : nullptr;
}
} // namespace

void TouchButtonManager::Describe(TypeBuilder<TouchButtonManager>& b) {
    b.Field("touchButtons", &TouchButtonManager::touchButtons);
}

void TouchButtonManager::OnCreate() {
    touchButtonMap.reserve(kFingers);
    currentFrameTouches.reserve(kFingers);
    previousFrameTouches.reserve(kFingers);
    raycastResults.reserve(kHits);
    line_.reserve(256);
}

void TouchButtonManager::OnFirstActivate() { InitializeButtons(); }

// Every usable button starts in its normal colour, even a disabled one; the first Tint corrects
// that. An image that is already assigned is kept.
void TouchButtonManager::InitializeButtons() {
    if (touchButtons.empty()) {
        Log::Info("面板没有TouchButton");
        return;
    }
    for (const Ref<TouchButton>& ref : touchButtons) {
        TouchButton* b = Live(ref);
        LayoutRect* rect = b ? b->HitRect() : nullptr;
        if (!rect) continue;
        if (!b->buttonImage) b->buttonImage = rect->owner()->GetComponent<Image>();
        if (Image* image = b->buttonImage.Get()) image->color = b->normalColor;
    }
}


// Also null when the map still lists the finger but its button has been destroyed.
TouchButton* TouchButtonManager::ButtonOf(int fingerId) const {
    for (const auto& [id, ref] : touchButtonMap)
        if (id == fingerId) return Live(ref);
    return nullptr;
}

void TouchButtonManager::Say() { Log::Info(line_); }

void TouchButtonManager::Capture() {
    currentFrameTouches.clear();
    InputSource* source = testSource_;
    // The test source wins, then the event system's, then the engine default when the world has no
    // event system.
    if (!source) source = events_ ? &events_->inputSource() : &InputSource::Default();
    const int count = source->touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch t = source->GetTouch(i);
        if (Lifted(t.phase)) {
            // Lifted this frame: gone from the current frame, but its last position is where it let go.
            auto prev = FindId(previousFrameTouches, t.fingerId);
            // Tick tests the release at this position. If finger 3 was at (100, 50) last tick and
            // is now Ended at (180, 50), the old entry moves to (180, 50), and a button that
            // reaches only to x = 150 gets no release event. A finger first seen already lifted
            // has no old entry and never presses.
            if (prev != previousFrameTouches.end()) prev->position = t.position;
            continue;
        }
        auto same = FindId(currentFrameTouches, t.fingerId);
        // An id listed twice keeps its last touch, so one finger cannot press twice in a tick.
        if (same != currentFrameTouches.end()) *same = t;
        else currentFrameTouches.push_back(t);
    }
}

// Without an event system nothing can be tested, so the button counts as uncovered and the warning
// is logged once.
bool TouchButtonManager::Covered(TouchButton& button, const Vec2& point) {
    EventSystem* events = events_;
    if (!events) {
        if (!warnedMissing_) Log::Warning("遮挡检测组件缺失，跳过遮挡检查");
        warnedMissing_ = true;
        return false;
    }
    events->RaycastAll(point, raycastResults);
    // No hit at all means nothing lies on top; the rectangle test alone then decides.
    if (raycastResults.empty()) return false;
    LayoutRect* rect = button.HitRect();
    if (IsSelfOrBelow(raycastResults.front().object.Get(), rect ? rect->owner() : button.owner())) {
        Log::Info("未遮挡");
        return false;
    }
    Log::Info("遮挡");
    return true;
}

// The rectangle is tested first, so the raycast runs only for points inside it.
bool TouchButtonManager::OnButton(TouchButton& button, const Vec2& point) {
    LayoutRect* rect = button.HitRect();
    if (!rect || !rect->ContainsScreenPoint(point)) return false;
    return !Covered(button, point);
}

// Both records are written before the event, so a listener that asks who holds the button, or
// disables it, already finds this finger.
void TouchButtonManager::Press(TouchButton& button, const Touch& touch) {
    button.activeTouches.emplace_back(touch.fingerId, touch);
    touchButtonMap.emplace_back(touch.fingerId, Ref<TouchButton>(&button));
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "{} 按下 (ID:{}) 位置(POS:({:.1f}, {:.1f}))", button.LogName(),
                   touch.fingerId, touch.position.x, touch.position.y);
    Say();
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "TouchDown:{}", TrueFalse(button.onTouchDown.bound()));
    Say();
    button.onTouchDown.Invoke(touch.position);
}

void TouchButtonManager::Drag(TouchButton& button, const Touch& touch) {
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "{} 拖拽 (ID:{}) 位置(POS:({:.1f}, {:.1f}))", button.LogName(),
                   touch.fingerId, touch.position.x, touch.position.y);
    Say();
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "TouchDrag:{}", TrueFalse(button.onTouchDrag.bound()));
    Say();
    button.onTouchDrag.Invoke(touch.position);
}

void TouchButtonManager::RaiseRelease(TouchButton& button, int fingerId) {
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "{} 释放 (ID:{})", button.LogName(), fingerId);
    Say();
    // Listeners added in code and calls stored with the event are kept apart, so both are checked
    // for the log line.
    const bool bound = button.onTouchUp.listenerCount() > 0 || !button.onTouchUp.persistent.empty();
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "TouchUp:{}", TrueFalse(bound));
    Say();
    button.onTouchUp.Invoke();
}

void TouchButtonManager::Release(int fingerId, bool raise) {
    auto it = std::find_if(touchButtonMap.begin(), touchButtonMap.end(), [fingerId](const auto& e) { return e.first == fingerId; });
    if (it == touchButtonMap.end()) return;
    // Copied because the erase below destroys the entry it comes from.
    Ref<TouchButton> ref = it->second;
    touchButtonMap.erase(it);
    TouchButton* button = Live(ref);
    if (!button) return; // gone: its fingers go quietly
    // The finger leaves both records before the event, so a listener sees the button without it.
    button->RemoveTouch(fingerId);
    if (raise) RaiseRelease(*button, fingerId);
    line_.clear();
    fmt::format_to(std::back_inserter(line_), "Released touch {} from button {}", fingerId, button->LogName());
    Say();
}

// Disabled outranks held, and an enabled button stays pressed until its last finger has gone.
void TouchButtonManager::Tint(TouchButton& button) const {
    if (!button.HitRect()) return;
    Image* image = button.buttonImage.Get();
    if (!image) return;
    if (!button.isEnabled) image->color = button.disabledColor;
    else if (button.activeTouches.empty()) image->color = button.normalColor;
    else image->color = button.pressedColor;
}

// Only the map is cleaned. The finger stays in the previous snapshot, so it counts as held, not
// new, and no other button picks it up.
void TouchButtonManager::DropDestroyedButtons() {
    std::erase_if(touchButtonMap, [](const auto& e) { return Live(e.second) == nullptr; });
}

void TouchButtonManager::Tick() {
    events_ = world().GetSystem<EventSystem>(); // for this frame only
    DropDestroyedButtons();
    Capture();

    // Lifted fingers.
    for (const Touch& prev : previousFrameTouches) {
        if (Has(currentFrameTouches, prev.fingerId)) continue;
        TouchButton* button = ButtonOf(prev.fingerId);
        if (!button) continue;
        // The event is raised only for a finger let go on the enabled button; elsewhere the finger
        // is freed silently. A finger that vanished without an Ended touch is judged by its last
        // known position.
        const bool raise = button->isEnabled && OnButton(*button, prev.position);
        Release(prev.fingerId, raise);
    }

    // New fingers: the first button under the finger takes it, for the rest of its life.
    for (const Touch& t : currentFrameTouches) {
        // A press is tried only in the tick the finger lands. One that lands on empty screen and
        // slides onto a button does not press it.
        if (Has(previousFrameTouches, t.fingerId)) continue;
        for (const Ref<TouchButton>& ref : touchButtons) {
            TouchButton* button = Live(ref);
            if (!button || !button->isEnabled || !button->HitRect()) continue;
            if (!OnButton(*button, t.position)) continue;
            Press(*button, t);
            break;
        }
    }

    // Fingers held from the last frame.
    for (const Touch& t : currentFrameTouches) {
        if (!Has(previousFrameTouches, t.fingerId)) continue;
        TouchButton* button = ButtonOf(t.fingerId);
        if (!button) continue;
        // Refreshed before the drag event, so listeners that look up the touch find the current
        // one.
        if (Touch* kept = button->FindTouch(t.fingerId)) *kept = t;
        // Sliding off ends the hold for good: the finger is in the previous snapshot from then on,
        // so sliding back does not press again.
        if (button->isEnabled && OnButton(*button, t.position)) Drag(*button, t);
        else Release(t.fingerId, button->isEnabled); // slid off (or covered): with the event
    }

    for (const Ref<TouchButton>& ref : touchButtons)
        if (TouchButton* button = Live(ref)) Tint(*button);

    // Stale fingers (in neither frame), quietly; walked from the end, so nothing is copied.
    for (size_t i = touchButtonMap.size(); i-- > 0;) {
        // Release shrinks the map. Walking down means the entries that shift were already visited,
        // and the index is checked again before use.
        if (i >= touchButtonMap.size()) continue;
        const int id = touchButtonMap[i].first;
        if (!Has(currentFrameTouches, id) && !Has(previousFrameTouches, id)) Release(id, false);
    }

    // Swapping keeps both buffers' capacity. The older list, now current, is cleared by the next
    // Capture.
    std::swap(currentFrameTouches, previousFrameTouches);
    events_ = nullptr;
}

// Disabling drops the held fingers without onTouchUp, so listeners that track a press must handle
// that case. Enabling again does not bring them back: a finger still down has to lift and land
// anew.
void TouchButtonManager::SetButtonEnabled(TouchButton* button, bool enabled) {
    if (!button || button->isEnabled == enabled) return;
    button->isEnabled = enabled;
    if (!enabled) {
        for (size_t i = touchButtonMap.size(); i-- > 0;) {
            if (i >= touchButtonMap.size()) continue;
            if (touchButtonMap[i].second == button) Release(touchButtonMap[i].first, false);
        }
    }
    // Tinted here so the colour changes at once, not at the next tick.
    Tint(*button);
}

} // namespace ps::game
