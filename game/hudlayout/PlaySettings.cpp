/*
 * Reads the settings from the save store, checks the values that have a limited range, and keeps
 * one copy in memory for Current(). Save writes the store first, then replaces that copy and bumps
 * the revision; ReloadCurrent refills the copy from the store.
 */
#include "game/hudlayout/PlaySettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/SaveStore.h"
#include "game/state/GameSession.h"
#include "game/state/SaveKeys.h"

namespace ps::game {

namespace {
std::optional<PlaySettings>& Held() {
    static std::optional<PlaySettings> held;
    return held;
}
} // namespace

int PlaySettings::NextFrameCap(int cap) {
    const int n = int(std::size(kFrameCaps));
    // The modulo wraps the last entry to the first: 30 gives 60, 60 gives 0 and 0 gives 30. A cap
    // that is not listed falls through to 30.
    for (int i = 0; i < n; ++i)
        if (kFrameCaps[i] == cap) return kFrameCaps[(i + 1) % n];
    return kFrameCaps[0];
}

PlaySettings PlaySettings::Load(const SaveStore& store) {
    PlaySettings s;
    const float sens = store.GetFloat(SaveKeys::kSensitivity, s.sensitivity);
    // A NaN would pass through clamp unchanged, so non-finite values are caught first; 1.7 becomes
    // 1.
    s.sensitivity = std::isfinite(sens) ? std::clamp(sens, 0.f, 1.f) : 0.5f;
    s.invertLook = store.GetInt(kInvertKey, 0) != 0;
    const int mode = store.GetInt(kStickModeKey, 0);
    s.moveStickMode = mode >= 0 && mode <= 2 ? JoystickType(mode) : JoystickType::Fixed;
    s.aimAssist = store.GetInt(kAimAssistKey, 0) != 0;
    const int cap = store.GetInt(kFrameCapKey, s.frameCap);
    s.frameCap = std::find(std::begin(kFrameCaps), std::end(kFrameCaps), cap) != std::end(kFrameCaps) ? cap : 60;
    s.vsync = store.GetInt(kVsyncKey, 1) != 0;
    s.pauseOnFocusLoss = store.GetInt(kFocusPauseKey, 1) != 0;
    return s;
}

void PlaySettings::Save(SaveStore& store) const {
    store.SetFloat(SaveKeys::kSensitivity, sensitivity);
    store.SetInt(kInvertKey, invertLook ? 1 : 0);
    store.SetInt(kStickModeKey, int(moveStickMode));
    store.SetInt(kAimAssistKey, aimAssist ? 1 : 0);
    store.SetInt(kFrameCapKey, frameCap);
    store.SetInt(kVsyncKey, vsync ? 1 : 0);
    store.SetInt(kFocusPauseKey, pauseOnFocusLoss ? 1 : 0);
    store.Save();
    GameSession::current.sensitivity = sensitivity;
    Held() = *this;
    ++revision();
}

PlaySettings& PlaySettings::Current() {
    // The copy is empty until first use, so the store is read here once and later calls return
    // what is held.
    if (!Held()) Held() = Load(SaveStore::Current());
    return *Held();
}

void PlaySettings::ReloadCurrent() {
    Held() = Load(SaveStore::Current());
    ++revision();
}

int& PlaySettings::revision() {
    static int r = 0;
    return r;
}

} // namespace ps::game
