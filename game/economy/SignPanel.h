#pragma once
// The seven-day sign-in calendar. The first sign stores its date; from then on today's day index is
// the number of calendar days since that date (capped at 7: the week is over). Each day can be
// signed once, on its day, for a growing coin reward; a past day left unsigned can be made up by
// watching a video. A make-up of a signed day, of today or of a day ahead is refused, and checked
// again from the store when the video's answer comes (the panel may be gone by then).
//
// Each day entry has at least six children: child 3 is the "not signed" face (holding "Lock", shown
// for days ahead, and "MakeUp", the video button shown for past days), child 4 today's face (holding
// "Sign", the sign button) and child 5 the signed face.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/economy/ButtonWiring.h"
#include "game/economy/RewardVideo.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class SignPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "SignPanel";
    static constexpr int kDays = 7;
    static void Describe(TypeBuilder<SignPanel>& b);

    Ref<Button> closeBtn;
    std::vector<Ref<SceneObject>> checkInButtons;
    std::vector<int> checkInRecords = std::vector<int>(kDays, 0); // 0 none, 1 not signed, 2 signed
    int diffDay = 0;
    int signId = 0;
    int rewardDay = kDays;

    // Wires the buttons on its first run only; every run refreshes the calendar from the store.
    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { wiring_.Clear(); }

    void Sign(int id);   // today, pressed on the entry of day number id (1..7)
    void BuSign(int id); // make-up of day number id (1..7) after a video
    static void GetReward(int day);
    static int RewardOf(int day);

    // Today's day index from the store and the clock: 0 before the first sign, then the whole
    // calendar days since it (negative when the clock was set back), at most 7.
    static int DayIndexToday(int cap = kDays);
    // Why a make-up of day index `day` is refused now, or "" when it is allowed.
    static std::string MakeUpRefusal(int day);

private:
    void Wire();
    void Refresh();
    void ShowEntry(int i);
    void StoreRecords();
    bool wired_ = false;
    ButtonWiring wiring_;
    RewardVideo video_;
};

} // namespace ps::game
