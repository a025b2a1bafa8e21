#pragma once
// A radar on a 1280x720 canvas at scale 1: a 156x156 plate centred at (640, 360), its inner map
// 140 wide (radius 70) with the marker group over it, and the arrow; the player at the origin,
// facing north (+z) unless turned.
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/extras/ExtrasTypes.h"
#include "game/extras/MapCanvasController.h"
#include "game/extras/MapMarker.h"
#include "tests/engine/ui/UiFixture.h"

namespace ps::game::test {

class RadarFixture : public ps::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterExtrasTypes();
        canvas = MakeCanvas("HUD");
        player = world.CreateObject("Player");
        player->SetTag("Player");
    }

    MapCanvasController* MakeRadar(const std::string& name = "Radar") {
        SceneObject* radar = MakeImage(canvas, name, Box(640, 360, 156, 156));
        SceneObject* inner = MakeImage(radar, "InnerMap", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 140}});
        inner->AddComponent<InnerMap>();
        MakeRect(inner, "MarkerGroup", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->AddComponent<MarkerGroup>();
        MakeImage(radar, "MapArrow", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 30}})->AddComponent<MapArrow>();
        return radar->AddComponent<MapCanvasController>();
    }
    MapMarker* MakeEnemy(Vec3 at, const std::string& name = "Enemy") {
        SceneObject* e = world.CreateObject(name);
        e->transform().SetPosition(at);
        auto* m = e->AddComponent<MapMarker>();
        m->markerSprite = MapMarker::kDefaultSprite;
        return m;
    }
    void Face(Vec3 direction) { player->transform().SetForward(direction); }

    // Screen centre of a UI object's rectangle.
    Vec2 ScreenCentre(SceneObject* o) {
        ui->Refresh();
        Vec2 c[4];
        o->GetComponent<LayoutRect>()->GetScreenCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    // Which way a rectangle's own "up" points on the screen (unit, y down).
    Vec2 ScreenUp(SceneObject* o) {
        ui->Refresh();
        Vec2 c[4];
        o->GetComponent<LayoutRect>()->GetScreenCorners(c);
        Vec2 up = c[1] - c[0];
        return up / std::hypot(up.x, up.y);
    }

    // How the painter turns an object's rectangle: degrees clockwise on the screen (NaN: not drawn).
    float PaintedTurn(SceneObject* o) {
        ui->Refresh();
        for (const UiNode& n : ui->nodes()) {
            UiScreenRect r;
            if (n.object == o && UiSystem::ScreenRectOf(n, r)) return std::remainder(r.rotation, 360.f);
        }
        return std::nanf("");
    }

    SceneObject* canvas = nullptr;
    SceneObject* player = nullptr;
};

} // namespace ps::game::test
