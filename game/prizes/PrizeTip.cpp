#include "game/prizes/PrizeTip.h"

#include "game/prizes/TipsPanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void RefreshMainCoins() {
    if (BasePanel* main = UIManager::Instance().GetPanel("MainPanel")) PrizeMessages::ChangeCoins.Send(*main->gameObject());
}

void RefreshMainCounters() {
    if (BasePanel* main = UIManager::Instance().GetPanel("MainPanel")) {
        PrizeMessages::ChangeBrawn.Send(*main->gameObject());
        PrizeMessages::ChangeCoins.Send(*main->gameObject());
    }
}

void ShowPrizeTip(int type, int count, std::function<void()> then) {
    TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>();
    if (!tips) {
        // No tip to take: the prize is paid, so the caller's next step must not wait for it.
        if (then) then();
        RefreshMainCounters();
        return;
    }
    tips->UpdateContext(type, count, [then = std::move(then)] {
        if (then) then();
        RefreshMainCounters();
    });
}

} // namespace ps::game
