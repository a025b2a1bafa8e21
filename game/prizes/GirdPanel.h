#pragma once
// The nine-grid draw: nine covered boxes, each hiding a fixed prize. A draw opens a covered box at
// random and pays it; opened boxes stay open for good (the "GirdBox" keys). Two draws of each
// opening are free while at most one box was open before; every further box costs a video.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/prizes/ButtonHooks.h"
#include "game/prizes/GirdImg.h"
#include "game/prizes/GirdItem.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class GirdPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "GirdPanel";
    static constexpr int kBoxes = 9;
    static void Describe(TypeBuilder<GirdPanel>& b);

    Ref<Button> closeBtn;
    Ref<Button> openBtn; // a draw for a video
    Ref<Button> freeBtn;
    std::vector<Ref<GirdItem>> Items; // index = box id
    std::vector<Ref<GirdImg>> imgs;   // index = box id
    std::vector<std::string> sprites; // [0] coins, [1] brawns

    std::vector<int> dwIds; // boxes still covered
    int drawCount = 0;
    int drawLimitCount = 2;

    void Init() override;
    void ShowPanel() override;

    void DrawBox();
    void AdDrawBox();
    // Pays box `id`, stores it open and shows the tip.
    void OnDraw(int id);
    const std::string& GetImg(int type) const;

    static std::string BoxKey(int id) { return "GirdBox" + std::to_string(id); }
    // The boxes the store holds covered, in id order.
    static std::vector<int> CoveredInStore();
    bool requesting() const { return requesting_; }

private:
    void Rebuild();
    void Open(int id); // cover off, picture grown
    void OfferVideoOnly();
    static void PayBox(int id);

    bool requesting_ = false;
    ButtonHooks hooks_;
};

} // namespace ps::game
