#pragma once
// Puts the saved HUD layout on a level's HUD and the play settings on its sticks. The HUD is in
// two resources (the panel UI/GamePanel with its buttons, and the level canvas with the move
// stick tagged "Move" and the look area tagged "Shoot"), so one applier is made for each level
// that has sticks, right after it loads (InstallOnLevels), and finds the controls by name as they
// appear (the panel is shown a little after the load). It applies on first finding them, again
// whenever a layout or the settings are saved (the editor opened from the pause panel) and when
// the window changes size.
//
// In the left-handed layout (the move stick on the right) the HUD's fixed pieces swap sides too.
// It also hides the touch controls while a gamepad is in use, and shows them again at the next
// touch.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutRect.h"
#include "game/hudlayout/HudLayout.h"

namespace ps {
class CanvasGroup;
}

namespace ps::game {

class HudLayoutApplier : public Behaviour {
public:
    static void Describe(TypeBuilder<HudLayoutApplier>& b);
    // After every scene load: an object tagged "HudLayout" that opens the editor on "OpenPanel",
    // with an applier and the aim assist in every scene that has a move or look stick (installed
    // once per process).
    static void InstallOnLevels();

    void Tick() override;

    // Applies the layout for this window now.
    void Apply();
    bool touchHudHidden() const { return hidden_; }
    // The HUD canvas in canvas units (the screen over the canvas's scale factor).
    static Vec2 CanvasUnits(SceneObject* onCanvas);

private:
    struct Original {
        Ref<LayoutRect> rect;
        Vec2 position, size;
    };
    struct Target {
        std::string control;
        Ref<SceneObject> object;
        std::vector<Original> children; // the descendants' authored places
        float opacity = 1;
    };
    bool Resolve();
    void Add(const std::string& control, SceneObject* o);
    void ApplyControl(const HudControl& c, Target& t, const Vec2& canvas);
    void ApplySettings();
    void SetHidden(bool hidden);
    static CanvasGroup* GroupOf(SceneObject* o);

    // The HUD's fixed pieces (the level and score, the radar, health and ammo): when the move
    // stick is on the right (the left-handed layout) they swap sides with it.
    struct Decor {
        Ref<LayoutRect> rect;
        Vec2 anchorMin, anchorMax, pivot, position;
    };
    void AddDecor(SceneObject* o);
    void ApplyDecor(bool mirrored);

    std::vector<Target> targets_;
    std::vector<Decor> decor_;
    Ref<SceneObject> panel_, move_, look_;
    int layoutRevision_ = -1, settingsRevision_ = -1;
    int screenW_ = 0, screenH_ = 0;
    bool hidden_ = false;
};

} // namespace ps::game
