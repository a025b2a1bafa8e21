/*
 * Ties each UI component class to the name under which TypeRegistry knows it. The work happens in
 * a single function meant to run before any scene that names these types is loaded.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PressBounce.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ps {

// Each type describes its own fields (Describe, next to the class; shared pieces in UiFields.h).
void RegisterUiTypes() {
    // The flag goes up before the first Register, so a repeated call returns at once and enters no
    // name twice. It is a plain bool without a lock: call from one thread.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    // The strings are what scene files carry, so changing one breaks the files that use it, while
    // a class can be renamed freely.
    r.Register<LayoutRect>("LayoutRect");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask>("RectMask");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<PressBounce>("PressBounce");
    r.Register<Slider>("Slider");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<ScrollView>("ScrollView");
    r.Register<FixedJoystick>("FixedJoystick");
    r.Register<FloatingJoystick>("FloatingJoystick");
    r.Register<DynamicJoystick>("DynamicJoystick");
    r.Register<VariableJoystick>("VariableJoystick");
}

} // namespace ps
