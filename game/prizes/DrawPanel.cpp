/*
 * Runs the lucky draw panel around a chance count kept in the store under drawCountPPName. The
 * draw button starts the ring, the video button adds chances through AddDrawCount, and
 * GetRewardDraw pays the box it is given. InitDrawCount brings the label and both buttons in line
 * with the stored count, so it has to run after a change to that count.
 */
#include "game/prizes/DrawPanel.h"

#include <memory>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIdeSystem.h"
#include "game/prizes/PrizeTable.h"
#include "game/prizes/PrizeTip.h"
#include "game/prizes/TipsPanel.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
void ButtonSound() {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(SoundPaths::kButton));
}
} // namespace

void DrawPanel::Init() {
    hooks_.Add(closeBtn.Get(), [this] {
        Close();
        ButtonSound();
    });
    hooks_.Add(drawBtn.Get(), [this] {
        if (goLuckyDraw* ring = luckyDraw.Get()) ring->StartLuckyDraw();
        ButtonSound();
    });
    hooks_.Add(getCountBtn.Get(), [this] {
        AddDrawCount();
        ButtonSound();
    });
    InitDrawCount();
}

void DrawPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame();
}

void DrawPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void DrawPanel::Close() {
    const goLuckyDraw* ring = luckyDraw.Get();
    if (ring && ring->isRotate) return; // the chance is spent: the draw runs to its prize
    UIManager::Instance().HidePanel(kPanelName);
}

int DrawPanel::GetDrawCount() const { return SaveStore::Current().GetInt(drawCountPPName, 0); }

// The two buttons take turns: at 0 the label reads X0, the draw button is disabled and the video
// button appears; at 5 it reads X5, drawing is enabled and the video button is hidden.
void DrawPanel::InitDrawCount() {
    const int n = GetDrawCount();
    if (Button* b = getCountBtn.Get()) b->gameObject()->SetActive(n <= 0);
    if (Text* t = numTxt.Get()) t->SetText("X" + std::to_string(n));
    if (Button* b = drawBtn.Get()) b->SetInteractable(n > 0);
}

void DrawPanel::AddDrawCount() {
    // One video request at a time; the flag is cleared when the answer arrives, whether the video
    // was watched or not.
    if (requesting_) return;
    requesting_ = true;
    Ref<DrawPanel> self(this);
    // The key is copied so that a watched video can still be credited after the panel has been
    // destroyed.
    const std::string key = drawCountPPName;
    auto answered = std::make_shared<bool>(false);
    ClientIdeSystem::Control("ADShowVideo", "GetDrawCount", true, [self, key, answered](bool watched) {
        // The shared flag lets only the first answer count, so a repeated callback cannot add the
        // chances twice.
        if (*answered) return;
        *answered = true;
        DrawPanel* live = self.Get();
        if (live) live->requesting_ = false;
        if (!watched) {
            AdShow::AdAlert("获得抽奖次数失败!", "Failed to get draw count!");
            return;
        }
        SaveStore& store = SaveStore::Current();
        // The count is read again at answer time, so chances spent while the video ran stay spent:
        // 2 left becomes 7.
        store.SetInt(key, store.GetInt(key, 0) + kChancesPerVideo);
        store.Save();
        // The panel is looked up afresh before the refresh, and skipped if it is gone; the chances
        // are already saved by then.
        if ((live = self.Get())) live->InitDrawCount();
        AdShow::AdAlert("成功获得5次抽奖机会!", "Successfully obtained 5 chances of winning the lottery!");
    });
}

// Static, so a prize can be paid without a live panel. An item is recorded in the store before its
// tip is shown, while other prizes go through Prizes::Pay.
void DrawPanel::GetRewardDraw(int id, const DrawPanel* panel) {
    if (id < 0 || id >= Prizes::kRingBoxes) {
        Log::Error("DrawPanel: no prize box " + std::to_string(id));
        return;
    }
    if (Prizes::RingIsItem(id)) {
        SaveStore& store = SaveStore::Current();
        store.SetInt(Prizes::RingItemKey(id), 1);
        store.Save();
        // Item pictures are counted from box 4, so box 5 takes itemSprite[1]. An index outside the
        // list gives an empty picture name, and the item is still granted.
        const size_t pic = size_t(id - 4);
        const std::string icon = panel && pic < panel->itemSprite.size() ? panel->itemSprite[pic] : std::string();
        if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>())
            tips->UpdateContext(std::string(Prizes::RingItemName(id)), icon);
        return;
    }
    const Prize prize = Prizes::RingPrize(id);
    Prizes::Pay(prize);
    ShowPrizeTip(prize.type, prize.count);
}

void DrawPanel::Describe(TypeBuilder<DrawPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("closeBtn", &DrawPanel::closeBtn)
        .Field("drawBtn", &DrawPanel::drawBtn)
        .Field("getCountBtn", &DrawPanel::getCountBtn)
        .Field("goLuckyDraw", &DrawPanel::luckyDraw)
        .Field("numTxt", &DrawPanel::numTxt)
        .ResourceName("itemSprite", &DrawPanel::itemSprite, "sprite")
        .Field("drawCountPPName", &DrawPanel::drawCountPPName);
}

} // namespace ps::game
