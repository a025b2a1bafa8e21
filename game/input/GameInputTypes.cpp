#include "game/input/GameInputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "game/input/JoystickWebGL.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/input/VariableJoystickShootWebGL.h"
#include "game/input/VariableJoystickWebGL.h"

namespace ps::game {

namespace {
const std::vector<std::string> kAxisNames = {"Both", "Horizontal", "Vertical"};
const std::vector<std::string> kModeNames = {"Fixed", "Floating", "Dynamic"};

template <class T>
void StickFields(TypeBuilder<T>& b) {
    b.Field("handleRange", &T::handleRange)
        .Field("deadZone", &T::deadZone)
        .EnumField("axisOptions", &T::axisOptions, kAxisNames)
        .Field("snapX", &T::snapX)
        .Field("snapY", &T::snapY)
        .Field("background", &T::background)
        .Field("handle", &T::handle);
}

template <class T>
void VariableFields(TypeBuilder<T>& b) {
    StickFields(b);
    b.Field("moveThreshold", &T::moveThreshold)
        .EnumField("joystickType", &T::joystickType, kModeNames)
        .Field("fixedPosition", &T::fixedPosition);
}
} // namespace

void RegisterGameInputTypes() {
    RegisterUiTypes();
    auto& r = TypeRegistry::Instance();
    auto shoot = r.Register<VariableJoystickShoot>("VariableJoystickShoot");
    VariableFields(shoot);
    auto web = r.Register<JoystickWebGL>("JoystickWebGL");
    StickFields(web);
    auto moveWeb = r.Register<VariableJoystickWebGL>("VariableJoystickWebGL");
    VariableFields(moveWeb);
    auto shootWeb = r.Register<VariableJoystickShootWebGL>("VariableJoystickShootWebGL");
    VariableFields(shootWeb);
}

} // namespace ps::game
