/*
 * Converts input between Input's feed records and the JSON arrays of a recording, and feeds such
 * arrays back into the game. FeedRecordToJson and the small builders write an event as its kind
 * followed by its values; ShapeOf is the table of the values a known kind must carry.
 * CheckRecordedEvent tests an event against that table, and both Apply functions skip an event
 * that fails. ApplyRecordedEvents takes a mixed list in order, posting "host" events to the bridge
 * and passing the others to ApplyRecordedInput.
 */
#include "shells/common/RecordedInput.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace ps::shell {
namespace {
// The hook is a function-local static, built at first use, so no caller can reach it before it is
// constructed.
StickSetter& Setter() {
    static StickSetter s;
    return s;
}

// Compares with the names ToString gives, the same ones the events are written with. `out` is left
// alone when none matches.
bool PhaseFrom(const std::string& s, TouchPhase& out) {
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                         TouchPhase::Canceled})
        if (s == ToString(p)) return out = p, true;
    return false;
}

Vec2 V(const Json& x, const Json& y) { return {x.get<float>(), y.get<float>()}; }

// What each known kind carries after its name: s text, b true/false, i an int, p a gamepad part
// (0..255), t a touch phase's name, f a float.
const char* ShapeOf(const std::string& kind) {
    // A new kind needs a row here and a branch in ApplyRecordedInput: without the row its values
    // go unchecked, without the branch it is ignored.
    static const std::pair<const char*, const char*> shapes[] = {
        {"key", "sb"},        {"touch", "itff"},        {"mouse", "ff"}, {"motion", "ffff"},
        {"button", "ibff"},   {"wheel", "ff"},          {"mouse-present", "b"}, {"pad", "bs"},
        {"pad-button", "pb"}, {"pad-axis", "pf"},       {"release-all", ""},    {"stick", "sff"},
        {"timescale", "f"},   {"host", "ss"},
    };
    for (const auto& [name, shape] : shapes)
        if (kind == name) return shape;
    return nullptr;
}

} // namespace

// Both bounds are inclusive, and a number stored as a real, such as 3.0, is refused.
// is_number_integer is true for unsigned values too, so those are handled first: one above the
// long long range is then compared as it is instead of turning negative.
bool IsWhole(const Json& v, long long lo, long long hi) {
    if (v.is_number_unsigned()) {
        // `hi` is tested for its sign before the cast, since -1 as unsigned would be the largest
        // value and admit everything. A `lo` of 0 or less holds for any unsigned value and skips
        // its cast the same way.
        unsigned long long u = v.get<unsigned long long>();
        return hi >= 0 && u <= (unsigned long long)hi && (lo <= 0 || u >= (unsigned long long)lo);
    }
    if (v.is_number_integer()) {
        long long x = v.get<long long>();
        return x >= lo && x <= hi;
    }
    return false;
}

// The range is tested as a double: 1e39 is finite there but above the float maximum of about
// 3.4e38.
bool FitsFloat(const Json& v) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max());
}
bool CheckRecordedEvent(const Json& e, std::string& why) {
    if (!e.is_array() || e.empty() || !e[0].is_string()) {
        why = "an event is an array that starts with its kind, e.g. [\"key\", \"w\", true]";
        return false;
    }
    const std::string kind = e[0].get<std::string>();
    const char* shape = ShapeOf(kind);
    // A kind without a shape passes; ApplyRecordedInput then finds no branch for it and does
    // nothing.
    if (!shape) return true;
    const size_t n = std::strlen(shape);
    // The extra 1 is the kind itself, so a "touch" event needs 5 elements. Values beyond the shape
    // are neither refused nor read.
    if (e.size() < n + 1) {
        why = "a \"" + kind + "\" event has " + std::to_string(n) + " values after its kind, this one " +
              std::to_string(e.size() - 1);
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        const Json& v = e[i + 1];
        TouchPhase phase;
        bool ok = false;
        const char* want = "";
        switch (shape[i]) {
        case 's': ok = v.is_string(), want = "a text"; break;
        case 'b': ok = v.is_boolean(), want = "true or false"; break;
        case 'i':
            ok = IsWhole(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            want = "a whole number that fits an int";
            break;
        case 'p': ok = IsWhole(v, 0, 255), want = "a whole number from 0 to 255"; break;
        case 't':
            ok = v.is_string() && PhaseFrom(v.get<std::string>(), phase);
            want = "a touch phase (Began, Moved, Stationary, Ended, Canceled)";
            break;
        case 'f': ok = FitsFloat(v), want = "a number that fits a float"; break;
        }
        if (!ok) {
            std::string got = v.dump();
            if (got.size() > 40) got = got.substr(0, 40) + "...";
            why = "value " + std::to_string(i + 1) + " of a \"" + kind + "\" event wants " + want + ", not " + got;
            return false;
        }
    }
    // The shape can only ask for a number, so the sign is tested here, after the loop has made
    // sure that e[1] is one.
    if (kind == "timescale" && e[1].get<double>() < 0) {
        why = "a time scale is >= 0";
        return false;
    }
    return true;
}

void SetStickSetter(StickSetter setter) { Setter() = std::move(setter); }

bool SetStick(const std::string& tag, float x, float y, std::string& why) {
    // The hook is empty until something installs one, as AddEngineSystems does.
    if (!Setter()) {
        why = "the game has no virtual sticks";
        return false;
    }
    return Setter()(tag, x, y, why);
}

// The order of the values must match ShapeOf and the branches of ApplyRecordedInput: touch 1
// beginning at 30, 40 becomes ["touch", 1, "Began", 30.0, 40.0].
Json FeedRecordToJson(const Input::FeedRecord& r) {
    using K = Input::FeedRecord::Kind;
    switch (r.kind) {
    case K::Key: return Json::array({"key", r.name, r.flag});
    case K::MouseMove: return Json::array({"mouse", r.pos.x, r.pos.y});
    case K::MouseMotion: return Json::array({"motion", r.pos.x, r.pos.y, r.delta.x, r.delta.y});
    case K::MouseButton: return Json::array({"button", r.index, r.flag, r.pos.x, r.pos.y});
    case K::Wheel: return Json::array({"wheel", r.delta.x, r.delta.y});
    case K::MousePresent: return Json::array({"mouse-present", r.flag});
    case K::Touch: return Json::array({"touch", r.index, ToString(r.phase), r.pos.x, r.pos.y});
    case K::PadConnect: return Json::array({"pad", r.flag, r.name});
    case K::PadButton: return Json::array({"pad-button", r.index, r.flag});
    case K::PadAxis: return Json::array({"pad-axis", r.index, r.value});
    case K::ReleaseAll: return Json::array({"release-all"});
    }
    return Json::array({"unknown"});
}

Json KeyEvent(const std::string& name, bool down) { return Json::array({"key", name, down}); }
Json TouchEvent(int id, TouchPhase phase, float x, float y) { return Json::array({"touch", id, ToString(phase), x, y}); }
Json StickEvent(const std::string& tag, float x, float y) { return Json::array({"stick", tag, x, y}); }
Json TimeScaleEvent(float scale) { return Json::array({"timescale", scale}); }

void ApplyRecordedInput(const Json& e) {
    std::string why;
    if (!CheckRecordedEvent(e, why)) return;
    try {
        const std::string kind = e.at(0).get<std::string>();
        if (kind == "key") {
            Input::FeedKey(e.at(1).get<std::string>(), e.at(2).get<bool>());
        } else if (kind == "touch") {
            TouchPhase p;
            if (PhaseFrom(e.at(2).get<std::string>(), p)) Input::FeedTouch(e.at(1).get<int>(), p, V(e.at(3), e.at(4)));
        } else if (kind == "mouse") {
            Input::FeedMouseMove(V(e.at(1), e.at(2)));
        } else if (kind == "motion") {
            Input::FeedMouseMotion(V(e.at(1), e.at(2)), V(e.at(3), e.at(4)));
        } else if (kind == "button") {
            Input::FeedMouseButton(e.at(1).get<int>(), e.at(2).get<bool>(), V(e.at(3), e.at(4)));
        } else if (kind == "wheel") {
            Input::FeedMouseWheel(V(e.at(1), e.at(2)));
        } else if (kind == "mouse-present") {
            Input::FeedMousePresent(e.at(1).get<bool>());
        } else if (kind == "pad") {
            Input::FeedGamepadConnected(e.at(1).get<bool>(), e.at(2).get<std::string>());
        } else if (kind == "pad-button") {
            Input::FeedGamepadButton(GamepadButton(e.at(1).get<int>()), e.at(2).get<bool>());
        } else if (kind == "pad-axis") {
            Input::FeedGamepadAxis(GamepadAxis(e.at(1).get<int>()), e.at(2).get<float>());
        } else if (kind == "release-all") {
            Input::ReleaseAll();
        } else if (kind == "stick") {
            std::string why;
            // The result is dropped, so a tag with no active stick does not stop the replay.
            SetStick(e.at(1).get<std::string>(), e.at(2).get<float>(), e.at(3).get<float>(), why);
        } else if (kind == "timescale") {
            Time::SetTimeScale(e.at(1).get<float>());
        }
    } catch (const std::exception&) {
        // A malformed event in a recording is skipped; the replay's hash check tells the rest.
    }
}

void ApplyRecordedEvents(const std::vector<Json>& events, HostBridge& host) {
    for (const Json& e : events) {
        std::string why;
        if (!CheckRecordedEvent(e, why)) continue;
        // The check has made sure that two texts follow "host". The other kinds are checked again
        // in ApplyRecordedInput, which can also be called by itself.
        if (e[0] == "host") host.Post(e[1].get<std::string>(), e[2].get<std::string>());
        else ApplyRecordedInput(e);
    }
}

} // namespace ps::shell
