#pragma once
// The unlock offer. Opened from the level list, a watched video "unLock" unlocks the next level and
// redraws the list's locks. Opened by the unlock-skin shop (ForSkin), the same button asks for the
// video "unlockSkin" and, once watched, owns that skin instead: the dialog remembers what it was
// opened for, so a skin's video never unlocks a level.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/ui/Button.h"
#include "game/economy/VideoOfferPanel.h"

namespace ps::game {

class UnlockPanel : public VideoOfferPanel {
public:
    static constexpr const char* kPanelName = "UnlockPanel";
    static void Describe(TypeBuilder<UnlockPanel>& b);

    Ref<Button> unLockBtn;
    Ref<Button> closeBtn;

    void Init() override;
    // Every show starts as the level offer; the unlock-skin shop names its skin right after.
    void ShowPanel() override;
    // The video button: the level, or the skin it was opened for.
    void UnLockLevel();
    // From the unlock-skin shop: the next watched video stores 1 under `skinStateKey`.
    void ForSkin(const std::string& skinStateKey);
    const std::string& skinKey() const { return skinKey_; }
    static void PayLevel();

protected:
    const char* panelName() const override { return kPanelName; }

private:
    std::string skinKey_; // empty: a level
};

} // namespace ps::game
