/*
 * Feeds keyboard, mouse and gamepad into the same on-screen sticks that touch uses, and calls the
 * player directly for jumping and running. Tick turns keys into a press and drag on the move stick
 * and sends the look stick a turn, while PhysicsTick handles running. The captured flag is shared
 * by the whole process, and pushing_ records whether this object, not a finger, holds the move
 * stick.
 */
#include "game/combat/DesktopControls.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/CNController.h"

namespace ps::game {

namespace {
DesktopControls::CaptureHandler& Handler() {
    // A function-local static is built on first use, so a handler can be set even during static
    // initialisation.
    static DesktopControls::CaptureHandler h;
    return h;
}
bool captured = false;

bool Running() { return Input::GetKey("left shift") || Input::GetKey("right shift"); }
} // namespace

void DesktopControls::SetPointerCaptureHandler(CaptureHandler handler) { Handler() = std::move(handler); }
bool DesktopControls::pointerCaptured() { return captured; }
void DesktopControls::SetPointerCaptured(bool on) {
    // The handler is told only of real changes, so repeated calls with the same value are
    // harmless.
    if (captured == on) return;
    captured = on;
    // A captured pointer turns the view; it must not also press the HUD under the frozen cursor.
    if (EventSystem* events = EventSystem::Current()) events->processMouse = !on;
    if (Handler()) Handler()(on);
}

void DesktopControls::OnFirstActivate() {
    if (SceneObject* o = world().FindWithTag("Move")) moveStick = o->GetComponent<Joystick>();
    if (SceneObject* o = world().FindWithTag("Shoot")) lookStick = o->GetComponent<VariableJoystickShoot>();
    if (captureOnStart && Input::mousePresent()) SetPointerCaptured(true);
}

void DesktopControls::OnDeactivate() {
    // Lets go of the stick if the keys hold it, since no later Tick would release it.
    if (pushing_) PushMoveStick({0, 0});
    SetPointerCaptured(false);
}

// The keys go through the stick's own press and drag, so they obey its rules (dead zone,
// axis options, the rim) and the knob shows where they push.
void DesktopControls::PushMoveStick(const Vec2& direction) {
    Joystick* stick = moveStick.Get();
    if (!stick) return;
    if (direction == Vec2(0, 0)) {
        if (pushing_) stick->Release();
        pushing_ = false;
        return;
    }
    if (stick->held() && !pushing_) return; // a finger has it
    LayoutRect* bg = stick->background.Get();
    Canvas* canvas = bg ? bg->canvas() : nullptr;
    if (!bg || !canvas) return;
    if (!pushing_) {
        Vec3 c = bg->transform().position();
        pressPoint_ = {c.x, c.y};
        stick->Press(pressPoint_);
        pushing_ = true;
    }
    // Half the background's size in screen units: 200 wide at a scale of 1.5 gives a radius of
    // 150. Pushing forward (0, 1) then drags to 150 above the press point, as screen y grows
    // downwards.
    Vec2 radius = bg->size() * 0.5f * canvas->scaleFactor();
    stick->Drag(pressPoint_ + Vec2(direction.x * radius.x, -direction.y * radius.y));
}

void DesktopControls::Tick() {
    // Escape is tested first, so a click in the same frame cannot capture the pointer again.
    if (Input::GetKeyDown("escape")) SetPointerCaptured(false);
    else if (!captured && Input::GetMouseButtonDown(0) && Input::mousePresent()) SetPointerCaptured(true);

    Vec2 move{0, 0};
    if (Input::GetKey("d")) move.x += 1;
    if (Input::GetKey("a")) move.x -= 1;
    if (Input::GetKey("w")) move.y += 1;
    if (Input::GetKey("s")) move.y -= 1;
    // Opposite keys cancel to zero, so holding W and S together also falls through to the gamepad
    // stick.
    if (move == Vec2(0, 0)) move = Input::leftStick();
    // Running replaces walking: it moves along the view by itself.
    if (Running()) move = {0, 0};
    PushMoveStick(move);

    if (VariableJoystickShoot* look = lookStick.Get()) {
        Vec2 turn{0, 0};
        if (captured) {
            Vec2 d = Input::mouseDelta(); // pixels, y down
            // Moving the mouse up 10 pixels gives d.y = -10, which is negated into a positive,
            // upward turn unless invertY is set.
            turn = {d.x * mouseSensitivity, (invertY ? d.y : -d.y) * mouseSensitivity};
        }
        Vec2 pad = Input::rightStick();
        turn += Vec2(pad.x, invertY ? -pad.y : pad.y) * gamepadLookSpeed;
        look->SetExternalInput(turn);
    }

    if (Input::GetKeyDown("space"))
        if (CNController* player = CNController::ins.Get(); player && player->isActiveAndEnabled()) player->JumpAction();
}

void DesktopControls::PhysicsTick() {
    // Runs on each physics step while shift is held; Tick keeps the move stick released meanwhile.
    if (!Running()) return;
    if (CNController* player = CNController::ins.Get(); player && player->isActiveAndEnabled()) player->RunAction();
}

void DesktopControls::Describe(TypeBuilder<DesktopControls>& b) {
    b.Field("mouseSensitivity", &DesktopControls::mouseSensitivity)
        .Field("gamepadLookSpeed", &DesktopControls::gamepadLookSpeed)
        .Field("invertY", &DesktopControls::invertY)
        .Field("captureOnStart", &DesktopControls::captureOnStart);
}

} // namespace ps::game
