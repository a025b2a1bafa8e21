#pragma once
// The lucky draw: a ring of eight prize boxes (goLuckyDraw), one chance per draw, five chances for a
// rewarded video. Closing does nothing while a draw runs, so a spent chance always pays.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/prizes/ButtonHooks.h"
#include "game/prizes/goLuckyDraw.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class DrawPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "DrawPanel";
    static constexpr int kChancesPerVideo = 5;
    static void Describe(TypeBuilder<DrawPanel>& b);

    Ref<Button> closeBtn;
    Ref<Button> drawBtn;
    Ref<Button> getCountBtn;
    Ref<goLuckyDraw> luckyDraw; // the ring inside the panel
    Ref<Text> numTxt;
    std::vector<std::string> itemSprite; // pictures of the four item prizes
    std::string drawCountPPName = "DrovenmarkLotteryDrawCount";

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void InitDrawCount();
    int GetDrawCount() const;
    void AddDrawCount();
    // Pays box `id` and shows its tip; `panel` (may be null) gives the item pictures.
    static void GetRewardDraw(int id, const DrawPanel* panel);
    void Close();
    bool requesting() const { return requesting_; }

private:
    bool requesting_ = false;
    ButtonHooks hooks_;
};

} // namespace ps::game
