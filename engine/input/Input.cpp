/*
 * Turns key, mouse, touch and gamepad reports into a per-frame snapshot that game code polls. Feed
 * calls append records to a queue; BeginFrame ages the previous frame's edges, applies the queue
 * to the one shared State, then moves the smoothed keyboard axes. A fed change is therefore not
 * visible to queries before the next BeginFrame. A second press or release of the same key, button
 * or finger waits a further frame, so a quick tap still shows both edges. The mouse can also act
 * as finger 0, and an observer can watch the outermost feed calls.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"

namespace ps {

const char* ToString(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

namespace {

// One button's state: `held` lasts until the next change, while `down` and `up` last until
// BeginFrame calls Age.
struct Edge {
    bool held = false, down = false, up = false;
    // Returns true when the state changed.
    bool Set(bool pressed) {
        // A repeated report, such as keyboard auto-repeat, makes no second `down` edge.
        if (pressed == held) return false;
        held = pressed;
        (pressed ? down : up) = true;
        return true;
    }
    void Age() { down = up = false; }
};

// `is_transparent` here and in NameEq lets keyIndex be searched by string_view, without building a
// std::string for each query.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct NameEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// The queue keeps the records of the feed calls themselves; a queued key's index is its slot, and a
// queued touch's flag says it comes from the mouse.
using Event = Input::FeedRecord;
using Kind = Input::FeedRecord::Kind;

constexpr int kMouseButtons = 3;
constexpr float kAxisSensitivity = 3; // units per second towards a held direction
constexpr float kAxisGravity = 3;     // units per second back to rest
constexpr float kMouseAxisScale = 0.1f;

struct State {
    // Name to place in `keys`. Entries are never removed, not even by Reset, so a slot carried by
    // a queued record stays valid.
    std::unordered_map<std::string, int, NameHash, NameEq> keyIndex;
    std::vector<Edge> keys;
    // Names already reported as unknown. Axis and gamepad names carry a prefix, so the same word
    // used as a key and as an axis gets an error for each.
    std::unordered_set<std::string, NameHash, NameEq> warned;

    bool mousePresent = false;
    Vec2 mousePos{0, 0}, mouseDelta{0, 0}, wheel{0, 0};
    Edge mouse[kMouseButtons];
    // Changes at the feed call, so it can run ahead of mouse[0].held, which waits for BeginFrame.
    bool feedLeftHeld = false; // as fed so far (for mouse-as-touch moves)

    std::vector<Touch> touches;
    bool touchSupported = false;
    bool touchEnabled = true;
    bool mouseAsTouch = false;

    // The keyboard's part of Horizontal and Vertical; GetAxis mixes in the gamepad's part
    // unsmoothed.
    float smoothH = 0, smoothV = 0;

    bool padConnected = false;
    std::string padName;
    Edge pad[int(GamepadButton::Count)];
    float padAxes[int(GamepadAxis::Count)] = {};
    float deadZone = 0.2f;

    std::vector<Event> queue;
    // Scratch of BeginFrame, kept so a frame allocates nothing once the buffers have grown.
    std::vector<Event> pending;
    // Identities already changed in this frame, and those with a record put off to the next one.
    std::vector<int64_t> changed, deferred;

    State() { AddKnownKeys(); }

    // Finds the key or adds it. The result is an index, not a pointer, because adding a key can
    // move the whole vector.
    int Slot(std::string_view name) {
        auto it = keyIndex.find(name);
        if (it != keyIndex.end()) return it->second;
        int slot = int(keys.size());
        keyIndex.emplace(std::string(name), slot);
        keys.emplace_back();
        return slot;
    }
    // Registers the usual names up front, so asking about a key that has not been pressed yet is
    // not reported as a typo.
    void AddKnownKeys() {
        for (char c = 'a'; c <= 'z'; ++c) Slot(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) {
            Slot(std::string(1, c));
            Slot(std::string("[") + c + "]"); // keypad
        }
        for (int i = 1; i <= 15; ++i) Slot(std::string("f").append(std::to_string(i)));
        for (const char* k : {"space", "return", "enter", "escape", "tab", "backspace", "delete", "insert", "home",
                              "end", "page up", "page down", "up", "down", "left", "right", "left shift",
                              "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "left cmd",
                              "right cmd", "caps lock", "-", "=", "[", "]", ";", "'", ",", ".", "/", "\\", "`",
                              "[+]", "[-]", "[*]", "[/]", "[.]"})
            Slot(k);
    }
    // A key asked about by name: unknown names are a typo worth one error each.
    const Edge* Query(std::string_view name) {
        // The returned pointer is good only until Slot next adds a key, so callers read it at once
        // and do not keep it.
        auto it = keyIndex.find(name);
        if (it != keyIndex.end()) return &keys[size_t(it->second)];
        if (warned.insert(std::string(name)).second) Log::Error("Input: unknown key name '" + std::string(name) + "'");
        return nullptr;
    }
    bool Held(std::string_view name) {
        const Edge* e = Query(name);
        return e && e->held;
    }
    Touch* FindTouch(int id) {
        for (Touch& t : touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};

// Built on first use, so the key table is filled before any feed or query can reach it.
State& S() {
    static State s;
    return s;
}

// Identity of the thing an event changes, for spreading repeated changes over frames; 0 for
// events that can all apply at once.
int64_t Identity(const Event& e) {
    // The group fills the high 32 bits and the index the low 32: key slot 5 becomes 0x100000005.
    // Groups start at 1, which keeps slot 0 apart from the 0 that means no identity. The uint32_t
    // cast stops a negative index from spilling into the group bits.
    auto make = [](int group, int index) { return (int64_t(group) << 32) | uint32_t(index); };
    switch (e.kind) {
    case Kind::Key: return make(1, e.index);
    case Kind::MouseButton: return make(2, e.index);
    case Kind::Touch: return make(3, e.index);
    case Kind::PadButton: return make(4, e.index);
    default: return 0;
    }
}

// Picks the records that may apply only once per frame to the same thing. It goes by kind, not by
// whether the state would really differ. Touch moves are left out, so several can add up within a
// frame.
bool ChangesState(const Event& e) {
    switch (e.kind) {
    case Kind::Key:
    case Kind::MouseButton:
    case Kind::PadButton: return true;
    case Kind::Touch: return e.phase != TouchPhase::Moved;
    default: return false;
    }
}

void SetPadButton(State& s, GamepadButton b, bool down) { s.pad[int(b)].Set(down); }

void Apply(State& s, const Event& e, float dt) {
    switch (e.kind) {
    case Kind::Key: s.keys[size_t(e.index)].Set(e.flag); break;
    case Kind::MouseMove:
        // Measured from the last applied position, so moves in one frame add up: x going 10, 12,
        // 15 gives 2 + 3 = 5.
        s.mouseDelta += e.pos - s.mousePos;
        s.mousePos = e.pos;
        s.mousePresent = true;
        break;
    case Kind::MouseMotion:
        // The delta comes with the record instead of from the positions, so motion counts even
        // while the position stands still.
        s.mouseDelta += e.delta;
        s.mousePos = e.pos;
        s.mousePresent = true;
        break;
    case Kind::MouseButton:
        s.mouseDelta += e.pos - s.mousePos;
        s.mousePos = e.pos;
        s.mousePresent = true;
        s.mouse[e.index].Set(e.flag);
        break;
    case Kind::Wheel:
        s.wheel += e.delta;
        s.mousePresent = true;
        break;
    case Kind::MousePresent: s.mousePresent = e.flag; break;
    case Kind::Touch: {
        Touch* t = s.FindTouch(e.index);
        if (e.phase == TouchPhase::Began) {
            // Landing with an id still in the list reuses its entry; the reset below drops the old
            // delta and phase.
            if (!t) {
                s.touches.emplace_back();
                t = &s.touches.back();
            }
            *t = Touch{};
            t->fingerId = e.index;
            // rawPosition is written only here, so it keeps the landing point while `position`
            // follows the finger.
            t->position = t->rawPosition = e.pos;
            t->phase = TouchPhase::Began;
            t->fromMouse = e.flag;
            break;
        }
        if (!t) break; // a finger we never saw land
        // Landing at x 10 and moving to 14 in one frame reports Began at 14 with delta 0; a move
        // to 20 in the next frame then gives delta 6.
        if (t->phase == TouchPhase::Began && e.phase == TouchPhase::Moved) {
            t->position = e.pos; // the landing frame reports where the finger is, with no delta
            break;
        }
        // Must come before `position` is overwritten. Ended and Canceled records pass here too, so
        // the last stretch of travel is in the final frame's delta.
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
        t->deltaTime = dt;
        t->phase = e.phase;
        break;
    }
    case Kind::PadConnect:
        s.padConnected = e.flag;
        s.padName = e.flag ? e.name : std::string();
        if (!e.flag) {
            // Going through Set gives each held button an `up` edge, so code waiting for a release
            // sees one when the pad is unplugged.
            for (Edge& b : s.pad) b.Set(false);
            std::fill(std::begin(s.padAxes), std::end(s.padAxes), 0.0f);
        }
        break;
    case Kind::PadButton: s.pad[e.index].Set(e.flag); break;
    case Kind::PadAxis: {
        const bool trigger = e.index == int(GamepadAxis::LeftTrigger) || e.index == int(GamepadAxis::RightTrigger);
        float v = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
        s.padAxes[e.index] = v;
        // Triggers also read as buttons, pressed past half-way.
        if (e.index == int(GamepadAxis::LeftTrigger)) SetPadButton(s, GamepadButton::LeftTrigger, v > 0.5f);
        if (e.index == int(GamepadAxis::RightTrigger)) SetPadButton(s, GamepadButton::RightTrigger, v > 0.5f);
        break;
    }
    case Kind::ReleaseAll: break; // never queued: it feeds the releases themselves
    }
}

// Moves a keyboard axis towards its raw value at a limited rate. With dt 0.1 the step is 0.3: a
// press from rest gives 0.3, then 0.6; reversing from 0.6 restarts at 0 and gives -0.3 in that
// same frame.
float Smooth(float current, float raw, float dt) {
    if (raw != 0) {
        if (current != 0 && (raw > 0) != (current > 0)) current = 0; // reversing snaps through zero
        return MoveTowards(current, raw, kAxisSensitivity * dt);
    }
    return MoveTowards(current, 0, kAxisGravity * dt);
}

// Two keys for the same direction count once, and opposite directions cancel to 0. The State is
// not const because Query records unknown names in it.
float KeyAxis(State& s, const char* plus1, const char* plus2, const char* minus1, const char* minus2) {
    float v = 0;
    if (s.Held(plus1) || s.Held(plus2)) v += 1;
    if (s.Held(minus1) || s.Held(minus2)) v -= 1;
    return v;
}

// The dead zone is round: it tests the length of the vector, not each axis. Past it the value is
// not rescaled, so with a zone of 0.2 a tilt of 0.3 reads 0.3. Longer vectors are cut to length 1:
// (1, 1) becomes about (0.71, 0.71).
Vec2 Stick(const State& s, GamepadAxis x, GamepadAxis y) {
    Vec2 v{s.padAxes[int(x)], s.padAxes[int(y)]};
    float len = glm::length(v);
    if (len < s.deadZone || len == 0) return {0, 0};
    return len > 1 ? v / len : v;
}

// Opposite directions cancel. A diagonal gives (1, 1), not limited to length 1 as Stick's result
// is.
Vec2 Dpad(const State& s) {
    auto h = [&](GamepadButton b) { return s.pad[int(b)].held ? 1.0f : 0.0f; };
    return {h(GamepadButton::DpadRight) - h(GamepadButton::DpadLeft), h(GamepadButton::DpadUp) - h(GamepadButton::DpadDown)};
}

// The gamepad's part of Horizontal (axis 0) or Vertical (axis 1).
float PadAxis(const State& s, int axis) {
    if (!s.padConnected) return 0;
    Vec2 stick = Stick(s, GamepadAxis::LeftX, GamepadAxis::LeftY);
    Vec2 dpad = Dpad(s);
    float a = stick[axis], b = dpad[axis];
    // The stick wins a tie, so a full tilt one way beats the d-pad pressed the other way.
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// Compares distance from zero but keeps the sign: Larger(0.3, -1) is -1. The first argument wins a
// tie; the axis queries pass the keyboard there.
float Larger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

void Queue(Event e) { S().queue.push_back(std::move(e)); }

std::function<void(const Input::FeedRecord&)>& FeedObserver() {
    static std::function<void(const Input::FeedRecord&)> f;
    return f;
}
int g_feedDepth = 0;

// Tells the observer about a shell's feed call; calls the feed makes itself are not told.
struct FeedScope {
    explicit FeedScope(const Input::FeedRecord& r) {
        // The depth goes up before the observer runs, so feed calls made by the observer itself
        // are not reported back to it. The record is read only here, which lets callers move it
        // into the queue afterwards.
        if (g_feedDepth++ == 0 && FeedObserver()) FeedObserver()(r);
    }
    ~FeedScope() { --g_feedDepth; }
};

} // namespace

void Input::SetFeedObserver(std::function<void(const FeedRecord&)> observer) { FeedObserver() = std::move(observer); }

// ---------------------------------------------------------------- queries

bool Input::GetKey(std::string_view name) {
    const Edge* e = S().Query(name);
    return e && e->held;
}
bool Input::GetKeyDown(std::string_view name) {
    const Edge* e = S().Query(name);
    return e && e->down;
}
bool Input::GetKeyUp(std::string_view name) {
    const Edge* e = S().Query(name);
    return e && e->up;
}
// Counts keyboard keys and mouse buttons; touches and gamepad buttons do not make it true.
bool Input::anyKey() {
    State& s = S();
    for (const Edge& k : s.keys)
        if (k.held) return true;
    for (const Edge& m : s.mouse)
        if (m.held) return true;
    return false;
}
bool Input::anyKeyDown() {
    State& s = S();
    for (const Edge& k : s.keys)
        if (k.down) return true;
    for (const Edge& m : s.mouse)
        if (m.down) return true;
    return false;
}

bool Input::mousePresent() { return S().mousePresent; }
Vec2 Input::mousePosition() { return S().mousePos; }
Vec2 Input::mouseDelta() { return S().mouseDelta; }
Vec2 Input::mouseScrollDelta() { return S().wheel; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].held; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].down; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].up; }

int Input::touchCount() { return int(S().touches.size()); }
// The reference points into the live list, which BeginFrame edits, so copy the Touch to keep it
// across frames. A bad index logs an error and gives a static default Touch, so the reference is
// still valid to read.
const Touch& Input::GetTouch(int index) {
    State& s = S();
    if (index >= 0 && index < int(s.touches.size())) return s.touches[size_t(index)];
    static const Touch none{};
    Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range, touchCount=" +
               std::to_string(s.touches.size()));
    return none;
}
bool Input::touchSupported() { return S().touchSupported; }
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }
bool Input::touchEnabled() { return S().touchEnabled; }
void Input::SetTouchEnabled(bool enabled) { S().touchEnabled = enabled; }
bool Input::mouseAsTouch() { return S().mouseAsTouch; }
void Input::SetMouseAsTouch(bool on) { S().mouseAsTouch = on; }

// Only the two direction axes are smoothed; other names, unknown ones included, go on to
// GetAxisRaw.
float Input::GetAxis(std::string_view name) {
    State& s = S();
    if (name == "Horizontal") return Larger(s.smoothH, PadAxis(s, 0));
    if (name == "Vertical") return Larger(s.smoothV, PadAxis(s, 1));
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) {
    State& s = S();
    if (name == "Horizontal") return Larger(KeyAxis(s, "d", "right", "a", "left"), PadAxis(s, 0));
    if (name == "Vertical") return Larger(KeyAxis(s, "w", "up", "s", "down"), PadAxis(s, 1));
    if (name == "Mouse X") return s.mouseDelta.x * kMouseAxisScale;
    // Negated, so a falling y reads as positive: a delta of -10 gives 1.
    if (name == "Mouse Y") return -s.mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return s.wheel.y * kMouseAxisScale;
    if (s.warned.insert("axis:" + std::string(name)).second)
        Log::Error("Input: unknown axis '" + std::string(name) + "'");
    return 0;
}

bool Input::gamepadConnected() { return S().padConnected; }
const std::string& Input::gamepadName() { return S().padName; }
bool Input::GetGamepadButton(GamepadButton b) { return b < GamepadButton::Count && S().pad[int(b)].held; }
bool Input::GetGamepadButtonDown(GamepadButton b) { return b < GamepadButton::Count && S().pad[int(b)].down; }
bool Input::GetGamepadButtonUp(GamepadButton b) { return b < GamepadButton::Count && S().pad[int(b)].up; }

namespace {
bool PadByName(std::string_view name, GamepadButton& b) {
    if (ParseGamepadButton(name, b)) return true;
    if (S().warned.insert("pad:" + std::string(name)).second)
        Log::Error("Input: unknown gamepad button '" + std::string(name) + "'");
    return false;
}
} // namespace

bool Input::GetGamepadButton(std::string_view name) {
    GamepadButton b;
    // `b` has no value until PadByName succeeds; the && keeps it from being read after a failure.
    return PadByName(name, b) && GetGamepadButton(b);
}
bool Input::GetGamepadButtonDown(std::string_view name) {
    GamepadButton b;
    return PadByName(name, b) && GetGamepadButtonDown(b);
}
bool Input::GetGamepadButtonUp(std::string_view name) {
    GamepadButton b;
    return PadByName(name, b) && GetGamepadButtonUp(b);
}
Vec2 Input::leftStick() { return Stick(S(), GamepadAxis::LeftX, GamepadAxis::LeftY); }
Vec2 Input::rightStick() { return Stick(S(), GamepadAxis::RightX, GamepadAxis::RightY); }
float Input::leftTrigger() { return S().padAxes[int(GamepadAxis::LeftTrigger)]; }
float Input::rightTrigger() { return S().padAxes[int(GamepadAxis::RightTrigger)]; }
// Takes the whole stick vector once it leaves the dead zone, and the d-pad only while the stick
// rests. PadAxis differs: it chooses for each axis.
Vec2 Input::gamepadDirection() {
    Vec2 stick = leftStick();
    return stick != Vec2(0, 0) ? stick : Dpad(S());
}
// The cap below 1 lets a full tilt always get past the dead zone.
void Input::SetStickDeadZone(float deadZone) { S().deadZone = std::clamp(deadZone, 0.0f, 0.99f); }

// ---------------------------------------------------------------- feeding

void Input::FeedKey(std::string_view name, bool down) {
    Event e{Kind::Key, std::string(name), 0, down};
    // The observer sees the name with index 0; the slot is filled in afterwards, so a record it
    // keeps does not depend on this run's key order.
    FeedScope scope_(e);
    e.index = S().Slot(name); // a name the platform reports is a valid name from now on
    Queue(std::move(e));
}

void Input::FeedMouseMove(const Vec2& position) {
    Event e{Kind::MouseMove, {}, 0, false, position};
    FeedScope scope_(e);
    Queue(std::move(e));
    // Follows the button as fed, since mouse[0] may lag behind the queue. This record's flag is
    // false, but Apply reads a touch's flag only when the finger lands.
    if (S().mouseAsTouch && S().feedLeftHeld) FeedTouch(0, TouchPhase::Moved, position);
}

void Input::FeedMouseMotion(const Vec2& position, const Vec2& delta) {
    Event e{Kind::MouseMotion, {}, 0, false, position, delta};
    FeedScope scope_(e);
    Queue(std::move(e));
    if (S().mouseAsTouch && S().feedLeftHeld) FeedTouch(0, TouchPhase::Moved, position);
}

void Input::FeedMouseButton(int button, bool down, const Vec2& position) {
    Event e{Kind::MouseButton, {}, button, down, position};
    FeedScope scope_(e);
    // The observer has already been told, even though the record is dropped here. The check is
    // needed because Apply indexes State::mouse without one.
    if (button < 0 || button >= kMouseButtons) return;
    Queue(std::move(e));
    State& s = S();
    // Only a real change of the left button lands or lifts finger 0, so a repeated press does not
    // restart the touch.
    if (button == 0 && down != s.feedLeftHeld) {
        s.feedLeftHeld = down;
        // From the mouse: flag set.
        if (s.mouseAsTouch) Queue({Kind::Touch, {}, 0, true, position, {0, 0}, 0, down ? TouchPhase::Began : TouchPhase::Ended});
    }
}

void Input::FeedMouseWheel(const Vec2& delta) {
    Event e{Kind::Wheel, {}, 0, false, {0, 0}, delta};
    FeedScope scope_(e);
    Queue(std::move(e));
}

void Input::FeedMousePresent(bool present) {
    Event e{Kind::MousePresent, {}, 0, present};
    FeedScope scope_(e);
    Queue(std::move(e));
}

void Input::FeedTouch(int fingerId, TouchPhase phase, const Vec2& position) {
    Event e{Kind::Touch, {}, fingerId, false, position, {0, 0}, 0, phase};
    FeedScope scope_(e);
    // Stationary is not fed: BeginFrame derives it for a finger with no new record.
    if (phase == TouchPhase::Stationary) return;
    Queue(std::move(e));
}

void Input::FeedGamepadConnected(bool connected, std::string name) {
    Event e{Kind::PadConnect, std::move(name), 0, connected};
    FeedScope scope_(e);
    Queue(std::move(e));
}

void Input::FeedGamepadButton(GamepadButton button, bool down) {
    Event e{Kind::PadButton, {}, int(button), down};
    FeedScope scope_(e);
    if (button >= GamepadButton::Count) return;
    Queue(std::move(e));
}

void Input::FeedGamepadAxis(GamepadAxis axis, float value) {
    Event e{Kind::PadAxis, {}, int(axis), false, {0, 0}, {0, 0}, value};
    FeedScope scope_(e);
    if (axis >= GamepadAxis::Count) return;
    Queue(std::move(e));
}

// Lets go of what the current snapshot shows as held, for example when focus is lost. The releases
// are queued like any others, so their `up` edges and Canceled phases appear at a later
// BeginFrame, not at once. The observer is told of one ReleaseAll, not of each release.
void Input::ReleaseAll() {
    FeedScope scope_({Kind::ReleaseAll, {}, 0, false});
    State& s = S();
    // The names fed here are already in keyIndex, so FeedKey adds nothing and the loop's iterators
    // stay valid.
    for (auto& [name, slot] : s.keyIndex)
        if (s.keys[size_t(slot)].held) FeedKey(name, false);
    for (int b = 0; b < kMouseButtons; ++b)
        if (s.mouse[b].held) FeedMouseButton(b, false, s.mousePos);
    for (const Touch& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            FeedTouch(t.fingerId, TouchPhase::Canceled, t.position);
    for (int b = 0; b < int(GamepadButton::Count); ++b)
        if (s.pad[b].held) FeedGamepadButton(GamepadButton(b), false);
    s.feedLeftHeld = false;
}

// ---------------------------------------------------------------- frame

void Input::BeginFrame(float dt) {
    // The order matters: old edges and deltas must be cleared before new records apply, or they
    // would be wiped unseen.
    State& s = S();
    // Last frame's edges end here.
    for (Edge& k : s.keys) k.Age();
    for (Edge& m : s.mouse) m.Age();
    for (Edge& p : s.pad) p.Age();
    s.mouseDelta = {0, 0};
    s.wheel = {0, 0};
    // A lifted finger stays in the list for one frame so that its last phase can be read, and goes
    // before its id can land again.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        // Grows while the finger rests; the next applied move or lift sets it to that frame's dt.
        t.deltaTime += dt;
    }

    // This frame's events. A second change of the same key, button or finger waits for the next
    // frame (with everything after it for that thing), so each edge is seen once.
    std::vector<Event>& pending = s.pending;
    // Records put off below go into s.queue while the loop walks `pending`, so the two must be
    // separate vectors. They also end up ahead of whatever is fed later, which keeps the order.
    pending.swap(s.queue);
    s.queue.clear();
    std::vector<int64_t>& changed = s.changed;
    std::vector<int64_t>& deferred = s.deferred;
    changed.clear();
    deferred.clear();
    auto has = [](const std::vector<int64_t>& v, int64_t id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    for (Event& e : pending) {
        const int64_t id = Identity(e);
        // Once one record of a thing waits, its later ones must wait too. Down, up, down fed in
        // one frame applies the first down now, the up in the next frame and the last down in the
        // one after.
        if (id && has(deferred, id)) {
            s.queue.push_back(std::move(e));
            continue;
        }
        const bool change = ChangesState(e);
        if (id && change && has(changed, id)) {
            deferred.push_back(id);
            s.queue.push_back(std::move(e));
            continue;
        }
        Apply(s, e, dt);
        if (id && change) changed.push_back(id);
    }
    pending.clear();

    // Runs after the records, so a key pressed this frame already moves its axis.
    s.smoothH = Smooth(s.smoothH, KeyAxis(s, "d", "right", "a", "left"), dt);
    s.smoothV = Smooth(s.smoothV, KeyAxis(s, "w", "up", "s", "down"), dt);
}

// Returns to the starting state without `up` edges, unlike ReleaseAll, and drops queued records.
// Key slots, the names already warned about and the feed observer are kept.
void Input::Reset() {
    State& s = S();
    for (Edge& k : s.keys) k = Edge{};
    for (Edge& m : s.mouse) m = Edge{};
    for (Edge& p : s.pad) p = Edge{};
    s.queue.clear();
    s.touches.clear();
    s.mousePresent = false;
    s.mousePos = s.mouseDelta = s.wheel = {0, 0};
    s.feedLeftHeld = false;
    s.touchSupported = false;
    s.touchEnabled = true;
    s.mouseAsTouch = false;
    s.smoothH = s.smoothV = 0;
    s.padConnected = false;
    s.padName.clear();
    std::fill(std::begin(s.padAxes), std::end(s.padAxes), 0.0f);
    s.deadZone = 0.2f;
}

} // namespace ps
