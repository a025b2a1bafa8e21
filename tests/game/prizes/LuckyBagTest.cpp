// The lucky-bag tap and rain: gauge and bag counts, the one video request, the reward that needs no
// panel, the time scale they give back, the rain's bags, and the event objects a hide destroys.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/host/QOperate.h"
#include "game/host/QOperateFunction.h"
#include "game/prizes/FDPanel.h"
#include "game/prizes/FDYPanel.h"
#include "game/prizes/RainAnime.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

// Covers the two lucky-bag panels, FDPanel with its tap gauge and FDYPanel with its falling bags,
// and the host events that bring them up. Both work alike: enough taps or catches send one
// ADShowVideo request and hide the panel, and the reward comes later from the host's answer, when
// the panel may be gone. Both leave the time scale as they found it. Event objects carry a tag per
// panel type, and hiding a panel destroys those with its own tag.
class LuckyBagTest : public PrizeFixture {
protected:
    // The tap goal is written after the first frame, so it replaces the value the panel holds by
    // then and the test knows exactly how many taps are needed.
    FDPanel* OpenTap(int taps) {
        FDPanel* p = ui().ShowPanel<FDPanel>();
        EXPECT_NE(p, nullptr);
        Step(kFrame);
        p->btnMax = taps;
        return p;
    }
    FDYPanel* OpenRain() {
        FDYPanel* p = ui().ShowPanel<FDYPanel>();
        EXPECT_NE(p, nullptr);
        Step(0.5f);
        return p;
    }
    // The bag's prize is random and may be coins or brawns, so the sum is what shows whether
    // anything was paid.
    int Wallet() { return Coins() + Brawns(); }
};

TEST_F(LuckyBagTest, TapsOnceASecondNeverFill) {
    FDPanel* p = OpenTap(3);
    EXPECT_GE(p->btnMax, 3);
    // The gauge drains between taps. Twelve taps would fill a goal of 3 four times over if they
    // were kept, yet a second after the last one less than 0.2 is left.
    for (int i = 0; i < 12; ++i) {
        p->openBtn->Press();
        Step(1.0f);
    }
    EXPECT_EQ(host.CountSent("ADShowVideo"), 0);
    EXPECT_LT(p->btnNum, 0.2f);
    EXPECT_TRUE(Shown(FDPanel::kPanelName));
}

TEST_F(LuckyBagTest, ThreeQuickTapsAskOnceAndHideAtOnce) {
    FDPanel* p = OpenTap(3);
    p->openBtn->Press();
    p->openBtn->Press();
    // Two taps out of three, with no time stepped between them to drain the gauge.
    EXPECT_FLOAT_EQ(p->fdSlider->value, 2.0f / 3.0f);
    EXPECT_EQ(host.CountSent("ADShowVideo"), 0);
    p->openBtn->Press();
    EXPECT_EQ(host.LastSent("ADShowVideo"), std::string(QOperate::RP));
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 0) << "these videos go out without the test prefix";
    EXPECT_EQ(host.CountSent("onVibrateShort"), 3);
    EXPECT_TRUE(p->isHiding());
    EXPECT_TRUE(log.Contains("请求视频，需要制定类型 QOperate.LBR或QOperate.RP"));
    // Calls the handler directly while the panel is hiding, so it is the handler that must hold
    // back further requests, not the button.
    for (int i = 0; i < 5; ++i) p->onBtn();
    EXPECT_EQ(host.CountSent("ADShowVideo"), 1) << "one request per panel";
    Step(0.6f);
    // The panel is gone before the host answers, which proves that the reward does not depend on
    // it.
    EXPECT_EQ(ui().Find(FDPanel::kPanelName), nullptr);
    host.Answer("callMsg", "ok");
    EXPECT_TRUE(log.Contains("获得道具"));
    EXPECT_GT(Wallet(), 0) << "the reward needs no panel";
    EXPECT_TRUE(Shown(TipsPanel::kPanelName));
}

TEST_F(LuckyBagTest, ARefusedVideoGivesAndShowsNothing) {
    FDPanel* p = OpenTap(3);
    for (int i = 0; i < 3; ++i) p->openBtn->Press();
    // Drops what was sent while tapping, so the alert count covers only what the refusal causes.
    // Unlike the draw and the grid, a bag stays silent on failure.
    host.ClearSent();
    host.Answer("callFail", "");
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(host.CountSent("ADShowAlert"), 0);
    EXPECT_EQ(ui().Find(TipsPanel::kPanelName), nullptr);
}

TEST_F(LuckyBagTest, HidingGivesBackTheTimeScaleFoundAtOpening) {
    // Zero and 0.5 are there to catch a hide that simply sets the scale to 1 instead of restoring
    // the earlier value.
    for (float before : {1.0f, 0.0f, 0.5f}) {
        Time::SetTimeScale(before);
        FDPanel* p = OpenTap(3);
        EXPECT_EQ(Time::TimeScale(), 0.0f) << "frozen while open";
        for (int i = 0; i < 3; ++i) p->openBtn->Press();
        // Checked before any step, so the scale has to be back as soon as the last tap lands and
        // not when the hide ends.
        EXPECT_EQ(Time::TimeScale(), before) << "a bag over a paused level leaves it paused";
        host.Answer("callMsg", "ok");
        EXPECT_EQ(Time::TimeScale(), before) << "the reward leaves the time scale alone";
        Step(0.6f);
        TakeTip();
        Step(0.6f);
        FDYPanel* r = OpenRain();
        r->closeBtn->onClick.Invoke();
        EXPECT_EQ(Time::TimeScale(), before);
        Step(0.6f);
    }
    // The time scale is global and outlives this test, so it is put back to normal.
    Time::SetTimeScale(1);
}

TEST_F(LuckyBagTest, ThemesAndTextsFollowTheDraw) {
    FDPanel* p = OpenTap(5);
    int shown = 0;
    for (size_t i = 0; i < p->FdTypeObj.size(); ++i)
        if (p->FdTypeObj[i]->activeSelf()) {
            ++shown;
            EXPECT_EQ(int(i), p->fdIndex);
        }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(p->fdBtnText->text, "OPEN");
    EXPECT_FALSE(p->fdContext->text.empty());
}

TEST_F(LuckyBagTest, HideDestroysEveryObjectOfItsTag) {
    for (int i = 0; i < 3; ++i) world.CreateObject("event")->SetTag(std::string(QOperate::kPropsTag));
    // An object with the other panel's tag, which has to survive the hide.
    world.CreateObject("other")->SetTag(std::string(QOperate::kRainTag));
    FDPanel* p = OpenTap(3);
    p->closeBtn->onClick.Invoke();
    Step(kFrame);
    EXPECT_TRUE(world.FindAllWithTag(QOperate::kPropsTag).empty());
    EXPECT_EQ(world.FindAllWithTag(QOperate::kRainTag).size(), 1u);
}

TEST_F(LuckyBagTest, RainStartsFromTheFormAndItsBagsAreChildrenOfThePanel) {
    FDYPanel* p = OpenRain();
    EXPECT_TRUE(p->OpenForm->activeSelf());
    EXPECT_FALSE(p->FDYForm->activeSelf());
    p->openBtn->Press();
    EXPECT_TRUE(p->FDYForm->activeSelf());
    Step(1.0f);
    RainAnime* rain = p->rainAnime.Get();
    ASSERT_FALSE(rain->buttons.empty());
    // Being children of the rain object ties the bags to the panel's lifetime; the end of this
    // test relies on it.
    for (auto& b : rain->buttons) EXPECT_EQ(b->transform().parent(), &rain->transform());
    EXPECT_EQ(rain->timeText->text, "19");
    // The references are copied because the list itself goes away with the panel. A Ref tests
    // false once its object is destroyed, so the copies can still be asked afterwards.
    std::vector<Ref<SceneObject>> bags = rain->buttons;
    ui().HidePanel(FDYPanel::kPanelName);
    Step(0.6f);
    EXPECT_EQ(ui().Find(FDYPanel::kPanelName), nullptr);
    for (auto& b : bags) EXPECT_FALSE(b) << "a bag goes with its panel";
}

TEST_F(LuckyBagTest, FallVectorsAndCyclingStartPoints) {
    struct Case {
        bool slanted;
        Vec3 fall;
    };
    for (const Case& c : {Case{false, {0, -1400, 0}}, Case{true, {-1400, -1400, 0}}}) {
        FDYPanel* p = OpenRain();
        RainAnime* rain = p->rainAnime.Get();
        rain->DownType = c.slanted;
        // Each direction gets two known start points, so the third bag has to come round to the
        // first again: 2 % 2 = 0.
        rain->downPostions = {{-100, 400, 0}, {100, 400, 0}};
        rain->italicPostions = {{300, 400, 0}, {500, 400, 0}};
        const auto& starts = c.slanted ? rain->italicPostions : rain->downPostions;
        for (int i = 0; i < 3; ++i) {
            SceneObject* bag = rain->InitBtn();
            ASSERT_NE(bag, nullptr);
            const Vec3 start = bag->transform().localPosition();
            EXPECT_FLOAT_EQ(start.x, starts[size_t(i % 2)].x) << "bag " << i;
            // DownLine is the end point of the fall, so subtracting the start gives the fall
            // vector. A slanted bag from (300, 400) heads for (-1100, -1000).
            EXPECT_FLOAT_EQ(rain->DownLine.x - start.x, c.fall.x);
            EXPECT_FLOAT_EQ(rain->DownLine.y - start.y, c.fall.y);
            const float s = bag->transform().localScale().x;
            EXPECT_TRUE(s >= 0.8f && s <= 1.2f);
            // The test creates the bags itself, so it also moves the index on; the index selects
            // the next start point.
            ++rain->index;
        }
        ui().HidePanel(FDYPanel::kPanelName);
        Step(0.6f);
    }
}

TEST_F(LuckyBagTest, CatchingEnoughBagsAsksOnceAndClears) {
    FDYPanel* p = OpenRain();
    p->btnMax = 3;
    // The form's other button starts the rain just as openBtn does.
    p->formBtn->Press();
    Step(1.5f);
    RainAnime* rain = p->rainAnime.Get();
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(rain->buttons.empty());
        // The first bag is looked up again on every pass, because a press and the frame after it
        // may change the list. The third catch reaches btnMax and empties it.
        SceneObject* bag = rain->buttons.front().Get();
        bag->GetComponent<Button>()->Press();
        Step(kFrame);
    }
    EXPECT_TRUE(log.Contains("福袋雨:3"));
    EXPECT_EQ(host.LastSent("ADShowVideo"), std::string(QOperate::LBR));
    EXPECT_TRUE(rain->buttons.empty());
    EXPECT_TRUE(p->isHiding());
    // A late click on a hiding panel must not send a second request.
    p->OnBtnClick();
    EXPECT_EQ(host.CountSent("ADShowVideo"), 1);
    Step(0.6f);
    host.Answer("callMsg", "ok");
    EXPECT_GT(Wallet(), 0);
}

TEST_F(LuckyBagTest, TheCountdownEndsWithHideAndClearAndNoRequest) {
    FDYPanel* p = OpenRain();
    // A goal out of reach, so the rain can end only by its countdown.
    p->btnMax = 100;
    p->openBtn->Press();
    // The counter already reads 0 at 19.5 seconds while the panel is still up; the end follows
    // within the next second.
    Step(19.5f);
    EXPECT_EQ(p->rainAnime->timeText->text, "0");
    EXPECT_TRUE(Shown(FDYPanel::kPanelName));
    Step(1.0f);
    EXPECT_TRUE(log.Contains("红包雨结束"));
    Step(0.6f);
    EXPECT_EQ(ui().Find(FDYPanel::kPanelName), nullptr);
    EXPECT_EQ(host.CountSent("ADShowVideo"), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Operate events: the receiver's QOperateFunction makes the event objects.
TEST_F(LuckyBagTest, OperateTypesMakeTaggedCopiesThatTheHideDestroys) {
    struct Case {
        std::string type;
        // The number of tagged objects expected for each tag once the event has been handled.
        size_t rain, props;
        std::vector<std::string> logs;
        // Null marks a type that is only logged as received: it has no handler line, makes no
        // object and opens no panel.
        const char* panel;
    };
    const Case cases[] = {
        {"Lucky bag rain", 1, 0, {"接收到类型Lucky bag rain,请求显示", "福袋雨事件处理"}, FDYPanel::kPanelName},
        {"Random props", 0, 1, {"接收到类型Random props,请求显示", "随机道具事件处理"}, FDPanel::kPanelName},
        {"Spin", 0, 0, {"接收到类型Spin,请求显示"}, nullptr},
    };
    for (const Case& c : cases) {
        log.Clear();
        host.Answer("callAcceptOperate", c.type);
        Step(0.5f);
        for (const std::string& line : c.logs) EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_FALSE(log.Contains("事件处理") && c.panel == nullptr);
        EXPECT_EQ(world.FindAllWithTag(QOperate::kRainTag).size(), c.rain) << c.type;
        EXPECT_EQ(world.FindAllWithTag(QOperate::kPropsTag).size(), c.props) << c.type;
        if (!c.panel) continue;
        EXPECT_TRUE(Shown(c.panel));
        ui().HidePanel(c.panel);
        Step(0.6f);
        EXPECT_TRUE(world.FindAllWithTag(QOperate::kRainTag).empty());
        EXPECT_TRUE(world.FindAllWithTag(QOperate::kPropsTag).empty());
    }
}

// Copies are made per event and not per panel, so the hide has to clear the whole tag instead of a
// single object.
TEST_F(LuckyBagTest, TwoAcceptedRainsMakeTwoCopiesAndOneHideTakesBoth) {
    host.Answer("callAcceptOperate", "Lucky bag rain");
    host.Answer("callAcceptOperate", "Lucky bag rain");
    Step(0.5f);
    EXPECT_EQ(world.FindAllWithTag(QOperate::kRainTag).size(), 2u);
    ui().HidePanel(FDYPanel::kPanelName);
    Step(0.6f);
    EXPECT_TRUE(world.FindAllWithTag(QOperate::kRainTag).empty());
}

TEST_F(LuckyBagTest, AnUnsetTemplateLogsBothLinesAndMakesNothing) {
    QOperateFunction* op = world.FindObjectOfType<QOperateFunction>();
    ASSERT_NE(op, nullptr);
    // With the template emptied, the event is still logged as handled, but no copy is made, and so
    // no panel opens.
    op->RP.clear();
    op->AcceptOperate("Random props");
    Step(0.2f);
    EXPECT_TRUE(log.Contains("随机道具事件处理"));
    EXPECT_TRUE(world.FindAllWithTag(QOperate::kPropsTag).empty());
    EXPECT_EQ(ui().Find(FDPanel::kPanelName), nullptr);
}

} // namespace
} // namespace ps::game::test
