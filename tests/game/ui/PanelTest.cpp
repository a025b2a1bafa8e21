// The panel manager and the base panel: one live panel per name, the fade-in and fade-out, the
// safe-area inset, the button pop-in and bounce, and what a show or a hide does while a hide runs.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ui/ButtonAnime.h"
#include "game/ui/StandInPanel.h"
#include "tests/game/ui/PanelFixture.h"

namespace ps::game::test {
namespace {

// Runs the real panel manager frame by frame: a test shows, gets or hides a panel by name, steps
// the world so that tweens, Init and destruction take place, then reads the panel's transforms and
// canvas groups and what the fake host was sent. SetUp builds the base fixture first, because the
// receiver scene is loaded into its world. The receiver must exist before a panel is made, since
// it passes the host's answers to the panels waiting for their inset. A null receiver is fatal
// there, and the test body is then skipped.
class PanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        receiver = StartReceiver();
        ASSERT_NE(receiver, nullptr);
    }
    ClientIdeMessage* receiver = nullptr;
};

// Gives -1 for an empty reference, a value that matches neither end of a fade, so a missing group
// fails the comparison instead of crashing.
float Alpha(const Ref<CanvasGroup>& g) { return g ? g->alpha : -1; }
// The content object below the panel's root. The pop, the drop and the safe-area inset act on it,
// while sibling order and the active flag belong to the root.
SceneObject* Form(BasePanel* p) { return p->formTransForm->gameObject(); }

TEST_F(PanelTest, TheCanvasIsKeptAcrossScenesAndIsNotCalledCanvas) {
    SceneObject* canvas = ui().canvasTrans();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->name(), "Canvas");
    EXPECT_TRUE(canvas->keepAcrossScenes());
    BasePanel* p = ui().ShowPanel("DialogPanel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->name(), "DialogPanel");
    // The load replaces the receiver's scene while the panel is up. The next 0.1 s is 6 frames,
    // enough for a deferred removal to show.
    ASSERT_TRUE(SceneLoader::LoadScene("devhost"));
    Step(0.1f);
    EXPECT_EQ(ui().Find("DialogPanel"), p) << "panels outlive a scene load until hidden";
    EXPECT_EQ(ui().canvasTrans(), canvas);
}

TEST_F(PanelTest, ShownTwiceIsOneInstanceOnTopWithTheFadeReplayed) {
    BasePanel* first = ui().ShowPanel("DialogPanel");
    ASSERT_NE(first, nullptr);
    ui().ShowPanel("LostPanel");
    // LostPanel has just set the time scale to 0, so the first panel's alpha reaching 1 also shows
    // that the fade runs on real time.
    Step(0.5f);
    EXPECT_FLOAT_EQ(Alpha(first->canvasGroup), 1);
    BasePanel* lost = ui().Find("LostPanel");
    ASSERT_NE(lost, nullptr);
    EXPECT_GT(lost->transform().GetSiblingIndex(), first->transform().GetSiblingIndex());
    BasePanel* again = ui().ShowPanel("DialogPanel");
    EXPECT_EQ(again, first);
    // Two names were shown three times, so a count of 2 means the repeated show made nothing new.
    EXPECT_EQ(ui().panelCount(), 2u);
    EXPECT_GT(first->transform().GetSiblingIndex(), lost->transform().GetSiblingIndex()) << "brought to the top";
    // The reward button and then the ad mask stay above every panel.
    const Transform& canvas = ui().canvasTrans()->transform();
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 1)->gameObject()->name(), "ADMask");
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 2)->gameObject()->name(), "AutoVideoAd");
    // With 5 children, for example, the mask is at index 4, the reward button at 3 and the topmost
    // panel at 2.
    EXPECT_EQ(first->transform().GetSiblingIndex(), canvas.childCount() - 3);
    EXPECT_FLOAT_EQ(Alpha(first->canvasGroup), 0) << "the fade-in starts again from 0";
    Step(0.1f);
    EXPECT_GT(Form(first)->transform().localScale().x, 1.0f) << "the pop goes up to 1.5 in its first 0.1 s";
    // Together with the 0.1 s above this makes 0.5 s, by which time both the fade and the pop have
    // settled.
    Step(0.4f);
    EXPECT_FLOAT_EQ(Alpha(first->canvasGroup), 1);
    EXPECT_NEAR(Form(first)->transform().localScale().x, 1.0f, 1e-4);
}

// Records when Init runs against the panel's ShowPanel.
TEST_F(PanelTest, GotThenShownRunsInitAfterShowPanelOnTheSameInstance) {
    // GetPanel makes the panel but leaves it inactive, so the frames stepped below must not start
    // it.
    BasePanel* got = ui().GetPanel("DialogPanel");
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->gameObject()->activeSelf());
    EXPECT_EQ(got->transform().GetSiblingIndex(), ui().canvasTrans()->transform().childCount() - 3)
        << "on top of the panels, under the reward button and the ad mask";
    Step(0.1f);
    EXPECT_FALSE(got->firstActivated()) << "Init waits for the panel to be shown";
    EXPECT_EQ(ui().ShowPanel("DialogPanel"), got);
    EXPECT_FALSE(got->firstActivated()) << "ShowPanel runs before Init";
    // One frame is enough: Init runs in the first frame after the panel becomes active, not inside
    // the ShowPanel call.
    Step(kFrame);
    EXPECT_TRUE(got->firstActivated());
}

TEST_F(PanelTest, AHiddenPanelIsGoneAndTheNextShowMakesAFreshOne) {
    BasePanel* first = ui().ShowPanel("DialogPanel");
    // The reference turns empty when the object is destroyed, so the test can ask about the panel
    // afterwards without touching the raw pointer.
    Ref<BasePanel> firstRef(first);
    Step(0.5f);
    log.Clear();
    ui().HidePanel("DialogPanel");
    // 27 frames here and 6 more below put the end of the hide between 0.45 s and 0.55 s.
    Step(0.45f);
    EXPECT_TRUE(firstRef) << "still fading out";
    Step(0.1f);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "删除面板"));
    EXPECT_EQ(ui().Find("DialogPanel"), nullptr);
    // Drops the request made by the first instance, so the count below belongs to the fresh one
    // alone.
    host.ClearSent();
    BasePanel* fresh = ui().ShowPanel("DialogPanel");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(host.CountSent("onChannelInfo"), 1) << "a fresh instance asks for the inset again";
    log.Clear();
    ui().HidePanel("NoSuchPanel");
    EXPECT_TRUE(log.Lines().empty()) << "hiding an absent panel does nothing and logs nothing";
}

TEST_F(PanelTest, AHideAtTimeScaleZeroIsOverInHalfASecondOfRealTime) {
    BasePanel* p = ui().ShowPanel("DialogPanel");
    Ref<BasePanel> ref(p);
    Step(0.5f);
    // Set after the fade-in is over, so just the hide runs with game time stopped.
    Time::SetTimeScale(0);
    ui().HidePanel("DialogPanel");
    Step(0.25f);
    // Halfway through, out-quint has covered 1 - 0.5^5, about 97% of the distance.
    EXPECT_LT(Form(p)->transform().localPosition().y, -500) << "out-quint: most of the drop in the first half";
    const float scale = Form(p)->transform().localScale().x;
    EXPECT_GT(scale, 0.0f) << "the 0.3 s shrink is still running";
    EXPECT_LT(scale, 0.1f) << "the shrink runs on real time";
    Step(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(PanelTest, AShowDuringTheFadeOutCancelsTheHideAndASecondHideIsIgnored) {
    BasePanel* p = ui().ShowPanel("DialogPanel");
    Ref<BasePanel> ref(p);
    Step(0.5f);
    ui().HidePanel("DialogPanel");
    // 12 frames in, the hide is running but far from its end, so the panel is still there to be
    // shown again.
    Step(0.2f);
    EXPECT_TRUE(p->isHiding());
    EXPECT_FALSE(p->panelCanvasGroup->interactable) << "a hiding panel takes no input";
    EXPECT_FALSE(p->panelCanvasGroup->blocksRaycasts);
    EXPECT_EQ(ui().ShowPanel("DialogPanel"), p);
    EXPECT_FALSE(p->isHiding());
    EXPECT_TRUE(p->panelCanvasGroup->interactable);
    // Twice the length of a hide, so a completion left over from the cancelled one would have
    // fired by now.
    Step(1.0f);
    ASSERT_TRUE(ref) << "the cancelled hide does not destroy the panel shown again";
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(p->canvasGroup), 1);
    EXPECT_NEAR(Form(p)->transform().localPosition().y, 0, 1e-3);

    int done = 0;
    p->HidePanel([&] { ++done; });
    Step(0.2f);
    // Adding 100 tells the failures apart: 2 would mean the first completion ran twice, 100 or
    // more that the second one ran.
    p->HidePanel([&] { done += 100; });
    // The second hide began at 0.2 s, so it too would have finished by 0.7 s had it been accepted.
    Step(0.5f);
    EXPECT_EQ(done, 1) << "only the first hide's completion runs, once";
}

TEST_F(PanelTest, TheButtonPopInFollowsGameTimeAndTheBounceRestsAtTheEndScale) {
    // Stopped before the show, so the pop-in is still at its start when the buttons are examined.
    Time::SetTimeScale(0);
    BasePanel* p = ui().ShowPanel("DialogPanel"); // OpenButtnAnime with the OK button
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->buttons.empty());
    SceneObject* ok = p->buttons[0].Get();
    ASSERT_NE(ok, nullptr);
    Step(1.0f);
    EXPECT_EQ(ok->transform().localScale().x, 0) << "frozen at time scale 0";
    ButtonAnime* bounce = ok->GetComponent<ButtonAnime>();
    ASSERT_NE(bounce, nullptr) << "the resource gives the OK button its bounce";
    EXPECT_EQ(bounce->BaseScale, Vec3(1, 1, 1)) << "activated during the pop-in, it still rests at the pop-in's end";
    Time::SetTimeScale(1);
    // The pop-in moves only now that game time runs. The extra 0.1 s keeps the check clear of its
    // last frame.
    Step(p->fadeTime + 0.1f);
    EXPECT_NEAR(ok->transform().localScale().x, 1, 1e-4);
    PointerEventData e;
    // The handlers are called directly, so no pointer position or raycast is involved. Pressing
    // grows the button to 1.15 and releasing brings it back to BaseScale; a BaseScale of 0 taken
    // during the pop-in would make it disappear.
    bounce->OnPointerDown(e);
    Step(0.3f);
    EXPECT_NEAR(ok->transform().localScale().x, 1.15f, 1e-3);
    bounce->OnPointerUp(e);
    Step(0.3f);
    EXPECT_NEAR(ok->transform().localScale().x, 1.0f, 1e-3) << "the button does not vanish at its first press";
}

TEST_F(PanelTest, SafeAreaInsetsByOrientation) {
    struct Case {
        int safeSize;
        bool portrait;
        Vec2 offsetMin, offsetMax;
        int hight, width;
    };
    // An inset of 40 pulls two opposite edges inwards, so offsetMin gets +40 and offsetMax -40.
    // Landscape uses x and stores the value in width, portrait uses y and stores it in hight; the
    // other field stays 0.
    const Case cases[] = {
        {0, false, {0, 0}, {0, 0}, 0, 0},
        {0, true, {0, 0}, {0, 0}, 0, 0},
        {40, false, {40, 0}, {-40, 0}, 0, 40},
        {40, true, {0, 40}, {0, -40}, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "safeSize " << c.safeSize << (c.portrait ? " portrait" : " landscape"));
        BasePanel* p = ui().GetPanel("DialogPanel");
        ASSERT_NE(p, nullptr);
        // The orientation is read when the answer arrives, so it has to be set before
        // AnswerChannel.
        p->IsPortrait = c.portrait;
        AnswerChannel(c.safeSize);
        EXPECT_EQ(p->formTransForm->offsetMin(), c.offsetMin);
        EXPECT_EQ(p->formTransForm->offsetMax(), c.offsetMax);
        EXPECT_EQ(p->hight, c.hight);
        EXPECT_EQ(p->width, c.width);
        SceneObject* dialog = p->formTransForm->gameObject()->Find("Dialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_GT(dialog->GetComponent<LayoutRect>()->size().x, 600) << "the dialog inside the content keeps its size";
        // The next case needs a new panel with its own request. The frame after this lets the
        // destruction finish before the name is asked for again.
        p->gameObject()->world().Destroy(p->gameObject());
        Step(kFrame);
    }
}

TEST_F(PanelTest, ThreePanelsAskThreeTimesAndTakeTheAnswersInOrder) {
    host.ClearSent();
    BasePanel* a = ui().ShowPanel("DialogPanel");
    BasePanel* b = ui().ShowPanel("LostPanel");
    BasePanel* c = ui().ShowPanel("MainPanel");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(host.CountSent("onChannelInfo"), 3);
    // The answers carry no panel name. They are matched by order alone, so 10 goes to the first
    // panel that asked.
    AnswerChannel(10);
    AnswerChannel(20);
    AnswerChannel(30);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(b->width, 20);
    EXPECT_EQ(c->width, 30);
    // Each answer took one waiting entry; one left behind would shift later answers to the wrong
    // panel.
    EXPECT_TRUE(receiver->ActionCh.empty());
}

TEST_F(PanelTest, AnInsetArrivingAfterItsPanelIsGoneIsConsumedAndTouchesNothing) {
    BasePanel* gone = ui().ShowPanel("DialogPanel");
    // Destroyed directly rather than hidden, while its request is still unanswered.
    world.Destroy(gone->gameObject());
    Step(kFrame);
    BasePanel* next = ui().ShowPanel("LostPanel");
    AnswerChannel(25); // the dead panel's answer
    EXPECT_EQ(next->width, 0) << "the first answer belongs to the panel that is gone";
    AnswerChannel(35);
    EXPECT_EQ(next->width, 35);
}

TEST_F(PanelTest, AMissingOrMalformedPanelResourceIsLoggedAndGivesNothing) {
    EXPECT_EQ(ui().ShowPanel("NoSuchPanel"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/NoSuchPanel"));
    EXPECT_EQ(ui().GetPanel("NoSuchPanel"), nullptr);
    // Otherwise the error of the missing resource would still be in the log for the next check.
    log.Clear();
    // The dialog frame is a resource under UI/ but no panel: it has no panel behaviour on its root.
    EXPECT_EQ(ui().ShowPanel("DialogFrame"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no panel behaviour"));
    // Destruction is carried out by the frame, so the canvas is searched after one step.
    Step(kFrame);
    EXPECT_EQ(ui().canvasTrans()->Find("DialogFrame"), nullptr) << "the half-made object is removed";
    EXPECT_EQ(ui().panelCount(), 0u);
}

TEST_F(PanelTest, TheLostPanelStopsTimeAndTellsTheAdTriggers) {
    // Shown at the player's death: time stands still, so its buttons do not pop in.
    BasePanel* lost = ui().ShowPanel("LostPanel");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(Time::TimeScale(), 0);
    // A pop-in follows game time, so at time scale 0 it would hold the buttons at scale 0 and
    // leave the player nothing to press.
    EXPECT_FALSE(lost->OpenButtnAnime);
    EXPECT_EQ(host.LastSent("TestADShowNative"), "104");
}

} // namespace
} // namespace ps::game::test
