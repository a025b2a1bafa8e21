#pragma once
// A toast on the HUD: shows its label with a line of text and hides it 3 s later. Toasts are not
// queued: each one shown starts its own 3 s, and the first to end hides the label. The timing runs on
// the HUD object, not on whoever asked, so a toast still hides when its caller is disabled (the player
// at death) and one asked for afterwards still shows.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class HudToast : public Behaviour {
public:
    static constexpr float kSeconds = 3;

    Ref<SceneObject> label; // an object with a Text, hidden between toasts

    // The toast of the HUD `hud`, added there on first use.
    static HudToast* On(SceneObject* hud);

    void Show(const std::string& text);

private:
    Routine HideLater();
};

} // namespace ps::game
