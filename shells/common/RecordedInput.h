#pragma once
// Input as recordings keep it: one JSON array per fed event, e.g. ["key", "w", true],
// ["touch", 0, "Began", 640, 360], ["stick", "Move", 0.5, 1.0], ["timescale", 0].
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"

namespace ps::shell {

using Json = nlohmann::json;

// Feeds a recorded event to the game again. Unknown kinds are ignored (newer recordings).
void ApplyRecordedInput(const Json& event);

// How a stick event reaches the game's virtual sticks (set by the shell once the game's input
// layer exists). Returns false with `why` when no stick has the tag.
using StickSetter = std::function<bool(const std::string& tag, float x, float y, std::string& why)>;
void SetStickSetter(StickSetter setter);
bool SetStick(const std::string& tag, float x, float y, std::string& why);

Json FeedRecordToJson(const Input::FeedRecord& r);
Json KeyEvent(const std::string& name, bool down);
Json TouchEvent(int id, TouchPhase phase, float x, float y);
Json StickEvent(const std::string& tag, float x, float y);
Json TimeScaleEvent(float scale);

} // namespace ps::shell
