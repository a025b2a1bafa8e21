#pragma once
// The script hooks both shells share: keys, touches, sticks and taps on UI objects go through the
// same input feed a person's would, and into the run's recording.
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "shells/common/ScriptRunner.h"

namespace ps {
class SceneObject;
}

namespace ps::shell {

class RunDriver;
class GameRuntime;

// Where a UI object sits on screen (its rect's centre), set by the UI layer's wiring.
using ScreenPointOf = std::function<bool(SceneObject* object, Vec2& point)>;
void SetScreenPointOf(ScreenPointOf f);

// How scripted touches and taps reach the game: by default the input feed (Input::FeedTouch); a shell
// whose touches come another way (the web page's touch messages) passes its own.
using TouchFeed = std::function<void(int id, TouchPhase phase, float x, float y)>;
ScriptHooks MakeShellHooks(GameRuntime& game, RunDriver& driver, TouchFeed feed = {});

} // namespace ps::shell
