#pragma once
// Field pieces shared by the UI components' descriptions (and by sticks built on the package's
// joystick elsewhere): the graphic, selectable and joystick fields, and event call lists.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace ps::ui_fields {

// [{"target": {...}, "message": "Name", "arg": 3}, ...]; no target: the widget's own object.
void ReadCalls(std::vector<PersistentCall>& calls, Component& owner, const Json& j, LoadContext& ctx,
               const std::string& field);
Json WriteCalls(const std::vector<PersistentCall>& calls, const Component& owner);

template <class T, class E>
void Calls(TypeBuilder<T>& b, const char* name, E T::*event) {
    b.Custom(
        name, [event, name](T& t, const Json& j, LoadContext& ctx) { ReadCalls((t.*event).persistent, t, j, ctx, name); },
        [event](const T& t) { return WriteCalls((t.*event).persistent, t); });
}

template <class T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>& b) {
    return b.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

template <class T>
TypeBuilder<T>& SelectableFields(TypeBuilder<T>& b) {
    return b.Field("interactable", &T::interactable)
        .EnumField("transition", &T::transition, {"None", "ColorTint"})
        .Field("targetGraphic", &T::targetGraphic)
        .Field("normalColor", &T::normalColor)
        .Field("highlightedColor", &T::highlightedColor)
        .Field("pressedColor", &T::pressedColor)
        .Field("disabledColor", &T::disabledColor)
        .Field("colorMultiplier", &T::colorMultiplier)
        .Field("fadeDuration", &T::fadeDuration);
}

// Every stick of the joystick package.
template <class T>
TypeBuilder<T>& JoystickFields(TypeBuilder<T>& b) {
    return b.Field("handleRange", &T::handleRange)
        .Field("deadZone", &T::deadZone)
        .EnumField("axisOptions", &T::axisOptions, {"Both", "Horizontal", "Vertical"})
        .Field("snapX", &T::snapX)
        .Field("snapY", &T::snapY)
        .Field("background", &T::background)
        .Field("handle", &T::handle);
}

// Sticks that switch between fixed, floating and dynamic.
template <class T>
TypeBuilder<T>& VariableJoystickFields(TypeBuilder<T>& b) {
    return JoystickFields(b)
        .Field("moveThreshold", &T::moveThreshold)
        .EnumField("joystickType", &T::joystickType, {"Fixed", "Floating", "Dynamic"})
        .Field("fixedPosition", &T::fixedPosition);
}

} // namespace ps::ui_fields
