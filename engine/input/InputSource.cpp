/*
 * Forwards each query to the Input call of the same name and keeps no state, so a subclass that
 * overrides one method still gets the other answers from Input.
 */
#include "engine/input/InputSource.h"

#include "engine/input/Input.h"

namespace ps {

bool InputSource::touchSupported() const { return Input::touchSupported(); }
bool InputSource::mousePresent() const { return Input::mousePresent(); }
int InputSource::touchCount() const { return Input::touchCount(); }
// Input returns a reference; returning a copy lets an override build its touch on the spot.
Touch InputSource::GetTouch(int index) const { return Input::GetTouch(index); }
Vec2 InputSource::mousePosition() const { return Input::mousePosition(); }
bool InputSource::GetMouseButton(int b) const { return Input::GetMouseButton(b); }
bool InputSource::GetMouseButtonDown(int b) const { return Input::GetMouseButtonDown(b); }
bool InputSource::GetMouseButtonUp(int b) const { return Input::GetMouseButtonUp(b); }
Vec2 InputSource::mouseScrollDelta() const { return Input::mouseScrollDelta(); }
float InputSource::GetAxisRaw(std::string_view axis) const { return Input::GetAxisRaw(axis); }
bool InputSource::GetKeyDown(std::string_view key) const { return Input::GetKeyDown(key); }

// Built on the first call and shared by every caller.
InputSource& InputSource::Default() {
    static InputSource source;
    return source;
}

} // namespace ps
