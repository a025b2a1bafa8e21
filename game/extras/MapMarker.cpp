#include "game/extras/MapMarker.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRect.h"
#include "game/extras/MapCanvasController.h"

namespace ps::game {

namespace {
bool Live(const Object* o) { return o && !o->isDestroyed(); }
} // namespace

void MapMarker::Describe(TypeBuilder<MapMarker>& b) {
    b.ResourceName("markerSprite", &MapMarker::markerSprite, "sprite")
        .Field("markerSize", &MapMarker::markerSize)
        .Field("isActive", &MapMarker::isActive);
}

void MapMarker::OnFirstActivate() {
    if (markerSprite.empty()) Log::Error(" Please, specify the marker sprite.");
    MapCanvasController* radar = MapCanvasController::Instance();
    if (!radar || !MakeImage(*radar)) {
        // No radar to draw on (the radar said why): the enemy stays, its marker keeps out of it.
        hide();
        SetEnabled(false);
    }
}

bool MapMarker::MakeImage(MapCanvasController& radar) {
    MarkerGroup* group = radar.MarkerGroupComponent();
    LayoutRect* groupRect = group ? group->Rect() : nullptr;
    if (!groupRect) return false;
    SceneObject* marker = world().CreateObject("Marker", groupRect->owner());
    auto* rect = marker->AddComponent<LayoutRect>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({markerSize, markerSize});
    marker->transform().SetLocalScale({1, 1, 1});
    auto* image = marker->AddComponent<Image>();
    image->sprite = markerSprite;
    image->raycastTarget = false;
    markerImage = image;
    hide();
    return true;
}

void MapMarker::Tick() {
    MapCanvasController* radar = MapCanvasController::Instance();
    if (!radar) return;
    // A HUD made again (its radar with it) takes a new image; the old one went with the old HUD.
    if (!markerImage && !MakeImage(*radar)) return;
    radar->checkIn(*this);
    // Upright however the map turns (the marker group and the inner map are not turned themselves).
    if (Image* image = markerImage.Get()) image->owner()->transform().SetLocalRotation(radar->UprightRotation());
}

void MapMarker::OnDeactivate() { hide(); } // a pooled enemy put away leaves no marker behind

void MapMarker::OnDestroy() {
    if (Image* image = markerImage.Get())
        if (Live(image->owner())) world().Destroy(image->owner());
    markerImage = nullptr;
}

bool MapMarker::isVisible() const {
    Image* image = markerImage.Get();
    return image && image->owner()->activeSelf();
}

void MapMarker::show() {
    if (Image* image = markerImage.Get()) image->owner()->SetActive(true);
}

void MapMarker::hide() {
    if (Image* image = markerImage.Get()) image->owner()->SetActive(false);
}

Vec3 MapMarker::getPosition() const { return owner()->transform().position(); }

void MapMarker::setLocalPos(const Vec3& p) {
    if (Image* image = markerImage.Get())
        if (auto* rect = image->owner()->GetComponent<LayoutRect>()) rect->SetAnchoredPosition({p.x, p.y});
}

void MapMarker::setOpacity(float o) {
    if (Image* image = markerImage.Get()) image->color = Color{1, 1, 1, o};
}

} // namespace ps::game
