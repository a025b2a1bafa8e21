/*
 * Builds the callbacks that turn a script's input steps into game input. Keys, touches and taps go
 * through the input feed, while sticks and time scale changes are written to the driver's
 * recording here. The callbacks keep references to the game and the driver, so both must outlive
 * them.
 */
#include "shells/common/ShellHooks.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/RecordedInput.h"
#include "shells/common/RunDriver.h"

namespace ps::shell {
namespace {
// Created on first use, so setting it does not depend on the order in which globals are
// initialised.
ScreenPointOf& PointOf() {
    static ScreenPointOf f;
    return f;
}
constexpr int kScriptFinger = 9; // scripted taps use a finger of their own
} // namespace

void SetScreenPointOf(ScreenPointOf f) { PointOf() = std::move(f); }

ScriptHooks MakeShellHooks(GameRuntime& game, RunDriver& driver, TouchFeed feed) {
    ScriptHooks h;
    // Keys and touches reach the recording through the input feed's observer.
    TouchFeed feedTouch = feed ? std::move(feed)
                               : [](int id, TouchPhase phase, float x, float y) { Input::FeedTouch(id, phase, {x, y}); };
    h.key = [](const std::string& name, bool down) {
        Input::FeedKey(name, down);
        return true;
    };
    h.touch = [feedTouch](int id, float x, float y, int phase) {
        feedTouch(id, phase == 0 ? TouchPhase::Began : phase == 1 ? TouchPhase::Moved : TouchPhase::Ended, x, y);
    };
    h.stick = [&driver](const std::string& tag, float x, float y, std::string& why) {
        if (!SetStick(tag, x, y, why)) return false;
        // Recorded only once SetStick has accepted the tag, so refused steps leave no event.
        driver.Record(StickEvent(tag, x, y));
        return true;
    };
    h.record = [&driver](const std::string& kind, float v) {
        if (kind == "timescale") driver.Record(TimeScaleEvent(v));
    };
    h.pointerOnObject = [&game, feedTouch](const std::string& path, int phase, std::string& why) {
        SceneObject* o = game.world().Find(path);
        if (!o) {
            why = "no active object at " + path;
            return false;
        }
        Vec2 p;
        // The first test matters: calling an empty std::function throws.
        if (!PointOf() || !PointOf()(o, p)) {
            why = path + " is not on a canvas";
            return false;
        }
        feedTouch(kScriptFinger, phase == 0 ? TouchPhase::Began : TouchPhase::Ended, p.x, p.y);
        return true;
    };
    // The screenshot hook is still empty here, so its steps fail unless the caller sets it.
    return h;
}

} // namespace ps::shell
