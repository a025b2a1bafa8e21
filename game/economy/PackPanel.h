#pragma once
// The one-time gift pack: a watched video "GetPackItem" stores the pack's two items and the claim,
// shows the prize dialog with the pack's name and picture, and hides the get button for good. A
// claimed pack is never paid again, however many answers or presses come.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/economy/ButtonWiring.h"
#include "game/economy/RewardVideo.h"
#include "game/state/SaveKeys.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class PackPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "PackPanel";
    static constexpr const char* kPrizeName = "暑期大礼包";
    static void Describe(TypeBuilder<PackPanel>& b);

    Ref<Button> closeBtn;
    Ref<Button> getPackBtn;
    std::string itemSprite; // the pack's picture
    std::string SavePackGetState{SaveKeys::kPackGetState};

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { wiring_.Clear(); }

    void GetPackReward();
    void RefreshGetButton();
    bool claimed() const;

private:
    ButtonWiring wiring_;
    RewardVideo video_;
};

} // namespace ps::game
