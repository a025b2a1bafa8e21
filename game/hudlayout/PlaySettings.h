#pragma once
// The player's control and display settings, kept in the save store beside the game's keys:
// look sensitivity (the classic menu's key "sensitivy"), invert look, the move stick's mode,
// aim assist, the frame cap with vsync, and pausing (sound muted) while the window or page has
// no focus. Read once from the store, written back by Save(); the shells read `Current()` every
// frame (cheap: no store access).
#include <string>

#include "engine/ui/Joystick.h"

namespace ps {
class SaveStore;
}

namespace ps::game {

struct PlaySettings {
    static constexpr const char* kInvertKey = "hud.invertLook";
    static constexpr const char* kStickModeKey = "hud.moveStickMode";
    static constexpr const char* kAimAssistKey = "hud.aimAssist";
    static constexpr const char* kFrameCapKey = "hud.frameCap";
    static constexpr const char* kVsyncKey = "hud.vsync";
    static constexpr const char* kFocusPauseKey = "hud.pauseOnFocusLoss";
    static constexpr int kFrameCaps[] = {30, 60, 0}; // 0: unlimited

    float sensitivity = 0.5f; // 0..1; 0.5 turns the view as the sticks always did
    bool invertLook = false;
    JoystickType moveStickMode = JoystickType::Fixed;
    bool aimAssist = false;
    int frameCap = 60;
    bool vsync = true;
    bool pauseOnFocusLoss = true;

    // The look stick's factor for this sensitivity: 0.25 .. 1.75, 1 at 0.5.
    float LookFactor() const { return 0.25f + 1.5f * sensitivity; }
    // The next frame cap in the cycle 30, 60, unlimited.
    static int NextFrameCap(int cap);

    static PlaySettings Load(const SaveStore& store);
    void Save(SaveStore& store) const;

    // The settings in force (loaded from the current store on first use).
    static PlaySettings& Current();
    static void ReloadCurrent();
    // Bumped at every change, so readers can tell when to apply again.
    static int& revision();
};

} // namespace ps::game
