// The seven-day sign-in on a clock the test moves: the first sign, the calendar days that follow
// (midnight, ten days on, the clock set back), repeated signs, and make-ups that are watched, failed,
// refused or answered after the panel is gone.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/economy/SignPanel.h"
#include "game/state/GameSession.h"
#include "tests/game/economy/EconomyFixture.h"

namespace ps::game::test {
namespace {

constexpr double kDay = 86400;
constexpr double kStart = 1767225600.0 + 10 * 3600; // 2026-01-01 10:00

class SignPanelTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Installed after the base set-up and removed before the base tear-down, so the test's
        // clock is in force only while the fixture is whole.
        scoped = std::make_unique<ScopedClock>(clock);
    }
    void TearDown() override {
        scoped.reset();
        EconomyFixture::TearDown();
    }
    SignPanel* Panel() {
        auto* p = Open<SignPanel>();
        // Init works out the day and redraws the entries from the current clock. A panel already
        // open would otherwise keep the faces of the day it was opened on.
        if (p) p->Init(); // the day may have turned since it opened
        return p;
    }
    std::vector<int> Records() {
        std::vector<int> r;
        // The index is joined to the key, giving CheckInRecord0 to CheckInRecord6. A missing
        // record reads as 0, apart from the 1 of an open day and the 2 of a signed one.
        for (int i = 0; i < 7; ++i) r.push_back(Stored("CheckInRecord", i, 0));
        return r;
    }
    // Which face day entry `i` shows: 3 not signed (with "lock" or "makeup"), 4 today, 5 signed.
    std::string Face(SignPanel* p, int i) {
        // Faces are found by position, so the order of an entry's children matters. The texts of
        // all active faces are joined: two at once would give "todaysigned", which equals no
        // expected value, and none at all gives an empty string.
        SceneObject* e = p->checkInButtons[size_t(i)].Get();
        auto child = [&](size_t k) { return e->transform().children()[k]->gameObject(); };
        std::string s;
        if (child(3)->activeSelf())
            s += child(3)->Find("Lock")->activeSelf() ? "lock" : child(3)->Find("MakeUp")->activeSelf() ? "makeup" : "3";
        if (child(4)->activeSelf()) s += "today";
        if (child(5)->activeSelf()) s += "signed";
        return s;
    }
    void PressSign(SignPanel* p, int i) {
        SceneObject* e = p->checkInButtons[size_t(i)].Get();
        // Child 4 is the face for today and holds the sign button; the make-up button sits under
        // child 3, next to the lock.
        e->transform().children()[4]->gameObject()->Find("Sign")->GetComponent<Button>()->Press();
    }
    void PressMakeUp(SignPanel* p, int i) {
        SceneObject* e = p->checkInButtons[size_t(i)].Get();
        e->transform().children()[3]->gameObject()->Find("MakeUp")->GetComponent<Button>()->Press();
    }

    // Declared before scoped, so it is destroyed after it: members go in reverse order, and the
    // scope must not outlive the clock it was given.
    ManualClock clock{kStart};
    std::unique_ptr<ScopedClock> scoped;
};

TEST_F(SignPanelTest, FirstSignPays200AndStartsTheCalendar) {
    SignPanel* p = Panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Face(p, 0), "today");
    for (int i = 1; i < 7; ++i) EXPECT_EQ(Face(p, i), "lock") << i;
    PressSign(p, 0);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Stored("checkDayCount", 0), 1);
    EXPECT_EQ(store->GetString("checkDay", ""), "2026/01/01");
    // The first sign fills all seven records at once: its own becomes 2 and the others 1, open but
    // not signed.
    EXPECT_EQ(Records(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Congratulations on signing get 200 coin rewards!");
    EXPECT_EQ(Face(p, 0), "signed");
}

TEST_F(SignPanelTest, EachCalendarDayPaysItsReward) {
    SignPanel* p = Panel();
    const int rewards[7] = {200, 400, 600, 700, 900, 1000, 5000};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // Set from the start each time, so day 3 is kStart + 3 * 86400 whatever the earlier rounds
        // did.
        clock.Set(kStart + day * kDay);
        p->Init();
        // diffDay counts calendar days since the stored first sign: 0 on that day, 6 on the last.
        // It is also the index of the entry that shows today.
        EXPECT_EQ(p->diffDay, day);
        EXPECT_EQ(Face(p, day), "today");
        const int before = Coins();
        PressSign(p, day);
        EXPECT_EQ(Coins() - before, rewards[day]);
        EXPECT_EQ(Stored("checkDayCount", 0), day + 1);
    }
    EXPECT_EQ(store->GetString("checkDay", ""), "2026/01/01") << "only the first sign stores its date";
}

TEST_F(SignPanelTest, MidnightStartsANewDay) {
    clock.SetLocal(DateTime{2026, 3, 9, 23, 59, 0});
    SignPanel* p = Panel();
    PressSign(p, 0);
    // Two minutes are enough, since 23:59 and 00:01 have different dates. Counting elapsed 24-hour
    // spans would still give day 0 here.
    clock.Advance(120); // 00:01 the next day
    p->Init();
    EXPECT_EQ(p->diffDay, 1);
    const int before = Coins();
    PressSign(p, 1);
    EXPECT_EQ(Coins() - before, 400);
}

TEST_F(SignPanelTest, TenDaysLaterTheWeekIsOver) {
    SignPanel* p = Panel();
    PressSign(p, 0);
    clock.Advance(10 * kDay);
    p->Init();
    // Ten days have passed but the value stops at 7, one past the last entry, so no entry is today
    // and all unsigned ones count as missed.
    EXPECT_EQ(p->diffDay, 7);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(Face(p, i), "makeup") << "a missed day can be made up";
    const int before = Coins();
    // Sign counts days from 1 while entries count from 0, so this is the last day, entry 6. It is
    // missed, not today, and an ordinary sign pays nothing for it.
    p->Sign(7);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Stored("checkDayCount", 0), 1);
}

TEST_F(SignPanelTest, ClockSetBackRefuses) {
    SignPanel* p = Panel();
    PressSign(p, 0);
    clock.Advance(-3 * kDay);
    p->Init();
    // Today is now earlier than the first sign, which makes the difference negative; it must not
    // be taken for day 0 or used as an index.
    EXPECT_LT(p->diffDay, 0);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(Face(p, i), "lock") << "no day is today, every open day lies ahead";
    const int before = Coins();
    p->Sign(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Signed in!");
}

TEST_F(SignPanelTest, RepeatedSigns) {
    GameSession::current.language = Language::Chinese;
    SignPanel* p = Panel();
    PressSign(p, 0);
    p->Sign(1);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(host.LastSent("ADShowAlert"), "今日已签到!") << "the first day alerts";
    clock.Advance(2 * kDay);
    // Two days on, today is the third day, so it pays 600 and the total is 800. The skipped second
    // day isn't counted, and checkDayCount goes from 1 to 2.
    p->Sign(3);
    // Drops the alert of the sign that paid, so that the count below covers the repeated one
    // alone.
    host.ClearSent();
    p->Sign(3);
    EXPECT_EQ(Coins(), 200 + 600);
    EXPECT_EQ(Stored("checkDayCount", 0), 2);
    EXPECT_EQ(host.CountSent("ADShowAlert"), 0) << "a later day only logs";
    EXPECT_TRUE(log.Contains("今日已签到"));
}

TEST_F(SignPanelTest, MakeUpOfDayThreePays600) {
    SignPanel* p = Panel();
    PressSign(p, 0);
    clock.Advance(4 * kDay);
    p->Init();
    // Day three was missed two days ago: diffDay is 4 and this is entry 2.
    ASSERT_EQ(Face(p, 2), "makeup");
    PressMakeUp(p, 2);
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "sign");
    host.Answer("callFail", "closed");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(host.LastSent("ADShowAlert"),
              "Only by watching the complete video can the endorsement be successful!");
    // Pressing again after the failure has to ask for a new video, so a failed answer must end the
    // pending request.
    PressMakeUp(p, 2);
    host.Answer("callMsg", "1");
    // The same answer arrives twice, but one video pays once: 200 + 600 = 800, not 1400.
    host.Answer("callMsg", "1");
    EXPECT_EQ(Coins(), 200 + 600);
    EXPECT_EQ(Records()[2], 2);
    EXPECT_EQ(Stored("checkDayCount", 0), 1) << "a make-up is no ordinary sign";
    EXPECT_EQ(Face(p, 2), "signed");
    EXPECT_EQ(Face(p, 4), "today");
}

TEST_F(SignPanelTest, MakeUpOfASignedDayTodayOrADayAheadIsRefused) {
    SignPanel* p = Panel();
    PressSign(p, 0);
    // Now day 1 is signed, day 3 is today and later days are ahead. Day 2 is the one that could be
    // made up, which is why the list below leaves it out.
    clock.Advance(2 * kDay);
    p->Init();
    for (int day : {1, 3, 4, 0, 8}) p->BuSign(day); // signed, today, ahead, and two outside 1..7
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 0);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(SignPanelTest, AMakeUpAnsweredLateIsCheckedAgainAndNeedsNoPanel) {
    SignPanel* p = Panel();
    PressSign(p, 0);
    clock.Advance(3 * kDay);
    p->Init();
    p->BuSign(2);
    p->BuSign(2);
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 1) << "ignored while its video is on its way";
    // The panel is destroyed while the video is pending, so the answer has to pay and store the
    // record without it.
    world.Destroy(p->gameObject());
    Step(kFrame);
    host.Answer("callMsg", "1");
    EXPECT_EQ(Coins(), 200 + 400);
    EXPECT_EQ(Records()[1], 2);

    // Signed meanwhile by another make-up: the late answer pays nothing.
    p = Panel();
    p->BuSign(3);
    // Day 3 is kept in record 2, one lower than its number. Writing it while the video runs means
    // the state at the request no longer holds when the answer comes.
    store->SetInt("CheckInRecord2", 2);
    host.Answer("callMsg", "1");
    EXPECT_EQ(Coins(), 200 + 400);
}

TEST_F(SignPanelTest, ShortDayEntriesAreLoggedAndLeftAlone) {
    SignPanel* p = Panel();
    SceneObject* stub = world.CreateObject("Stub");
    // The replacement has no children, so reading faces 3 to 5 from it would go past the end. Init
    // has to skip this entry and still draw the others, as the sign below shows.
    p->checkInButtons[3] = Ref<SceneObject>(stub);
    p->Init();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fewer than six children"));
    PressSign(p, 0);
    EXPECT_EQ(Coins(), 200);
}

} // namespace
} // namespace ps::game::test
