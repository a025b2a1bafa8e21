#pragma once
// Input as recordings keep it: one JSON array per fed event, e.g. ["key", "w", true],
// ["touch", 0, "Began", 640, 360], ["stick", "Move", 0.5, 1.0], ["timescale", 0].
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/platform/HostBridge.h"

namespace ps::shell {

using Json = nlohmann::json;

// Feeds a recorded event to the game again. Unknown kinds are ignored (newer recordings).
// Events are checked first (CheckRecordedEvent); one that fails the check is skipped.
void ApplyRecordedInput(const Json& event);

// Whether `event` is one ApplyRecordedInput can feed: an array whose first item names the kind and
// whose items have the kind's types, with numbers inside the range of the field they fill (a
// double that does not fit an int or a float is refused, never cast). Kinds this build does not
// know pass (newer recordings; they are ignored). False with `why` otherwise.
bool CheckRecordedEvent(const Json& event, std::string& why);

// Whether `v` is a JSON whole number from lo to hi (a double such as 1.5 or 1e300 is not).
bool IsWhole(const Json& v, long long lo, long long hi);
// Whether `v` is a finite number that fits a float.
bool FitsFloat(const Json& v);

// A replayed frame's events in their order: host messages are posted to `host` (they reach the game
// at the frame's Pump, as when recorded), the rest is fed as input.
void ApplyRecordedEvents(const std::vector<Json>& events, HostBridge& host);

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
