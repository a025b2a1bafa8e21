#include "game/extras/MapCanvasController.h"

#include <cmath>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/extras/MapMarker.h"

namespace ps::game {

namespace {
Ref<MapCanvasController> gInstance;
// The scene load at which a search found no radar or several (and said so); -1: search again.
int gFailedLoad = -1;
int gLoads = 0;

bool Live(const Object* o) { return o && !o->isDestroyed(); }
} // namespace

int MapCanvasController::SceneLoads() {
    static const int listener = SceneLoader::AddLoadedListener([](const std::string&) { ++gLoads; });
    (void)listener;
    return gLoads;
}

MapCanvasController* MapCanvasController::Instance() {
    MapCanvasController* live = gInstance.Get();
    if (Live(live)) return live;
    gInstance = nullptr;
    const int load = SceneLoads();
    if (gFailedLoad == load) return nullptr; // already said for this load
    World* world = World::Current();
    if (!world) return nullptr;
    std::vector<MapCanvasController*> found = world->FindObjectsOfType<MapCanvasController>(true);
    std::erase_if(found, [](const MapCanvasController* c) { return !Live(c); });
    if (found.size() == 1) {
        gInstance = found.front();
        return found.front();
    }
    gFailedLoad = load;
    if (found.empty()) Log::Error("MapCanvasController is missing from the HUD canvas.");
    else Log::Error("You have more than one MapCanvasController in the scene.");
    return nullptr;
}

void MapCanvasController::Describe(TypeBuilder<MapCanvasController>& b) {
    b.Field("playerTransform", &MapCanvasController::playerTransform)
        .Field("radarDistance", &MapCanvasController::radarDistance)
        .Field("hideOutOfRadius", &MapCanvasController::hideOutOfRadius)
        .Field("useOpacity", &MapCanvasController::useOpacity)
        .Field("maxRadarDistance", &MapCanvasController::maxRadarDistance)
        .Field("rotateMap", &MapCanvasController::rotateMap)
        .Field("scale", &MapCanvasController::scale)
        .Field("minimalOpacity", &MapCanvasController::minimalOpacity);
}

void MapCanvasController::OnCreate() {
    gFailedLoad = -1; // a new radar: the next question searches again
    mapRect = owner()->GetComponent<LayoutRect>();
    innerMap = owner()->GetComponentInChildren<InnerMap>(true);
    mapArrow = owner()->GetComponentInChildren<MapArrow>(true);
    markerGroup = owner()->GetComponentInChildren<MarkerGroup>(true);
    if (!innerMap) Log::Error("InnerMap component is missing from children");
    if (!mapArrow) Log::Error("MapArrow component is missing from children");
    if (!markerGroup) Log::Error("MerkerGroup component is missing. It must be a child of InnerMap");
    if (InnerMap* inner = innerMap.Get()) innerMapRadius = inner->getMapRadius();
}

void MapCanvasController::OnFirstActivate() {
    playerSearchLoad_ = SceneLoads();
    if (playerTransform) return;
    playerTransform = world().FindWithTag("Player");
    // The HUD resource cannot name a level's player: not finding one (a template built on its
    // own, a menu scene) is no error of its content.
    if (!playerTransform) Log::Info("You must specify the player transform");
}

void MapCanvasController::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
    gFailedLoad = -1;
}

SceneObject* MapCanvasController::Player() {
    SceneObject* p = playerTransform.Get();
    if (Live(p)) return p;
    // Gone with its level: the next level's player, looked for once per scene load.
    const int load = SceneLoads();
    if (playerSearchLoad_ == load) return nullptr;
    playerSearchLoad_ = load;
    playerTransform = world().FindWithTag("Player");
    return playerTransform.Get();
}

float MapCanvasController::YawOf(const SceneObject& player) {
    const Vec3 f = player.transform().forward();
    if (f.x == 0 && f.z == 0) return 0;
    return glm::degrees(std::atan2(f.x, f.z));
}

float MapCanvasController::distanceToPlayer(const Vec3& p) const {
    const SceneObject* player = playerTransform.Get();
    if (!Live(player)) return 0;
    const Vec3 q = player->transform().position();
    return std::hypot(p.x - q.x, p.z - q.z);
}

void MapCanvasController::Tick() {
    SceneObject* player = Player();
    if (!player) return;
    const float yaw = YawOf(*player);
    // A positive angle about z turns a rectangle anticlockwise on the screen. The arrow and the
    // markers sit inside the radar: they are kept upright by turning them back by the map's own
    // turn (local rotations only, so nothing depends on how the canvas maps its world to pixels).
    const Quat mapTurn = rotateMap ? Euler(0, 0, yaw) : Quat{1, 0, 0, 0};
    upright_ = glm::inverse(mapTurn);
    if (LayoutRect* r = mapRect.Get()) r->transform().SetLocalRotation(mapTurn);
    if (MapArrow* arrow = mapArrow.Get()) arrow->rotate(rotateMap ? upright_ : Euler(0, 0, -yaw));
}

void MapCanvasController::checkIn(MapMarker& marker) {
    SceneObject* player = playerTransform.Get();
    if (!Live(player)) return;
    if (!marker.isActive) {
        if (marker.isVisible()) marker.hide();
        return;
    }
    const float R = radarDistance * scale;
    const float Rmax = maxRadarDistance * scale;
    if (!(R > 0)) { // nothing can be shown on a radar of no size
        if (marker.isVisible()) marker.hide();
        return;
    }
    const Vec3 p = marker.getPosition();
    const float D = distanceToPlayer(p);
    float opacity = 1;
    float d = D;
    if (D > R) {
        if (hideOutOfRadius || D > Rmax) {
            if (marker.isVisible()) marker.hide();
            return;
        }
        d = R;
        if (useOpacity) {
            opacity = 1 - (D - R) / (Rmax - R);
            if (opacity < minimalOpacity) opacity = minimalOpacity;
        }
    }
    if (!marker.isVisible()) marker.show();
    const Vec3 q = player->transform().position();
    Vec3 dir{p.x - q.x, p.z - q.z, 0};
    const float len = std::hypot(dir.x, dir.y);
    dir = len > 0 ? dir / len : Vec3{0, 0, 0};
    marker.setLocalPos(dir * (d / R) * (innerMapRadius - marker.markerSize / 2));
    marker.setOpacity(opacity);
}

} // namespace ps::game
