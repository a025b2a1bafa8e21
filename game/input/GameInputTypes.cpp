#include "game/input/GameInputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "game/input/JoystickWebGL.h"
#include "game/input/QvWebGLTouchInputOverride.h"
#include "game/input/TouchButton.h"
#include "game/input/TouchButtonManager.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/input/VariableJoystickShootWebGL.h"
#include "game/input/VariableJoystickWebGL.h"
#include "game/input/WebTouchMessages.h"

namespace ps::game {

// Each type describes its own fields (Describe, next to the class). The engine's sticks first:
// the look stick inherits the variable joystick's fields.
void RegisterGameInputTypes() {
    RegisterUiTypes();
    auto& r = TypeRegistry::Instance();
    r.Register<VariableJoystickShoot>("VariableJoystickShoot");
    r.Register<JoystickWebGL>("JoystickWebGL");
    r.Register<VariableJoystickWebGL>("VariableJoystickWebGL");
    r.Register<VariableJoystickShootWebGL>("VariableJoystickShootWebGL");
    r.Register<QvWebGLTouchInputOverride>(std::string(WebTouchMessages::kReceiverType));
    r.Register<TouchButton>("TouchButton");
    r.Register<TouchButtonManager>("TouchButtonManager");
}

} // namespace ps::game
