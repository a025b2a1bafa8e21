/*
 * Prepares prize tests and measures how well draws match expected shares. Set-up runs the base
 * panel fixture first, then registers the prize types, seeds the random stream, starts the
 * receiver and empties both balances, so what a test later reads in them is what it set or won.
 * Its helpers show a panel and let frames pass, take a prize by pressing the tip's button, and
 * read the wallet.
 */
#pragma once
// The panels fixture with the prize screens registered, the receiver running and a seeded stream.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/prizes/PrizeTypes.h"
#include "game/prizes/TipsPanel.h"
#include "game/state/BrawnManager.h"
#include "tests/game/ui/PanelFixture.h"

namespace ps::game::test {

class PrizeFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // A function static is initialised on the first call only, so later tests in the same
        // process do not register the types again.
        static bool registered = [] {
            RegisterPrizeTypes();
            return true;
        }();
        (void)registered;
        Random::Seed(20261230);
        ASSERT_NE(StartReceiver(), nullptr);
        BrawnManager::Instance().SetCoins(0);
        BrawnManager::Instance().SetBrawns(0);
    }

    template <class T>
    T* Show() {
        T* p = ui().ShowPanel<T>();
        Step(0.5f);
        return p;
    }
    TipsPanel* Tips() { return dynamic_cast<TipsPanel*>(ui().Find(TipsPanel::kPanelName)); }
    // A panel that is still found but already hiding counts as not shown.
    bool Shown(const char* name) {
        BasePanel* p = ui().Find(name);
        return p && p->gameObject()->activeSelf() && !p->isHiding();
    }
    // Takes the shown prize of the tip.
    void TakeTip() {
        TipsPanel* tips = Tips();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(tips, nullptr);
        ASSERT_TRUE(tips->getBtn);
        tips->getBtn->Press();
        Step(0.05f);
    }
    static bool Interactable(const Ref<Button>& b) { return b && b->interactable; }
    int Coins() { return BrawnManager::Instance().Coins(); }
    int Brawns() { return BrawnManager::Instance().Brawns(); }
};

// Pearson's statistic of observed counts against expected shares (any scale).
inline double ChiSquare(const std::vector<int>& observed, const std::vector<double>& share) {
    // Shares are scaled to the observed total: counts {30, 10} with shares {1, 1} expect 20 each,
    // giving 100/20 + 100/20 = 10. Both lists must have the same length, and each share must be
    // above zero because it ends up as a divisor.
    double total = 0, shares = 0;
    for (int o : observed) total += o;
    for (double s : share) shares += s;
    double chi = 0;
    for (size_t i = 0; i < observed.size(); ++i) {
        const double e = total * share[i] / shares;
        chi += (observed[i] - e) * (observed[i] - e) / e;
    }
    return chi;
}

} // namespace ps::game::test
