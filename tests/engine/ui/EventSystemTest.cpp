/*
 * Feeds touches and mouse input into a canvas and checks what reaches the widgets: clicks counted
 * by buttons, and enter, down, up, drag and leave lines written by Recorder components. Input is
 * queued first and takes effect when a frame runs. Lines end in the pointer's id, a finger's
 * number or -1 for the mouse, so the tests can check both order and source.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/Recorder.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
using Lines = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    // The event log is reached through a free function and not held by the fixture, so lines from
    // an earlier test are cleared here.
    void SetUp() override {
        UiFixture::SetUp();
        EventLog().clear();
        canvas = MakeCanvas();
    }
    SceneObject* RecordedBox(SceneObject* parent, const std::string& name, float cx, float cy, float w = 100,
                             float h = 100) {
        SceneObject* o = MakeImage(parent, name, Box(cx, cy, w, h));
        o->AddComponent<Recorder>();
        return o;
    }
    // The listener keeps the pointer, so the counter must outlive every click the button can get.
    Button* MakeButton(const std::string& name, float cx, float cy, int* clicks) {
        SceneObject* o = MakeImage(canvas, name, Box(cx, cy, 100, 100));
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    SceneObject* canvas = nullptr;
};
} // namespace

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    int fire = 0, jump = 0;
    Button* fireButton = MakeButton("fire", 1100, 600, &fire);
    Button* jumpButton = MakeButton("jump", 950, 600, &jump);
    Frame();
    // Both touches are fed before a single frame, so the two presses arrive together and each
    // finger must keep its own pressed object.
    Input::FeedTouch(0, TouchPhase::Began, {1100, 600});
    Input::FeedTouch(1, TouchPhase::Began, {950, 600});
    Frame();
    EXPECT_TRUE(fireButton->isPointerDown());
    EXPECT_TRUE(jumpButton->isPointerDown());
    EXPECT_EQ(fireButton->currentState(), SelectionState::Pressed);
    Up(1, {950, 600});
    EXPECT_EQ(jump, 1);
    EXPECT_EQ(fire, 0) << "the other finger still holds its button";
    EXPECT_TRUE(fireButton->isPointerDown());
    Up(0, {1100, 600});
    EXPECT_EQ(fire, 1);
    EXPECT_EQ(fireButton->currentState(), SelectionState::Normal);
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedButton) {
    int a = 0, b = 0;
    MakeButton("a", 200, 200, &a);
    MakeButton("b", 400, 200, &b);
    Frame();
    struct Case {
        const char* name;
        std::vector<Vec2> path; // press at the first point, move along, release at the last
        int a, b;
    } cases[] = {
        {"tap", {{200, 200}, {200, 200}}, 1, 0},
        {"slide to another button", {{200, 200}, {300, 200}, {400, 200}}, 0, 0},
        {"slide off and back", {{200, 200}, {200, 400}, {205, 205}}, 1, 0},
        {"land on nothing, slide onto a button", {{600, 600}, {400, 200}}, 0, 0},
    };
    for (const Case& c : cases) {
        // The listeners write to these same two variables, so they are reset and not replaced.
        a = b = 0;
        Down(0, c.path.front());
        // Visits only the points between first and last; the release brings the last one. A path
        // of two points therefore has no move at all.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(0, c.path[i]);
        Up(0, c.path.back());
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}

TEST_F(EventSystemTest, DownUpEnterLeaveOrderForATouch) {
    SceneObject* panel = RecordedBox(canvas, "panel", 640, 360, 600, 400);
    RecordedBox(panel, "item", 640, 360);
    Frame();
    Down(3, {640, 360});
    EXPECT_EQ(EventLog(), (Lines{"panel:enter#3", "item:enter#3", "item:down#3"}))
        << "a finger enters at its press, parents first; the deepest handler takes the down";
    EventLog().clear();
    // The panel is 600 wide around x = 640 and reaches to 940, while the item ends at 690.
    MoveTo(3, {900, 360}); // onto the panel only
    EXPECT_EQ(EventLog(), (Lines{"item:leave#3", "item:begin#3"}))
        << "the drag stays with the object that took the press, once past the threshold";
    EventLog().clear();
    Up(3, {900, 360});
    // The item got its leave when the finger slid off it, so only the panel is left now. The item
    // gets no click, as the release was not over it.
    EXPECT_EQ(EventLog(), (Lines{"item:up#3", "item:end#3", "panel:leave#3"}))
        << "up goes to the pressed object; no click elsewhere; a lifted finger leaves everything";
}

TEST_F(EventSystemTest, MouseHoversWithoutPressingAndIsPointerMinusOne) {
    RecordedBox(canvas, "box", 300, 300);
    Frame();
    Input::FeedMouseMove({300, 300});
    Frame();
    // Unlike a finger, the mouse enters without a press, and below it leaves only when it moves
    // away, not when its button is released.
    EXPECT_EQ(EventLog(), (Lines{"box:enter#-1"}));
    EXPECT_TRUE(events->IsPointerOverUI(-1));
    Input::FeedMouseButton(0, true, {300, 300});
    Frame();
    Input::FeedMouseButton(0, false, {300, 300});
    Frame();
    Input::FeedMouseMove({800, 300});
    Frame();
    // The log was not cleared in between, so this is the whole story from the first hover on.
    EXPECT_EQ(EventLog(), (Lines{"box:enter#-1", "box:down#-1", "box:up#-1", "box:click#-1", "box:leave#-1"}));
    EXPECT_FALSE(events->IsPointerOverUI(-1));
}

TEST_F(EventSystemTest, MouseMirroredAsFingerZeroIsNotDeliveredTwice) {
    int clicks = 0;
    MakeButton("b", 300, 300, &clicks);
    // One mouse press now also shows up as a touch of finger 0; handling both would count two
    // clicks.
    Input::SetMouseAsTouch(true);
    Frame();
    Input::FeedMouseMove({300, 300});
    Input::FeedMouseButton(0, true, {300, 300});
    Frame();
    Input::FeedMouseButton(0, false, {300, 300});
    Frame();
    // A spare frame, so that a second click arriving late would be counted too.
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, InteractableRulesAndOverUi) {
    int clicks = 0;
    Button* b = MakeButton("b", 300, 300, &clicks);
    SceneObject* group = MakeRect(canvas, "group", Box(640, 360, 1280, 720));
    // The presses below still aim at (300, 300), so the button has to keep its place on screen
    // under the new parent.
    b->owner()->transform().SetParent(&group->transform(), true);
    auto* cg = group->AddComponent<CanvasGroup>();
    Frame();
    b->SetInteractable(false);
    Down(0, {300, 300});
    // A button that is turned off takes no click but still counts as UI under the finger.
    EXPECT_TRUE(events->IsPointerOverUI(0));
    Up(0, {300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->currentState(), SelectionState::Disabled);
    b->SetInteractable(true);
    // A plain field write that notifies nobody: the button has to find the change by itself in the
    // next frame.
    cg->interactable = false; // a group above turns every widget below off
    Frame();
    EXPECT_EQ(b->currentState(), SelectionState::Disabled) << "caught up without being told";
    Down(0, {300, 300});
    Up(0, {300, 300});
    EXPECT_EQ(clicks, 0);
    cg->interactable = true;
    Down(0, {300, 300});
    Up(0, {300, 300});
    EXPECT_EQ(clicks, 1);
    // Finger 7 never touched the screen, so it is over nothing.
    EXPECT_FALSE(events->IsPointerOverUI(7));
}

TEST_F(EventSystemTest, HandlersMayHideOrDestroyWhatTheyAreOn) {
    SceneObject* panel = MakeRect(canvas, "panel", Box(640, 360, 600, 400));
    SceneObject* close = MakeImage(panel, "close", Box(640, 360, 100, 100));
    auto* b = close->AddComponent<Button>();
    // Hides and destroys the button's own parent while its click is still being delivered.
    b->onClick.AddListener([&] {
        panel->SetActive(false);
        world.Destroy(panel);
    });
    SceneObject* behind = MakeImage(canvas, "behind", Box(640, 360, 100, 100));
    // Made after the panel, it would be drawn and hit in front of it; as first sibling it lies
    // behind and the close button gets the press.
    behind->transform().SetAsFirstSibling();
    Frame();
    Down(0, {640, 360});
    Up(0, {640, 360});
    Frame();
    EXPECT_EQ(HitNames({640, 360}), (Lines{"behind"}));
    Down(1, {640, 360}); // lands on what was behind the panel
    Up(1, {640, 360});
}

TEST_F(EventSystemTest, FingerThatVanishesIsReleased) {
    SceneObject* box = RecordedBox(canvas, "box", 300, 300);
    (void)box;
    Frame();
    Down(4, {300, 300});
    Input::Reset(); // the platform forgot the finger without an end
    Frame();
    // A lost finger ends like a lifted one: the box gets its up, and the leave comes last.
    EXPECT_EQ(EventLog().back(), "box:leave#4");
    EXPECT_NE(std::find(EventLog().begin(), EventLog().end(), "box:up#4"), EventLog().end());
}
