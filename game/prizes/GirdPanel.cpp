/*
 * Runs the nine-grid of prize boxes, whose opened state is kept in the store under one key per
 * box. Rebuild reads it into the covers, the pictures and dwIds, the list of boxes still covered.
 * A box is opened either by DrawBox, free up to drawLimitCount, or by AdDrawBox after a watched
 * video; both pay through PayBox and then uncover the box with Open.
 */
#include "game/prizes/GirdPanel.h"

#include <algorithm>
#include <memory>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIdeSystem.h"
#include "game/prizes/PrizeDraws.h"
#include "game/prizes/PrizeTable.h"
#include "game/prizes/PrizeTip.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
const std::string kNoSprite;
void ButtonSound() {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(SoundPaths::kButton));
}
void SetShown(Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
void AllOpenAlert() { AdShow::AdAlert("恭喜已领取完全部九宫格奖励!", "Congratulations on receiving all the Nine Palaces rewards!"); }
} // namespace

// Reads the store, not dwIds, so it gives the right answer even when no panel exists.
std::vector<int> GirdPanel::CoveredInStore() {
    std::vector<int> covered;
    for (int id = 0; id < kBoxes; ++id)
        if (SaveStore::Current().GetInt(BoxKey(id), 0) != 1) covered.push_back(id);
    return covered;
}

// Starts with every box listed as covered and strikes out those stored as 1. Boxes are matched
// here by their id field but by position in Open, so the entry at position k has to carry id k.
void GirdPanel::Rebuild() {
    dwIds.clear();
    for (int id = 0; id < kBoxes; ++id) dwIds.push_back(id);
    for (Ref<GirdItem>& r : Items) {
        GirdItem* item = r.Get();
        if (!item) continue;
        const int s = SaveStore::Current().GetInt(BoxKey(item->id), 0);
        item->UpdateState(s);
        if (s == 1) std::erase(dwIds, item->id);
    }
    for (Ref<GirdImg>& r : imgs) {
        GirdImg* img = r.Get();
        if (!img) continue;
        img->type = Prizes::GetDrawType(img->id);
        img->state = SaveStore::Current().GetInt(BoxKey(img->id), 0);
        // Type and state are set first, because InitItem shows the picture at once when the state
        // is 1.
        img->InitItem(GetImg(img->type));
    }
}

void GirdPanel::Init() {
    Rebuild();
    hooks_.Add(closeBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        ButtonSound();
    });
    SetShown(openBtn.Get(), false);
    hooks_.Add(openBtn.Get(), [this] {
        AdDrawBox();
        ButtonSound();
    });
    hooks_.Add(freeBtn.Get(), [this] {
        DrawBox();
        ButtonSound();
    });
    // The stored boxes decide this, as drawCount is not saved: with two of nine boxes opened, 7
    // are left and the panel starts with the free button hidden.
    if (dwIds.size() <= 7) OfferVideoOnly();
}

void GirdPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame();
}

// Type 2 takes the second sprite and other types the first. The fallback is a file-level string,
// so the returned reference stays valid.
const std::string& GirdPanel::GetImg(int type) const {
    const size_t i = type == 2 ? 1 : 0;
    return i < sprites.size() ? sprites[i] : kNoSprite;
}

void GirdPanel::OfferVideoOnly() {
    SetShown(openBtn.Get(), true);
    SetShown(freeBtn.Get(), false);
}

void GirdPanel::Open(int id) {
    if (id >= 0 && size_t(id) < Items.size())
        if (GirdItem* item = Items[size_t(id)].Get()) item->UpdateState(1);
    if (id >= 0 && size_t(id) < imgs.size())
        if (GirdImg* img = imgs[size_t(id)].Get()) {
            img->state = 1;
            img->ShowImg();
        }
}

void GirdPanel::DrawBox() {
    if (dwIds.empty()) {
        AllOpenAlert();
        return;
    }
    // With drawLimitCount 2, the first call opens a box, the second opens one and swaps the
    // buttons, and a third opens nothing.
    ++drawCount;
    if (drawCount <= drawLimitCount) {
        const int id = PrizeDraws::PickBox(dwIds);
        // Paid and saved before the box is uncovered, so the picture is not shown for a prize that
        // has not been recorded.
        OnDraw(id);
        Open(id);
    }
    if (drawCount == drawLimitCount) OfferVideoOnly();
}

// Uses no panel state, which lets the video callback pay after the panel has gone. The box is
// marked as opened in the same step as the payment, which takes it out of later draws from the
// store.
void GirdPanel::PayBox(int id) {
    const Prize prize = Prizes::Grid(id);
    Prizes::Pay(prize);
    SaveStore::Current().SetInt(BoxKey(id), 1);
    SaveStore::Current().Save();
    ShowPrizeTip(prize.type, prize.count);
}

void GirdPanel::OnDraw(int id) {
    if (id < 0 || id >= kBoxes) {
        Log::Error("GirdPanel: no box " + std::to_string(id));
        return;
    }
    std::erase(dwIds, id);
    PayBox(id);
}

void GirdPanel::AdDrawBox() {
    if (requesting_) return;
    // An empty dwIds alone does not stop the request, since the answer draws from the store and
    // may still find a covered box there.
    if (dwIds.empty() && CoveredInStore().empty()) {
        AllOpenAlert(); // nothing left to win: no video is asked for
        return;
    }
    requesting_ = true;
    Ref<GirdPanel> self(this);
    auto answered = std::make_shared<bool>(false);
    ClientIdeSystem::Control("ADShowVideo", "GirdDraw", true, [self, answered](bool watched) {
        // Only the first answer is taken; a repeat would otherwise open and pay another box.
        if (*answered) return;
        *answered = true;
        GirdPanel* live = self.Get();
        if (live) live->requesting_ = false;
        if (!watched) {
            AdShow::AdAlert("进行抽奖失败!", "Failed to draw lottery!");
            return;
        }
        // Drawn from the store: the panel may be gone, or another opening changed the boxes.
        const int id = PrizeDraws::PickBox(CoveredInStore());
        // A negative id leaves before anything is paid or saved.
        if (id < 0) return;
        PayBox(id);
        // The panel is looked up again after paying; if it is gone, the prize stands and the next
        // Rebuild shows the box as opened.
        if ((live = self.Get())) {
            std::erase(live->dwIds, id);
            live->Open(id);
        }
    });
}

void GirdPanel::Describe(TypeBuilder<GirdPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("closeBtn", &GirdPanel::closeBtn)
        .Field("openBtn", &GirdPanel::openBtn)
        .Field("freeBtn", &GirdPanel::freeBtn)
        .Field("Items", &GirdPanel::Items)
        .Field("imgs", &GirdPanel::imgs)
        .ResourceName("sprites", &GirdPanel::sprites, "sprite")
        .Field("drawLimitCount", &GirdPanel::drawLimitCount);
}

} // namespace ps::game
