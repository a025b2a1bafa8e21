#include "engine/ui/PressBounce.h"
#include "engine/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ps {

namespace {

// [{"target": {...}, "message": "Name", "arg": 3}, ...]
void ReadCalls(std::vector<PersistentCall>& calls, Component& owner, const Json& j, LoadContext& ctx,
               const std::string& field) {
    if (!j.is_array()) return ctx.Error("field " + field + " wants a list of calls");
    calls.clear();
    for (const Json& item : j) {
        if (!item.is_object() || !item.contains("message") || !item["message"].is_string()) {
            ctx.Error("field " + field + ": a call needs a \"message\" text");
            continue;
        }
        PersistentCall call;
        call.message = item["message"].get<std::string>();
        if (item.contains("arg")) {
            const Json& a = item["arg"];
            call.fixedArg = true;
            if (a.is_boolean()) call.arg = a.get<bool>() ? 1 : 0;
            else if (a.is_number_integer()) call.arg = a.get<int>();
            else if (a.is_number()) call.arg = a.get<float>();
            else if (a.is_string()) call.arg = a.get<std::string>();
            else if (!a.is_null()) ctx.Error("field " + field + ": \"arg\" must be a number, text or bool");
        }
        calls.push_back(std::move(call));
        const size_t index = calls.size() - 1;
        Json target = item.contains("target") ? item["target"] : Json();
        if (target.is_null()) {
            calls.back().target = owner.owner(); // no target: the widget's own object
            continue;
        }
        Ref<Component> self(&owner);
        ctx.fixups.push_back([&ctx, &calls, index, target, self] {
            if (!self) return;
            if (SceneObject* o = ctx.ResolveObject(target)) calls[index].target = o;
        });
    }
}

Json WriteCalls(const std::vector<PersistentCall>& calls, const Component& owner) {
    Json a = Json::array();
    for (const PersistentCall& c : calls) {
        Json item;
        item["target"] = codec::WriteRef(c.target.Get(), owner.owner());
        item["message"] = c.message;
        if (c.fixedArg) {
            if (auto* i = std::get_if<int>(&c.arg)) item["arg"] = *i;
            else if (auto* f = std::get_if<float>(&c.arg)) item["arg"] = *f;
            else if (auto* s = std::get_if<std::string>(&c.arg)) item["arg"] = *s;
        }
        a.push_back(item);
    }
    return a;
}

template <class T, class E>
void Calls(TypeBuilder<T>& b, const char* name, E T::*event) {
    b.Custom(
        name, [event, name](T& t, const Json& j, LoadContext& ctx) { ReadCalls((t.*event).persistent, t, j, ctx, name); },
        [event](const T& t) { return WriteCalls((t.*event).persistent, t); });
}

template <class T>
void GraphicFields(TypeBuilder<T>& b) {
    b.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

template <class T>
void SelectableFields(TypeBuilder<T>& b) {
    b.Field("interactable", &T::interactable)
        .EnumField("transition", &T::transition, {"None", "ColorTint"})
        .Field("targetGraphic", &T::targetGraphic)
        .Field("normalColor", &T::normalColor)
        .Field("highlightedColor", &T::highlightedColor)
        .Field("pressedColor", &T::pressedColor)
        .Field("disabledColor", &T::disabledColor)
        .Field("colorMultiplier", &T::colorMultiplier)
        .Field("fadeDuration", &T::fadeDuration);
}

template <class T>
void JoystickFields(TypeBuilder<T>& b) {
    b.Field("handleRange", &T::handleRange)
        .Field("deadZone", &T::deadZone)
        .EnumField("axisOptions", &T::axisOptions, {"Both", "Horizontal", "Vertical"})
        .Field("snapX", &T::snapX)
        .Field("snapY", &T::snapY)
        .Field("background", &T::background)
        .Field("handle", &T::handle);
}

} // namespace

void RegisterUiTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();

    r.Register<LayoutRect>("LayoutRect")
        .Field("anchorMin", &LayoutRect::anchorMin)
        .Field("anchorMax", &LayoutRect::anchorMax)
        .Field("pivot", &LayoutRect::pivot)
        .Field("anchoredPosition", &LayoutRect::anchoredPosition)
        .Field("sizeDelta", &LayoutRect::sizeDelta);
    r.Register<Canvas>("Canvas").Field("sortOrder", &Canvas::sortOrder);
    r.Register<CanvasScaler>("CanvasScaler")
        .EnumField("uiScaleMode", &CanvasScaler::uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"})
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    r.Register<RectMask>("RectMask");

    auto image = r.Register<Image>("Image");
    GraphicFields(image);
    image.Field("sprite", &Image::sprite)
        // "type" names the component in scene files, so the image's own type is "imageType" there.
        .EnumField("imageType", &Image::type, {"Simple", "Filled"})
        .EnumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("borderWidth", &Image::borderWidth)
        .Field("borderColor", &Image::borderColor)
        .Field("shadowSize", &Image::shadowSize)
        .Field("shadowColor", &Image::shadowColor)
        .Field("shadowOffset", &Image::shadowOffset);

    auto text = r.Register<Text>("Text");
    GraphicFields(text);
    text.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .EnumField("alignment", &Text::alignment,
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                    "LowerCenter", "LowerRight"})
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Field("lineSpacing", &Text::lineSpacing);

    auto button = r.Register<Button>("Button");
    SelectableFields(button);
    Calls(button, "onClick", &Button::onClick);

    r.Register<PressBounce>("PressBounce")
        .Field("pressedScale", &PressBounce::pressedScale)
        .Field("downTime", &PressBounce::downTime)
        .Field("upTime", &PressBounce::upTime);

    auto slider = r.Register<Slider>("Slider");
    SelectableFields(slider);
    slider.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .EnumField("direction", &Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"})
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    Calls(slider, "onValueChanged", &Slider::onValueChanged);

    auto toggle = r.Register<Toggle>("Toggle");
    SelectableFields(toggle);
    toggle.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic).Field("group", &Toggle::group);
    Calls(toggle, "onValueChanged", &Toggle::onValueChanged);
    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    auto scroll = r.Register<ScrollView>("ScrollView");
    scroll.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .EnumField("movementType", &ScrollView::movementType, {"Unrestricted", "Clamped"})
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("mask", &ScrollView::mask);
    Calls(scroll, "onValueChanged", &ScrollView::onValueChanged);

    auto fixed = r.Register<FixedJoystick>("FixedJoystick");
    JoystickFields(fixed);
    auto floating = r.Register<FloatingJoystick>("FloatingJoystick");
    JoystickFields(floating);
    auto dynamic = r.Register<DynamicJoystick>("DynamicJoystick");
    JoystickFields(dynamic);
    dynamic.Field("moveThreshold", &DynamicJoystick::moveThreshold);
    auto variable = r.Register<VariableJoystick>("VariableJoystick");
    JoystickFields(variable);
    variable.Field("moveThreshold", &VariableJoystick::moveThreshold)
        .EnumField("joystickType", &VariableJoystick::joystickType, {"Fixed", "Floating", "Dynamic"})
        .Field("fixedPosition", &VariableJoystick::fixedPosition);
}

} // namespace ps
