#pragma once
// The HUD's round radar: centred on the player, every enemy carrying a MapMarker drawn by its
// direction and horizontal distance, and an arrow for where the player looks. With rotateMap the map
// turns so that the view direction points up (the arrow stays upright); without it north stays up
// and the arrow turns.
//
// One radar per level: Instance() finds it on first use and keeps it while it lives. With none or
// more than one it answers nullptr, with an error logged once per scene load. The player is found
// by the tag "Player" at the first activation when not set, and again after a scene load when the
// one it had is gone (the HUD outlives its level).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "game/extras/InnerMap.h"
#include "game/extras/MapArrow.h"
#include "game/extras/MarkerGroup.h"

namespace ps::game {

class MapMarker;

class MapCanvasController : public Behaviour {
public:
    static void Describe(TypeBuilder<MapCanvasController>& b);

    Ref<SceneObject> playerTransform;
    float radarDistance = 10;
    bool hideOutOfRadius = true;
    bool useOpacity = true;
    float maxRadarDistance = 10;
    bool rotateMap = false;
    float scale = 1;
    float minimalOpacity = 0.3f;
    Ref<LayoutRect> mapRect;
    Ref<InnerMap> innerMap;
    Ref<MapArrow> mapArrow;
    Ref<MarkerGroup> markerGroup;
    float innerMapRadius = 0;

    static MapCanvasController* Instance();
    // Counts scene loads (the radar's one-error-per-load rules and the player's re-finding).
    static int SceneLoads();

    void OnCreate() override;
    void OnFirstActivate() override;
    void Tick() override;
    void OnDestroy() override;

    // Places, fades, shows or hides one marker.
    void checkIn(MapMarker& marker);
    // Horizontal (x, z) distance from the player to p; 0 without a player.
    float distanceToPlayer(const Vec3& p) const;
    InnerMap* InnerMapComponent() const { return innerMap.Get(); }
    MarkerGroup* MarkerGroupComponent() const { return markerGroup.Get(); }
    // The local rotation that keeps a child of the map (the arrow, a marker) upright on the screen:
    // the map's own turn undone.
    const Quat& UprightRotation() const { return upright_; }
    // The player's yaw in degrees (0: facing +z, 90: facing +x).
    static float YawOf(const SceneObject& player);

private:
    SceneObject* Player();
    int playerSearchLoad_ = -1;
    Quat upright_{1, 0, 0, 0};
};

} // namespace ps::game
