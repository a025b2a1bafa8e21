#include "shells/common/RecordedInput.h"

#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace ps::shell {
namespace {
StickSetter& Setter() {
    static StickSetter s;
    return s;
}

bool PhaseFrom(const std::string& s, TouchPhase& out) {
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                         TouchPhase::Canceled})
        if (s == ToString(p)) return out = p, true;
    return false;
}

Vec2 V(const Json& x, const Json& y) { return {x.get<float>(), y.get<float>()}; }
} // namespace

void SetStickSetter(StickSetter setter) { Setter() = std::move(setter); }

bool SetStick(const std::string& tag, float x, float y, std::string& why) {
    if (!Setter()) {
        why = "the game has no virtual sticks";
        return false;
    }
    return Setter()(tag, x, y, why);
}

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
            SetStick(e.at(1).get<std::string>(), e.at(2).get<float>(), e.at(3).get<float>(), why);
        } else if (kind == "timescale") {
            Time::SetTimeScale(e.at(1).get<float>());
        }
    } catch (const std::exception&) {
        // A malformed event in a recording is skipped; the replay's hash check tells the rest.
    }
}

} // namespace ps::shell
