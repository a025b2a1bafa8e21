/*
 * Turns touches and the mouse into UI events once per frame. Process forgets the pointers released
 * last frame, then handles touches, then the mouse if no touch remains in the list. Each pointer
 * is raycast first, because Press, Move and Drag all read the hit stored in its event data. Press
 * opens and closes a press, Drag runs between the two, and EnterLeave keeps the chain of hovered
 * objects. Handlers get that same event data by reference, so what they change in it affects the
 * steps that follow.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSource.h"
#include "engine/ui/UiSystem.h"

namespace ps {

namespace {
constexpr double kDoubleClickTime = 0.3;

SceneObject* Up(SceneObject* o) {
    Transform* p = o->transform().parent();
    return p ? p->gameObject() : nullptr;
}

template <class H>
bool HasHandler(SceneObject* o) {
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Calls every active handler of the object; the list is gathered first since handlers may add
// or remove components. Components are freed only at the end of the frame, so the pointers stay
// valid while they run.
template <class H>
bool Execute(SceneObject* o, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    // A handler called earlier in the same press or release may have destroyed the object, so this
    // is checked on each call.
    if (!o || o->isDestroyed()) return false;
    // The first eight handlers fit on the stack, so the usual event allocates nothing. Further
    // ones go to the vector and run afterwards, which keeps component order.
    H* found[8];
    int n = 0;
    std::vector<H*> more;
    for (const auto& c : o->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c.get())) {
            if (n < 8) found[n++] = h;
            else more.push_back(h);
        }
    }
    for (int i = 0; i < n; ++i) (found[i]->*fn)(e);
    for (H* h : more) (h->*fn)(e);
    return n > 0;
}

// The object itself or the nearest ancestor with a handler.
template <class H>
SceneObject* HandlerOf(SceneObject* o) {
    for (; o; o = Up(o))
        if (!o->isDestroyed() && HasHandler<H>(o)) return o;
    return nullptr;
}

// Only the nearest object with a handler gets the event; it does not travel on to further
// ancestors. Returns that object, or null when there was none.
template <class H>
SceneObject* ExecuteUp(SceneObject* o, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    SceneObject* h = HandlerOf<H>(o);
    if (h) Execute<H>(h, e, fn);
    return h;
}

bool Contains(const std::vector<Ref<SceneObject>>& v, const SceneObject* o) {
    for (const auto& r : v)
        if (r.Get() == o) return true;
    return false;
}
} // namespace

EventSystem* EventSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<EventSystem>() : nullptr;
}

InputSource& EventSystem::inputSource() const { return source_ ? *source_ : InputSource::Default(); }

int EventSystem::RaycastAll(const Vec2& point, std::vector<UiRaycastHit>& out) {
    UiSystem* ui = world_ ? world_->GetSystem<UiSystem>() : nullptr;
    if (!ui) {
        out.clear();
        return 0;
    }
    return ui->Raycast(point, out);
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(const Vec2& point) {
    std::vector<UiRaycastHit> out;
    RaycastAll(point, out);
    return out;
}

SceneObject* EventSystem::TopmostAt(const Vec2& point) {
    // hits_ is a scratch buffer shared with the per-pointer Raycast, so its contents last only
    // until the next query.
    RaycastAll(point, hits_);
    return hits_.empty() ? nullptr : hits_.front().object.Get();
}

bool EventSystem::IsPointerOverUI(int id) const {
    for (const auto& p : pointers_)
        if (p->data.pointerId == id) return bool(p->over);
    return false;
}

const PointerEventData* EventSystem::pointer(int id) const {
    for (const auto& p : pointers_)
        if (p->data.pointerId == id) return &p->data;
    return nullptr;
}

// Finds the pointer or creates it on first use. Pointers are held by unique_ptr so that references
// to them, and to the data given to handlers, survive growth of the vector.
EventSystem::Pointer& EventSystem::Get(int id) {
    for (auto& p : pointers_)
        if (p->data.pointerId == id) return *p;
    pointers_.push_back(std::make_unique<Pointer>());
    Pointer& p = *pointers_.back();
    p.data.pointerId = id;
    p.data.eventSystem = this;
    return p;
}

void EventSystem::Raycast(Pointer& p) {
    RaycastAll(p.data.position, hits_);
    if (hits_.empty()) {
        p.data.pointerCurrentRaycast = {};
        p.over = nullptr;
    } else {
        p.data.pointerCurrentRaycast = hits_.front();
        p.over = hits_.front().object;
    }
}

void EventSystem::EarlyUpdate() { Process(); }

void EventSystem::Process() {
    // Pointers let go last frame are forgotten now.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const auto& p) { return p->released; }),
                    pointers_.end());
    InputSource& src = inputSource();
    ProcessTouches(src);
    // A finger lifted this frame is still in the list, so the mouse stays out until the following
    // frame.
    bool anyTouch = false;
    for (const auto& p : pointers_)
        if (p->data.pointerId >= 0) anyTouch = true;
    if (processMouse && !anyTouch && src.mousePresent()) ProcessMouse(src);
}

void EventSystem::ProcessTouches(InputSource& src) {
    for (auto& p : pointers_) p->seen = false;
    const int count = src.touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch t = src.GetTouch(i);
        if (t.fingerId < 0) continue; // negative ids belong to the mouse
        Pointer& p = Get(t.fingerId);
        if (p.released) continue; // the same finger twice in one frame
        p.seen = true;
        // A finger seen for the first time counts as pressed whatever its phase, so a missed Began
        // still opens a press. If that first report is Ended, Press handles down and up in one
        // call.
        const bool pressed = t.phase == TouchPhase::Began || !p.started;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // On a press the stored position is not a usable starting point, so the delta is zero
        // instead of a jump.
        p.data.delta = pressed ? Vec2(0, 0) : t.position - p.data.position;
        p.data.position = t.position;
        p.data.scrollDelta = {0, 0};
        p.started = true;
        Raycast(p);
        Press(p, pressed, released, true);
        // On release Press has already ended the drag and left the hovered objects; Move would
        // enter them again.
        if (!released) {
            Move(p);
            Drag(p);
        } else {
            p.released = true;
        }
    }
    // Fingers that vanished without an end (focus lost, a source that drops them): let go.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        Pointer& p = *pointers_[i];
        if (p.data.pointerId < 0 || p.seen || p.released) continue;
        // No new position was reported, so the release is tested at the last known one.
        Raycast(p);
        Press(p, false, true, true);
        p.released = true;
    }
}

void EventSystem::ProcessMouse(InputSource& src) {
    Pointer& p = Get(kMousePointerId);
    const Vec2 pos = src.mousePosition();
    p.data.delta = p.started ? pos - p.data.position : Vec2(0, 0);
    p.data.position = pos;
    p.data.scrollDelta = src.mouseScrollDelta();
    p.started = true;
    const bool held = src.GetMouseButton(0);
    // Compares with the press as processed here, not only with the source's down event, so a
    // button already held when the mouse gets its turn back still starts a press.
    const bool pressed = !p.mouseHeld && (src.GetMouseButtonDown(0) || held);
    // A release missed while touches were being processed still ends the press.
    const bool released = p.mouseHeld && (src.GetMouseButtonUp(0) || !held);
    Raycast(p);
    if (pressed) p.mouseHeld = true;
    // A press wins over a release in the same frame. If the button went down and up within one
    // frame, down is sent now, and the next frame finds mouseHeld set with the button up and sends
    // the release.
    Press(p, pressed, released && !pressed, false);
    if (released && !pressed) p.mouseHeld = false;
    Move(p);
    Drag(p);
    if (p.data.scrollDelta != Vec2(0, 0))
        ExecuteUp<IScrollHandler>(p.data.pointerCurrentRaycast.object.Get(), p.data, &IScrollHandler::OnScroll);
}

void EventSystem::Press(Pointer& p, bool pressed, bool released, bool isTouch) {
    PointerEventData& e = p.data;
    SceneObject* current = e.pointerCurrentRaycast.object.Get();
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = {0, 0};
        e.dragging = false;
        // Reset on each press before OnInitializePotentialDrag runs below, so a handler that wants
        // no threshold has to switch it off there each time.
        e.useDragThreshold = true;
        e.used = false;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // Enter has to come before down, and Move runs only after Press.
        if (e.pointerEnter.Get() != current) EnterLeave(e, current);
        SceneObject* pressedObj = ExecuteUp<IPointerDownHandler>(current, e, &IPointerDownHandler::OnPointerDown);
        // Without a down handler the nearest click handler becomes the pressed object, so an
        // object that handles only clicks can still be clicked.
        if (!pressedObj) pressedObj = HandlerOf<IPointerClickHandler>(current);
        const double now = world_ ? world_->time().unscaledTime : 0;
        // Times run from press to press and ignore time scale. Presses on one object at 1.0, 1.2
        // and 1.6 s count 1, 2 and 1, since the last gap of 0.4 s is too long.
        if (pressedObj && pressedObj == e.lastPress.Get() && now - e.clickTime < kDoubleClickTime) ++e.clickCount;
        else e.clickCount = 1;
        e.clickTime = now;
        e.pointerPress = pressedObj;
        e.rawPointerPress = current;
        e.lastPress = pressedObj;
        // Looked up separately from the pressed object, so a press on a child can drag an
        // ancestor.
        e.pointerDrag = HandlerOf<IDragHandler>(current);
        if (SceneObject* d = e.pointerDrag.Get())
            Execute<IInitializePotentialDragHandler>(d, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        Execute<IPointerUpHandler>(e.pointerPress.Get(), e, &IPointerUpHandler::OnPointerUp);
        SceneObject* clickHandler = HandlerOf<IPointerClickHandler>(current);
        SceneObject* pressedObj = e.pointerPress.Get();
        // A click needs the release to resolve to the object that took the press. Otherwise a
        // running drag is offered as a drop, so one release never sends both.
        if (pressedObj && pressedObj == clickHandler && e.eligibleForClick)
            Execute<IPointerClickHandler>(pressedObj, e, &IPointerClickHandler::OnPointerClick);
        else if (e.pointerDrag && e.dragging)
            ExecuteUp<IDropHandler>(current, e, &IDropHandler::OnDrop);
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
        // End drag follows the drop, and dragging and pointerDrag are cleared only after it, so
        // both handlers can still see what was dragged.
        if (SceneObject* d = e.pointerDrag.Get(); d && e.dragging)
            Execute<IEndDragHandler>(d, e, &IEndDragHandler::OnEndDrag);
        e.dragging = false;
        e.pointerDrag = nullptr;
        if (isTouch) EnterLeave(e, nullptr); // a lifted finger is over nothing
    }
}

void EventSystem::Move(Pointer& p) { EnterLeave(p.data, p.data.pointerCurrentRaycast.object.Get()); }

void EventSystem::Drag(Pointer& p) {
    PointerEventData& e = p.data;
    SceneObject* d = e.pointerDrag.Get();
    // A pointer that stays still sends no drag events, even in the middle of a drag.
    if (!d || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        const Vec2 moved = e.position - e.pressPosition;
        // Compares squared lengths to avoid a root. With a threshold of 10, a move of (6, 8) gives
        // 36 + 64 = 100 and just starts the drag.
        if (!e.useDragThreshold || glm::dot(moved, moved) >= dragThreshold * dragThreshold) {
            Execute<IBeginDragHandler>(d, e, &IBeginDragHandler::OnBeginDrag);
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    // A drag taken over by another object (a scroll view under a button) cancels the press.
    if (SceneObject* pressed = e.pointerPress.Get(); pressed && pressed != d) {
        // The pressed object still hears up, so it can drop its pressed state. With pointerPress
        // cleared, the later release cannot click it.
        Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Read again because the handlers above may have changed or cleared pointerDrag.
    if ((d = e.pointerDrag.Get())) Execute<IDragHandler>(d, e, &IDragHandler::OnDrag);
}

// Moves the hover from the object last entered to target, where null means over nothing. With B
// and D under A, and C under B, going from C to D sends leave to C and then B, leaves A alone, and
// sends enter to D.
void EventSystem::EnterLeave(PointerEventData& e, SceneObject* target) {
    SceneObject* entered = e.pointerEnter.Get();
    if (!target || !entered) {
        // Leave everything hovered (deepest first).
        auto hovered = std::move(e.hovered);
        e.hovered.clear();
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            if (SceneObject* o = it->Get()) Execute<IPointerLeaveHandler>(o, e, &IPointerLeaveHandler::OnPointerLeave);
        e.pointerEnter = nullptr;
        if (!target) return;
        // Nothing is hovered any more, so no common ancestor is sought and the whole chain up to
        // the root enters.
        entered = nullptr;
    }
    if (entered == target) return;
    // The nearest object above both stays hovered; below it the old chain leaves and the new
    // chain enters.
    SceneObject* common = nullptr;
    if (entered)
        for (SceneObject* a = entered; a && !common; a = Up(a))
            for (SceneObject* b = target; b; b = Up(b))
                if (a == b) {
                    common = a;
                    break;
                }
    if (entered) {
        for (SceneObject* o = entered; o && o != common; o = Up(o)) {
            Execute<IPointerLeaveHandler>(o, e, &IPointerLeaveHandler::OnPointerLeave);
            // Also removes references whose object is gone, which no walk up the parents would
            // reach.
            std::erase_if(e.hovered, [o](const Ref<SceneObject>& r) { return r.Get() == o || !r; });
        }
    }
    // Set before the enter events, so handlers already see the new target.
    e.pointerEnter = target;
    // The chain is collected before any handler runs, so reparenting in a handler does not change
    // who is told.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = target; o && o != common; o = Up(o)) chain.push_back(o);
    // Outermost first, so a parent hears of the pointer before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* o = *it;
        if (!Contains(e.hovered, o)) e.hovered.push_back(o);
        Execute<IPointerEnterHandler>(o, e, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace ps
