#include "game/combat/CombatTypes.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/content/TypeRegistry.h"
#include "game/combat/CNController.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/DesktopControls.h"
#include "game/combat/PlayerControl.h"

namespace ps::game {

namespace {
// Sound clips are resource paths in files ("Sounds/Hurt").
std::shared_ptr<AudioClip> ReadClip(const Json& j, LoadContext& ctx, const char* field) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        ctx.Error(std::string("field ") + field + " wants a resource path");
        return nullptr;
    }
    return LoadAudioClip(j.get<std::string>());
}
Json WriteClip(const std::shared_ptr<AudioClip>& c) { return c ? Json(c->path()) : Json(nullptr); }
} // namespace

void RegisterCombatTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<CNController>("CNController")
        .Field("movementSpeed", &CNController::movementSpeed)
        .Field("inAirControl", &CNController::inAirControl)
        .Field("maxVelocityChange", &CNController::maxVelocityChange)
        .Field("limitDiagonalSpeed", &CNController::limitDiagonalSpeed)
        .Field("playerWeapons", &CNController::playerWeapons)
        .Custom(
            "concrete",
            [](CNController& c, const Json& j, LoadContext& ctx) {
                if (!j.is_array()) return ctx.Error("field concrete wants a list of resource paths");
                c.concrete.clear();
                for (const Json& e : j) c.concrete.push_back(ReadClip(e, ctx, "concrete"));
            },
            [](const CNController& c) {
                Json a = Json::array();
                for (auto& clip : c.concrete) a.push_back(WriteClip(clip));
                return a;
            })
        .Custom(
            "painSound", [](CNController& c, const Json& j, LoadContext& ctx) { c.painSound = ReadClip(j, ctx, "painSound"); },
            [](const CNController& c) { return WriteClip(c.painSound); })
        .Custom(
            "die", [](CNController& c, const Json& j, LoadContext& ctx) { c.die = ReadClip(j, ctx, "die"); },
            [](const CNController& c) { return WriteClip(c.die); })
        .Field("HP", &CNController::HP)
        .Field("audioStepLengthWalk", &CNController::audioStepLengthWalk);

    r.Register<CNMouseLook>("CNMouseLook")
        .EnumField("axes", &CNMouseLook::axes, {"MouseXAndY", "MouseX", "MouseY"})
        .Field("minimumX", &CNMouseLook::minimumX)
        .Field("maximumX", &CNMouseLook::maximumX)
        .Field("minimumY", &CNMouseLook::minimumY)
        .Field("maximumY", &CNMouseLook::maximumY)
        .Field("targetTrans", &CNMouseLook::targetTrans);

    r.Register<PlayerControl>("PlayerControl")
        .Field("walk", &PlayerControl::walk)
        .Field("run", &PlayerControl::run)
        .Field("speed", &PlayerControl::speed);

    r.Register<DesktopControls>("DesktopControls")
        .Field("mouseSensitivity", &DesktopControls::mouseSensitivity)
        .Field("gamepadLookSpeed", &DesktopControls::gamepadLookSpeed)
        .Field("invertY", &DesktopControls::invertY)
        .Field("captureOnStart", &DesktopControls::captureOnStart);
}

} // namespace ps::game
