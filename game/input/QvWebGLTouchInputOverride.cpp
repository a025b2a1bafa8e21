/*
 * Turns touch messages from the web page into an input source for the event system. A message is
 * split, parsed and applied to a table of fingers keyed by identifier; the event system polls that
 * table through touchCount and GetTouch, and Tick drops lifted fingers. One live instance is held
 * in _instance: OnCreate claims it, OnActivate installs it as the source, and OnDeactivate or
 * OnDestroy takes it out again. Off the web platform messages are ignored and the input queries go
 * to the InputSource base.
 */
#include "game/input/QvWebGLTouchInputOverride.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/EventSystem.h"
#include "game/input/WebTouchMessages.h"

namespace ps::game {

// The bridge handlers look this up at call time, so it must be null whenever no instance is live.
QvWebGLTouchInputOverride* QvWebGLTouchInputOverride::_instance = nullptr;

namespace {

#ifdef PS_WEBGL_PLATFORM
constexpr bool kBuildIsWebGL = true;
#else
constexpr bool kBuildIsWebGL = false;
#endif

// Empty means the build's own flag decides; a value here overrides it in BuildIsWebGL.
std::optional<bool>& ForcedPlatform() {
    static std::optional<bool> forced;
    return forced;
}

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kTicksToUnixEpoch = 621355968000000000LL;

int64_t NowTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 ns, so one second past 1970 adds 1,000,000,000 / 100 = 10,000,000 ticks to
    // the offset.
    return kTicksToUnixEpoch + since / 100;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

std::string Pos(const Vec2& v) {
    char buf[64];
    // Two huge coordinates can need more than 64 characters; snprintf then cuts the text short
    // instead of overrunning buf.
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", double(v.x), double(v.y));
    return buf;
}

// The reasons name the field and its text, so a page sending something else shows what it sent.
bool ParseInt(std::string_view text, const char* what, int64_t& out, std::string& reason) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus, so "+12" needs its sign removed to parse as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The parse must end exactly at the end of the text, or "12a" would pass as 12.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        reason = std::string(what) + " '" + std::string(text) + "' is not a decimal integer" +
                 (ec == std::errc::result_out_of_range ? " in range" : "");
        return false;
    }
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, const char* what, float& out, std::string& reason) {
    // strtof needs a terminating zero, which a view cut out of the message does not have at its
    // end, hence the copy.
    const std::string s(Trim(text));
    // strtof skips leading blanks itself and would take "0x1p3" or "inf"; only plain decimals pass.
    bool plain = !s.empty();
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) plain = false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const float v = plain ? std::strtof(s.c_str(), &end) : 0.f;
    // Text such as "1-2" passes the character test, but strtof stops at the second sign and end
    // falls short. ERANGE catches values too large for a float, such as 1e50.
    if (!plain || end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) {
        reason = std::string(what) + " '" + s + "' is not a finite number";
        return false;
    }
    out = v;
    return true;
}

// ProcessTouch passes int(kind) as the index, so the names must stay in the order of the Kind
// values, and the index must be 0 to 3.
const char* KindName(int kind) {
    static const char* kNames[] = {"start", "move", "end", "cancel"};
    return kNames[kind];
}

} // namespace

// Copies over what the UI's Touch is given; the radius, angle and maximum pressure values stay
// behind in the record.
Touch TouchRecord::ToTouch() const {
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.rawPosition = rawPosition;
    t.deltaPosition = deltaPosition;
    t.deltaTime = deltaTime;
    t.phase = phase;
    t.tapCount = tapCount;
    t.pressure = pressure;
    return t;
}

bool QvWebGLTouchInputOverride::BuildIsWebGL() { return ForcedPlatform().value_or(kBuildIsWebGL); }
// An instance reads the platform once, in OnCreate, so a change made here reaches only instances
// created afterwards.
void QvWebGLTouchInputOverride::ForcePlatformForTests(std::optional<bool> webGL) { ForcedPlatform() = webGL; }

QvWebGLTouchInputOverride::~QvWebGLTouchInputOverride() {
    // The test keeps a rejected duplicate from clearing the pointer to the instance that is in
    // use.
    if (_instance == this) _instance = nullptr;
}

void QvWebGLTouchInputOverride::OnCreate() {
    _isWebGLPlatform = BuildIsWebGL();
    // A second instance asks for its own destruction and returns before live_ is set; the
    // activation, deactivation and destroy steps test that flag before they touch the event
    // system.
    if (_instance && _instance != this) {
        world().Destroy(this);
        return;
    }
    _instance = this;
    live_ = true;
    _inputModule = world().GetSystem<EventSystem>();
    // The native build never replaces the event system's input, so a world without one (a headless
    // run) is no fault there.
    if (!_inputModule) {
        if (_isWebGLPlatform) Log::Error("No event system in this world: the page's touches cannot reach the UI");
    } else {
        Log::Info("WebGL touch input component initialized");
    }
}

void QvWebGLTouchInputOverride::OnActivate() {
    if (!live_) return;
    if (!_isWebGLPlatform) {
        Log::Info("Not in WebGL platform, using default input system");
        return;
    }
    // The counters restart at each activation, so the totals logged by OnDeactivate cover one
    // active period.
    _touchStartCount = _touchMoveCount = _touchEndCount = _touchCancelCount = 0;
    // The bridge handlers are registered once per instance; switching it off and on again does not
    // repeat that.
    if (!_isInitialized) {
        _isInitialized = true;
        ListenOnBridge();
        Log::Info("WebGL touch system initialized");
    }
    if (!_inputModule) return;
    // The event system runs whenever the world does; installing the source is enough, and the
    // fingers of the previous source that no longer appear are let go at its next pass.
    _inputModule->SetInputSource(this);
}

void QvWebGLTouchInputOverride::OnDeactivate() {
    if (!live_ || !_isWebGLPlatform) return;
    Uninstall();
    Log::Info("Touch events: Start=" + std::to_string(_touchStartCount) + ", Move=" + std::to_string(_touchMoveCount) +
              ", End=" + std::to_string(_touchEndCount) + ", Cancel=" + std::to_string(_touchCancelCount));
    // Fingers still down are dropped without an Ended phase. A later move or end for one of them
    // is logged as unknown until it starts again.
    _touches.clear();
}

void QvWebGLTouchInputOverride::OnDestroy() {
    // The event system must never keep a source that is gone.
    if (live_) Uninstall();
    live_ = false;
    if (_instance == this) _instance = nullptr;
}

// The cast gives the address of the InputSource part of this object, which is what the event
// system holds and may differ from the address of the whole object.
bool QvWebGLTouchInputOverride::installed() const {
    return _inputModule && &_inputModule->inputSource() == static_cast<const InputSource*>(this);
}

// Resets the source only while it is this one, so a source installed by someone else in the
// meantime stays in place.
void QvWebGLTouchInputOverride::Uninstall() {
    if (installed()) _inputModule->SetInputSource(nullptr);
}

// The host's message receiver hands these on when it is in the scene; a scene started on its own
// (a test, a level opened directly) has none, so the override listens for the names nobody takes.
// The handlers reach whichever instance is live, so they may outlive this one.
void QvWebGLTouchInputOverride::ListenOnBridge() {
    HostBridge& bridge = HostBridge::Current();
    for (const auto& id : WebTouchMessages::kAll) {
        if (bridge.Handles(id.name)) continue;
        bridge.On(std::string(id.name), [name = id.name](const std::string& text) {
            // With no live instance the message is dropped.
            if (QvWebGLTouchInputOverride* live = _instance) live->Receive(name, MsgArg(text));
        });
    }
}

void QvWebGLTouchInputOverride::Tick() {
    if (!_isWebGLPlatform) return;
    // The event system read this frame's table at the frame's start; lifted fingers go now.
    std::erase_if(_touches, [](const TouchData& d) {
        return d.touch.phase == TouchPhase::Ended || d.touch.phase == TouchPhase::Canceled;
    });
    // A finger whose stored phase is still Began is reported by GetTouch as Stationary from now
    // on, so holding still does not look like a new press.
    for (TouchData& d : _touches) d.beganThisFrame = false;
}

// ---- inbound messages ----

void QvWebGLTouchInputOverride::OnWebGLTouchStart(const std::string& data) { Handle(Kind::Start, data); }
void QvWebGLTouchInputOverride::OnWebGLTouchMove(const std::string& data) { Handle(Kind::Move, data); }
void QvWebGLTouchInputOverride::OnWebGLTouchEnd(const std::string& data) { Handle(Kind::End, data); }
void QvWebGLTouchInputOverride::OnWebGLTouchCancel(const std::string& data) { Handle(Kind::Cancel, data); }

// The data reads "identifier,x,y,timestamp": "3,120.5,300,1700" is finger 3 at (120.5, 300). If
// one part is bad the whole message is logged and dropped, so ProcessTouch gets complete, finite
// values from here.
void QvWebGLTouchInputOverride::Handle(Kind kind, const std::string& data) {
    if (!_isWebGLPlatform) return;
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = data.find(',', start);
        // With no comma left, npos as the length takes the rest of the text. Empty parts are kept,
        // so "3,,5,9" counts as four parts and fails on x, not on the format check.
        parts.push_back(std::string_view(data).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4) {
        Log::Error("Invalid touch data format: " + data + " (length: " + std::to_string(parts.size()) + ")");
        return;
    }
    int64_t identifier = 0, timestamp = 0;
    float x = 0, y = 0;
    std::string reason;
    // The chain stops at the first failure, so the reason names the leftmost bad field.
    if (!ParseInt(parts[0], "identifier", identifier, reason) || !ParseFloat(parts[1], "x", x, reason) ||
        !ParseFloat(parts[2], "y", y, reason) || !ParseInt(parts[3], "timestamp", timestamp, reason)) {
        Log::Error("Error parsing touch data: " + reason);
        return;
    }
    // The identifier was parsed as 64 bits; without this test the cast to int could turn
    // 4294967299 into finger 3.
    if (identifier < INT32_MIN || identifier > INT32_MAX) {
        Log::Error("Error parsing touch data: identifier " + std::to_string(identifier) + " is out of range");
        return;
    }
    (void)timestamp; // parsed for its format; the frame's time is what counts
    ProcessTouch(kind, int(identifier), x, y);
}

// Gives null for an unknown finger. The pointer leads into _touches, so it is good only until the
// table gains or loses an entry.
TouchData* QvWebGLTouchInputOverride::Find(int identifier) {
    for (TouchData& d : _touches)
        if (d.touch.fingerId == identifier) return &d;
    return nullptr;
}

void QvWebGLTouchInputOverride::ProcessTouch(Kind kind, int identifier, float x, float y) {
    const Vec2 p{x, y};
    const std::string where = "id=" + std::to_string(identifier) + ", x=" + Num(x) + ", y=" + Num(y);
    if (kind == Kind::Start) {
        ++_touchStartCount;
        TouchData* d = Find(identifier);
        // A start for an identifier still in the table reuses its entry, for example when a finger
        // lands again before Tick has removed its ended touch. That keeps identifiers unique,
        // which Find relies on to return the right entry.
        if (!d) {
            TouchData fresh;
            TouchRecord& t = fresh.touch;
            t.fingerId = identifier;
            // The message carries only a position, so the remaining values are fixed: pressure 1
            // out of a possible 1, a single tap and a radius of 1.
            t.pressure = 1;
            t.maximumPossiblePressure = 1;
            t.type = TouchType::Direct;
            t.tapCount = 1;
            t.radius = 1;
            t.radiusVariance = 0.1f;
            t.altitudeAngle = 0;
            t.azimuthAngle = 0;
            t.deltaTime = 0;
            _touches.push_back(fresh);
            // Points at the copy in the table, since fresh ends with this block.
            d = &_touches.back();
        }
        d->touch.phase = TouchPhase::Began;
        d->touch.position = p;
        d->touch.rawPosition = p;
        d->touch.deltaPosition = {0, 0};
        // The first move is measured from this point.
        d->lastPosition = p;
        d->lastUpdateTime = NowTicks();
        d->beganThisFrame = true;
        Log::Info("Touch start: " + where);
        return;
    }
    int* counter = kind == Kind::Move ? &_touchMoveCount : kind == Kind::End ? &_touchEndCount : &_touchCancelCount;
    // Counted before the lookup, so messages for unknown fingers are in the totals too.
    ++*counter;
    TouchData* d = Find(identifier);
    // Only a start message creates an entry; a move, end or cancel without one changes nothing but
    // its counter.
    if (!d) {
        Log::Warning(std::string("Touch ") + KindName(int(kind)) +
                     " received for unknown identifier: " + std::to_string(identifier));
        return;
    }
    // Has to come before lastPosition is overwritten: going from (100, 50) to (104, 47) gives (4,
    // -3). rawPosition is left alone and keeps the starting point.
    d->touch.deltaPosition = p - d->lastPosition;
    d->touch.position = p;
    d->lastPosition = p;
    // An ended or canceled finger stays in the table with this phase until Tick removes it, so a
    // poll before then can see the lift.
    d->touch.phase = kind == Kind::Move ? TouchPhase::Moved : kind == Kind::End ? TouchPhase::Ended : TouchPhase::Canceled;
    d->lastUpdateTime = NowTicks();
    Log::Info(std::string("Touch ") + KindName(int(kind)) + ": " + where);
}

void QvWebGLTouchInputOverride::PrintTouchStats() const {
    Log::Info(std::string("Platform: ") + (_isWebGLPlatform ? "WebGL" : "Editor/Other"));
    Log::Info("Touch events: Start=" + std::to_string(_touchStartCount) + ", Move=" + std::to_string(_touchMoveCount) +
              ", End=" + std::to_string(_touchEndCount) + ", Cancel=" + std::to_string(_touchCancelCount));
    Log::Info("Current touches: " + std::to_string(_touches.size()));
    for (size_t i = 0; i < _touches.size(); ++i) {
        const TouchRecord& t = _touches[i].touch;
        // Prints the stored phase, so a resting finger can show as Began here while GetTouch
        // reports it as Stationary.
        Log::Info("Touch " + std::to_string(i) + ": id=" + std::to_string(t.fingerId) + ", phase=" + ToString(t.phase) +
                  ", position=" + Pos(t.position));
    }
}

// ---- the input source ----

bool QvWebGLTouchInputOverride::touchSupported() const {
    return _isWebGLPlatform ? true : InputSource::touchSupported();
}
// On the web the mouse, axis and key queries below report nothing, which leaves the finger table
// as the input this source offers.
bool QvWebGLTouchInputOverride::mousePresent() const {
    return _isWebGLPlatform ? false : InputSource::mousePresent();
}
int QvWebGLTouchInputOverride::touchCount() const {
    return _isWebGLPlatform ? int(_touches.size()) : InputSource::touchCount();
}

Touch QvWebGLTouchInputOverride::GetTouch(int index) const {
    if (!_isWebGLPlatform) return InputSource::GetTouch(index);
    // The index is a place in the table, not a finger identifier, and it can shift when Tick
    // removes an earlier entry. One out of range gives a default Touch and a warning.
    if (index < 0 || size_t(index) >= _touches.size()) {
        Log::Warning("GetTouch: index " + std::to_string(index) + " out of range, touchCount=" +
                     std::to_string(_touches.size()));
        return Touch{};
    }
    const TouchData& d = _touches[size_t(index)];
    Touch t = d.touch.ToTouch();
    // Only the returned copy changes; the table keeps Began, and the log line below prints that
    // stored phase.
    if (t.phase == TouchPhase::Began && !d.beganThisFrame) t.phase = TouchPhase::Stationary;
    Log::Info("GetTouch: index=" + std::to_string(index) + ", id=" + std::to_string(t.fingerId) +
              ", phase=" + ToString(d.touch.phase) + ", position=" + Pos(t.position));
    return t;
}

Vec2 QvWebGLTouchInputOverride::mousePosition() const {
    return _isWebGLPlatform ? Vec2(0, 0) : InputSource::mousePosition();
}
bool QvWebGLTouchInputOverride::GetMouseButton(int button) const {
    return _isWebGLPlatform ? false : InputSource::GetMouseButton(button);
}
bool QvWebGLTouchInputOverride::GetMouseButtonDown(int button) const {
    return _isWebGLPlatform ? false : InputSource::GetMouseButtonDown(button);
}
bool QvWebGLTouchInputOverride::GetMouseButtonUp(int button) const {
    return _isWebGLPlatform ? false : InputSource::GetMouseButtonUp(button);
}
Vec2 QvWebGLTouchInputOverride::mouseScrollDelta() const {
    return _isWebGLPlatform ? Vec2(0, 0) : InputSource::mouseScrollDelta();
}
float QvWebGLTouchInputOverride::GetAxisRaw(std::string_view axis) const {
    return _isWebGLPlatform ? 0.f : InputSource::GetAxisRaw(axis);
}
bool QvWebGLTouchInputOverride::GetKeyDown(std::string_view key) const {
    return _isWebGLPlatform ? false : InputSource::GetKeyDown(key);
}

// Ties each message name to its own handler; the four handlers meet in Handle and differ only in
// the Kind they pass.
void QvWebGLTouchInputOverride::DeclareMessages(MessageTable& t) {
    t.On(WebTouchMessages::OnWebGLTouchStart, &QvWebGLTouchInputOverride::OnWebGLTouchStart)
        .On(WebTouchMessages::OnWebGLTouchMove, &QvWebGLTouchInputOverride::OnWebGLTouchMove)
        .On(WebTouchMessages::OnWebGLTouchEnd, &QvWebGLTouchInputOverride::OnWebGLTouchEnd)
        .On(WebTouchMessages::OnWebGLTouchCancel, &QvWebGLTouchInputOverride::OnWebGLTouchCancel);
}

// Nothing authored: the table and the counters live only while the game runs.
void QvWebGLTouchInputOverride::Describe(TypeBuilder<QvWebGLTouchInputOverride>&) {}

} // namespace ps::game
