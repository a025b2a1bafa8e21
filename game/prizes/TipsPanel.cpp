/*
 * Feeds the tip through one path: both UpdateContext forms build an Entry and hand it to Add,
 * which presents it or queues it behind the shown one. Get closes the cycle by clearing showing_,
 * running the action and pulling the next entry. showing_ decides between display and queue, so it
 * must change together with GetAction.
 */
#include "game/prizes/TipsPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/host/AdShow.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
const std::string kNoSprite;
}

void TipsPanel::Init() {
    hooks_.Add(getBtn.Get(), [this] {
        Get();
        if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(SoundPaths::kButton));
    });
}

void TipsPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

// Returns a reference, so the fallback has to outlive the call. With a single sprite in the list,
// type 2 gives index 1 and falls back to kNoSprite.
const std::string& TipsPanel::SpriteFor(int type) const {
    const size_t i = type == 2 ? 1 : 0;
    return i < sprites.size() ? sprites[i] : kNoSprite;
}

void TipsPanel::UpdateContext(int type, int count, std::function<void()> cellBack) {
    Entry e;
    e.type = type;
    e.count = count;
    e.action = std::move(cellBack);
    Add(std::move(e));
}

void TipsPanel::UpdateContext(const std::string& name, const std::string& icon) {
    Entry e;
    // No action is set, so Get finds an empty function and just moves on.
    e.named = true;
    e.name = name;
    e.icon = icon;
    Add(std::move(e));
}

void TipsPanel::Add(Entry e) {
    if (showing_) queue_.push_back(std::move(e));
    else Present(std::move(e));
}

void TipsPanel::Present(Entry e) {
    showing_ = true;
    GetAction = std::move(e.action);
    if (e.named) {
        if (Text* t = countText.Get()) t->SetText(e.name);
        if (Image* img = image.Get()) img->sprite = e.icon;
        return;
    }
    if (Text* t = countText.Get()) t->SetText(std::to_string(e.count));
    if (Image* img = image.Get()) {
        img->sprite = SpriteFor(e.type);
        img->SetNativeSize();
    }
}

void TipsPanel::Get() {
    if (!showing_) return;
    // Cleared before the action runs, so a prize added by the action is presented at once, ahead
    // of those already queued.
    showing_ = false;
    // Taken out first: the action runs once, whatever it does to this panel.
    std::function<void()> action = std::move(GetAction);
    GetAction = nullptr;
    // The action may destroy this panel, so members are reached only through the checked handle
    // from here on.
    Ref<TipsPanel> self(this);
    if (action) action();
    TipsPanel* live = self.Get();
    if (!live || live->showing_) return; // the action showed the next prize itself
    if (!live->queue_.empty()) {
        Entry next = std::move(live->queue_.front());
        live->queue_.pop_front();
        live->Present(std::move(next));
        live->PanelFadeIn();
        return;
    }
    UIManager::Instance().HidePanel(kPanelName);
}

void TipsPanel::Describe(TypeBuilder<TipsPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("image", &TipsPanel::image)
        .Field("countText", &TipsPanel::countText)
        .Field("getBtn", &TipsPanel::getBtn)
        .ResourceName("sprites", &TipsPanel::sprites, "sprite");
}

} // namespace ps::game
