#pragma once
// A floating text from the pool (pickup messages, damage numbers): it follows a world point 3 units
// above its anchor, rises 3.6 units over `timeShowText` seconds, shrinks with distance, hides while
// the point is behind the camera, and deactivates at the end. Its label is moved under `pr`, the
// HUD's "Canvas/Panel/HPEnemy".
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ps::game {

class TextEffect : public Behaviour {
public:
    static void Describe(TypeBuilder<TextEffect>& b);
    static constexpr const char* kParentPath = "Canvas/Panel/HPEnemy";

    Vec3 pos3D{0, 0, 0};
    Ref<SceneObject> pr;
    Ref<Text> text;
    float timeShowText = 1.2f;
    float vy = 1;
    float dy = 0;

    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;

    // Sets the label's text (callers set it before activating).
    void SetText(const std::string& s);

private:
    void Place();
};

} // namespace ps::game
