#pragma once
// Puts its object (an enemy) on the radar: makes its own marker image in the radar's marker group at
// the first activation and asks the radar every frame where to draw it. isActive decides whether it
// takes part (the enemies switch it on when they come alive and off when they die); a pooled enemy
// keeps its one image across reuse. Without a radar the marker hides and switches itself off.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace ps::game {

class MapCanvasController;

class MapMarker : public Behaviour {
public:
    static void Describe(TypeBuilder<MapMarker>& b);
    // The marker picture the extras register ("Extras/RadarDot").
    static constexpr const char* kDefaultSprite = "Extras/RadarDot";

    std::string markerSprite;
    float markerSize = 6.5f;
    bool isActive = true;
    Ref<Image> markerImage;

    void OnFirstActivate() override;
    void Tick() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    bool isVisible() const;
    void show();
    void hide();
    Vec3 getPosition() const;
    void setLocalPos(const Vec3& p);
    void setOpacity(float o);
    Image* MarkerImage() const { return markerImage.Get(); }

private:
    // The marker's image in the radar's marker group, hidden; false without a group.
    bool MakeImage(MapCanvasController& radar);
};

} // namespace ps::game
