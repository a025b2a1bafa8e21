/*
 * Runs the daily sign-in: today's reward is taken directly, a missed day's after a rewarded video.
 * Days are counted from the stored date of the first sign-in, and each has a stored record: 0
 * open, 1 not signed and set while the day lay ahead, 2 signed. Buttons pass day numbers from 1,
 * while records, rewards and `diffDay` use indexes from 0. Refresh loads the records and draws the
 * entries; Sign and BuSign change the store, pay and call Init to redraw.
 */
#include "game/economy/SignPanel.h"

#include <algorithm>
#include <array>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/economy/EconomyMessages.h"
#include "game/host/AdShow.h"
#include "game/state/BrawnManager.h"
#include "game/state/DateTimeText.h"
#include "game/state/SaveKeys.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {

constexpr std::array<int, 6> kLaterRewards = {400, 600, 700, 900, 1000, 5000}; // day index 1..6
constexpr int kFirstReward = 200;
// Positions of the three faces among an entry's children, and the number of children an entry
// needs for them to exist.
constexpr size_t kNotSigned = 3, kToday = 4, kSigned = 5, kFaces = 6;

std::string RecordKey(int i) { return SaveKeys::Numbered(SaveKeys::kCheckInRecord, i); }

// Does not check `k`; callers first make sure that the entry has kFaces children.
SceneObject* Child(SceneObject* entry, size_t k) { return entry->transform().children()[k]->gameObject(); }

void Show(SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

bool DayNumberOk(int id, const char* what) {
    if (id >= 1 && id <= SignPanel::kDays) return true;
    Log::Warning(std::string("SignPanel.") + what + ": no day number " + std::to_string(id) + "; ignored");
    return false;
}

} // namespace

// Index 0 pays 200, index 1 pays 400 and index 6 pays 5000; an index outside 1..6 falls back to
// 200.
int SignPanel::RewardOf(int day) { return day >= 1 && day <= 6 ? kLaterRewards[size_t(day - 1)] : kFirstReward; }

// Before the first sign-in today is index 0, whatever the date. Afterwards it is the day
// difference from the stored date, held down to `cap`: a difference of 9 with a cap of 7 gives 7.
// There is no lower bound, so a clock set back can give a negative index.
int SignPanel::DayIndexToday(int cap) {
    const SaveStore& store = SaveStore::Current();
    if (store.GetInt(SaveKeys::kCheckDayCount, 0) <= 0) return 0;
    const std::string stored = store.GetString(SaveKeys::kCheckDay, "");
    const std::optional<DateTime> first = ParseDate(stored);
    if (!first) {
        Log::Error("SignPanel: the first sign-in date \"" + stored + "\" does not read as a date");
        return 0;
    }
    return std::min(cap, AdShow::AdDayDiff(*first, Clock::Current().LocalNow()));
}

// An empty answer means the day can be made up. It reads the store rather than the panel, so the
// video's answer can ask again without one. With today at index 3, an unsigned day 1 passes, while
// 3 and 5 are refused. Before the first sign-in today is 0, so no day passes.
std::string SignPanel::MakeUpRefusal(int day) {
    if (day < 0 || day >= kDays) return "no such day";
    if (SaveStore::Current().GetInt(RecordKey(day), 0) == 2) return "signed already";
    const int today = DayIndexToday();
    if (day == today) return "it is today: sign it instead";
    if (day > today) return "the day lies ahead";
    return "";
}

void SignPanel::Init() {
    // Init runs again after each sign-in; wiring a second time would make one press act twice.
    if (!wired_) Wire();
    Refresh();
}

void SignPanel::Wire() {
    wired_ = true;
    wiring_.Add(
        closeBtn.Get(),
        [] {
            UIManager::Instance().HidePanel(kPanelName);
            PlayButtonSound();
        },
        "SignPanel.closeBtn");
    for (size_t i = 0; i < checkInButtons.size() && i < size_t(kDays); ++i) {
        SceneObject* entry = checkInButtons[i].Get();
        if (!entry || entry->transform().children().size() < kFaces) continue; // reported by Refresh
        // Captured by value, so each button keeps its own day number.
        const int day = int(i) + 1;
        if (SceneObject* b = Child(entry, kToday)->Find("Sign"))
            wiring_.Add(
                b->GetComponent<Button>(),
                [this, day] {
                    Sign(day);
                    PlayButtonSound();
                },
                "SignPanel day " + std::to_string(day) + " Sign");
        if (SceneObject* b = Child(entry, kNotSigned)->Find("MakeUp"))
            wiring_.Add(
                b->GetComponent<Button>(),
                [this, day] {
                    BuSign(day);
                    PlayButtonSound();
                },
                "SignPanel day " + std::to_string(day) + " MakeUp");
    }
}

void SignPanel::Refresh() {
    const SaveStore& store = SaveStore::Current();
    // With no sign-in stored, `diffDay` keeps the value it has.
    if (store.GetInt(SaveKeys::kCheckDayCount, 0) > 0) diffDay = DayIndexToday(rewardDay);
    Log::Info("SignPanel: day index " + std::to_string(diffDay));
    checkInRecords.assign(size_t(kDays), 0);
    for (int i = 0; i < kDays; ++i) {
        int& r = checkInRecords[size_t(i)];
        r = store.GetInt(RecordKey(i), 0);
        // With `diffDay` 2, unsigned days from index 3 on become 1 and indexes 0 to 2 keep their
        // stored value.
        if (i > diffDay && r != 2) r = 1;
    }
    for (size_t i = 0; i < checkInButtons.size() && i < size_t(kDays); ++i) ShowEntry(int(i));
}

void SignPanel::ShowEntry(int i) {
    SceneObject* entry = checkInButtons[size_t(i)].Get();
    if (!entry || entry->transform().children().size() < kFaces) {
        Log::Warning("SignPanel: day entry " + std::to_string(i) + " has fewer than six children; left as it is");
        return;
    }
    // A 1 stays stored when its day arrives, so it has to show today's face on that day and the
    // not-signed face before and after it.
    const int r = checkInRecords[size_t(i)];
    const bool today = i == diffDay;
    SceneObject* notSigned = Child(entry, kNotSigned);
    if (r == 0 && today) {
        Show(notSigned, false), Show(Child(entry, kToday), true), Show(Child(entry, kSigned), false);
    } else if (r == 1) {
        Show(notSigned, !today), Show(Child(entry, kToday), today), Show(Child(entry, kSigned), false);
    } else if (r == 2) {
        Show(notSigned, false), Show(Child(entry, kToday), false), Show(Child(entry, kSigned), true);
    }
    // The not-signed face: a lock for a day ahead, the make-up button for a day gone by.
    Show(notSigned->Find("Lock"), i > diffDay);
    Show(notSigned->Find("MakeUp"), i < diffDay && r != 2);
}

// Needs a Refresh beforehand, which gives the array its kDays entries.
void SignPanel::StoreRecords() {
    SaveStore& store = SaveStore::Current();
    for (int i = 0; i < kDays; ++i) store.SetInt(RecordKey(i), checkInRecords[size_t(i)]);
    store.Save();
}

// The day signed is `diffDay`, whichever entry was pressed; `id` is only checked and kept in
// `signId`.
void SignPanel::Sign(int id) {
    if (!DayNumberOk(id, "Sign")) return;
    signId = id - 1;
    Refresh(); // the day may have turned while the panel was open
    SaveStore& store = SaveStore::Current();
    const int count = store.GetInt(SaveKeys::kCheckDayCount, 0);
    // Index 0 is signed by the very first sign-in, so a count above 0 there means it is done. This
    // also stops a negative index before it reaches the array.
    if (count > 0 && diffDay <= 0) {
        AdShow::AdAlert("今日已签到!", "Signed in!");
        return;
    }
    // Past the last day there is no record to sign.
    if (diffDay >= kDays) return;
    int& today = checkInRecords[size_t(diffDay)];
    if (today == 2) {
        Log::Info("今日已签到");
    } else {
        today = 2;
        // Days ahead hold 1 and are not counted.
        const auto open = std::count(checkInRecords.begin(), checkInRecords.end(), 0);
        Log::Info("今日签到成功，未签到天数为" + std::to_string(open));
        store.SetInt(SaveKeys::kCheckDayCount, count + 1);
        // This date is the base for every later day index, so it is written on index 0 alone.
        if (diffDay == 0) store.SetString(SaveKeys::kCheckDay, FormatDate(Clock::Current().LocalNow()));
        GetReward(diffDay);
    }
    // Also saves the count and date set above.
    StoreRecords();
    Init();
}

// Day number 2 is index 1 and pays 400 once the video is watched. The sign-in count is not raised
// by a make-up.
void SignPanel::BuSign(int id) {
    if (!DayNumberOk(id, "BuSign")) return;
    signId = id - 1;
    Log::Info("补签" + std::to_string(signId));
    if (const std::string why = MakeUpRefusal(signId); !why.empty()) {
        Log::Warning("SignPanel: no make-up of day " + std::to_string(id) + ": " + why);
        return;
    }
    const int day = signId; // taken now: the answer may come after this panel is gone
    Ref<SignPanel> self(this);
    video_.Request(
        "sign",
        [day, self] {
            // Asked again because the day may have been signed, or the date changed, while the
            // video ran.
            if (const std::string why = MakeUpRefusal(day); !why.empty()) {
                Log::Warning("SignPanel: the make-up video of day " + std::to_string(day + 1) + " pays nothing: " +
                             why);
                return;
            }
            SaveStore& store = SaveStore::Current();
            const int today = DayIndexToday();
            // Rebuilt from the store by the same rule as in Refresh, since the panel's own records
            // may be gone or out of date.
            for (int i = 0; i < kDays; ++i) {
                int r = store.GetInt(RecordKey(i), 0);
                if (i > today && r != 2) r = 1;
                store.SetInt(RecordKey(i), i == day ? 2 : r);
            }
            store.Save();
            GetReward(day);
            if (SignPanel* live = self.Get()) live->Init();
        },
        [] { AdShow::AdAlert("观看完整视频才能补签成功!", "Only by watching the complete video can the endorsement be successful!"); });
}

void SignPanel::GetReward(int day) {
    const int coins = RewardOf(day);
    // Coins are added before the main panel is told, so that it reads the new balance.
    BrawnManager::Instance().AddCoins(coins);
    RefreshPanel("MainPanel", EconomyMessages::ChangeCoins);
    const std::string n = std::to_string(coins);
    AdShow::AdAlert("恭喜签到获得 " + n + " 金币奖励!", "Congratulations on signing get " + n + " coin rewards!");
}

void SignPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void SignPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void SignPanel::Describe(TypeBuilder<SignPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("closeBtn", &SignPanel::closeBtn)
        .Field("checkInButtons", &SignPanel::checkInButtons)
        .Field("checkInRecords", &SignPanel::checkInRecords)
        .Field("diffDay", &SignPanel::diffDay)
        .Field("signId", &SignPanel::signId)
        .Field("rewardDay", &SignPanel::rewardDay);
}

} // namespace ps::game
