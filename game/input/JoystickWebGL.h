#pragma once
// The web build's base stick: the same input rules as the UI's joystick, driven by explicit touch
// calls (screen pixels) instead of pointer events:
//   input = (finger - background centre) / (radius x canvas scale factor), y up; only the chosen
//   axes count; at or below deadZone it is zero, above 1 it is normalised; the handle sits at
//   input x radius x handleRange.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutRect.h"

namespace ps::game {

class JoystickWebGL : public Behaviour {
public:
    static void Describe(TypeBuilder<JoystickWebGL>& b);

    float handleRange = 1; // in background radii
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<LayoutRect> background;
    Ref<LayoutRect> handle;
    Ref<LayoutRect> baseRect; // own rectangle
    Ref<Canvas> canvas;       // the canvas above
    Ref<Camera> cam;          // canvases here are screen overlays: stays empty
    Vec2 input{0, 0};

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float v);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float v);
    bool SnapX() const { return snapX; }
    void SetSnapX(bool v) { snapX = v; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool v) { snapY = v; }
    AxisOptions AxisOption() const { return axisOptions; }
    void SetAxisOption(AxisOptions v) { axisOptions = v; }

    void OnFirstActivate() override;

    virtual void TouchDown(const Vec2& position);
    void TouchDrag(const Vec2& position);
    virtual void TouchUp();

    // A screen point as an anchored position for the background inside the stick's area.
    Vec2 ScreenPointToAnchoredPosition(const Vec2& screenPosition) const;

protected:
    virtual void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius, Camera* camera);
    void SetUp();

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    bool setUp_ = false;
};

} // namespace ps::game
