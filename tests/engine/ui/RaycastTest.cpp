/*
 * Asks the event system which objects lie under a screen point and checks their names, topmost
 * first. Canvases with a higher sort order come first, and within a canvas children come before
 * their parent and later siblings before earlier ones. The other tests cover what takes an object
 * out of the result: its own settings, a group that does not block, a mask, or a turn that moves
 * its area away from the point.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
class RaycastTest : public UiFixture {};
using Names = std::vector<std::string>;
} // namespace

TEST_F(RaycastTest, TopmostFirstBySortOrderThenSiblingOrder) {
    SceneObject* hud = MakeCanvas("Hud", 0);
    SceneObject* popup = MakeCanvas("Popup", 5);
    MakeImage(hud, "back", Box(640, 360, 400, 400));
    SceneObject* front = MakeImage(hud, "front", Box(640, 360, 100, 100));
    MakeImage(front, "label", Box(640, 360, 50, 50));
    MakeImage(popup, "dialog", Box(680, 360, 100, 100));
    Frame();
    EXPECT_EQ(HitNames({640, 360}), (Names{"dialog", "label", "front", "back"}));
    // The dialog begins at x 630 and the label at x 615, so x 600 only meets "front", which begins
    // at 590, and "back".
    EXPECT_EQ(HitNames({600, 330}), (Names{"front", "back"}));
    EXPECT_EQ(HitNames({500, 360}), (Names{"back"}));
    EXPECT_TRUE(HitNames({100, 100}).empty());

    // Sibling order decides within a canvas: moving "front" first puts "back" over it.
    front->transform().SetAsFirstSibling();
    Frame();
    EXPECT_EQ(HitNames({600, 330}), (Names{"back", "front"}));
    EXPECT_EQ(events->TopmostAt({600, 330})->name(), "back");
}

TEST_F(RaycastTest, WhatIsSkipped) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* base = MakeImage(canvas, "base", Box(640, 360, 600, 600));
    SceneObject* off = MakeImage(canvas, "off", Box(640, 360, 100, 100));
    off->GetComponent<Image>()->raycastTarget = false;
    SceneObject* hidden = MakeImage(canvas, "hidden", Box(640, 360, 100, 100));
    hidden->SetActive(false);
    SceneObject* disabled = MakeImage(canvas, "disabled", Box(640, 360, 100, 100));
    disabled->GetComponent<Image>()->SetEnabled(false);
    SceneObject* label = MakeRect(canvas, "label", Box(640, 360, 100, 100));
    label->AddComponent<Text>()->text = "hello";
    SceneObject* popping = MakeImage(canvas, "popping", Box(640, 360, 100, 100));
    // Scaled to zero it covers no area, so even its centre is not hit.
    popping->transform().SetLocalScale({0, 0, 1}); // a button waiting for its pop-in
    SceneObject* transparent = MakeImage(canvas, "transparent", Box(640, 360, 100, 100));
    transparent->GetComponent<Image>()->color.a = 0; // invisible areas still catch pointers
    Frame();
    // Alpha 0 does not stop a hit, although the painter drops such an image, and text counts as a
    // target like an image does.
    EXPECT_EQ(HitNames({640, 360}), (Names{"transparent", "label", "base"}));
    (void)base;
}

TEST_F(RaycastTest, CanvasGroupsThatDoNotBlockLetPointersThrough) {
    SceneObject* canvas = MakeCanvas();
    MakeImage(canvas, "button", Box(640, 360, 100, 100));
    SceneObject* fading = MakeImage(canvas, "fading", Box(640, 360, 400, 400));
    auto* group = fading->AddComponent<CanvasGroup>();
    SceneObject* inner = MakeImage(fading, "inner", Box(640, 360, 50, 50));
    Frame();
    EXPECT_EQ(HitNames({640, 360}), (Names{"inner", "fading", "button"}));

    group->blocksRaycasts = false;
    // No frame has run since the flag changed, so the groups are looked at when the query is made.
    EXPECT_EQ(HitNames({640, 360}), (Names{"button"})) << "a group that does not block hides its whole subtree";

    // A group below that ignores its parents blocks again for its own subtree.
    auto* own = inner->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    Frame();
    // Only "inner" comes back. "fading" is still under the group that does not block, so the
    // button shows through behind it.
    EXPECT_EQ(HitNames({640, 360}), (Names{"inner", "button"}));
    own->SetEnabled(false); // a disabled group counts for nothing
    Frame();
    EXPECT_EQ(HitNames({640, 360}), (Names{"button"}));
}

TEST_F(RaycastTest, MasksClipPointersAndTurnedWidgetsAreHitWhereTheyAre) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* view = MakeRect(canvas, "view", Box(640, 360, 200, 200));
    view->AddComponent<RectMask>();
    MakeImage(view, "long", Box(640, 460, 100, 400)); // reaches below the view
    SceneObject* bar = MakeImage(canvas, "bar", Box(200, 200, 200, 20));
    bar->transform().SetLocalEulerAngles({0, 0, 90}); // now 20 wide, 200 tall
    Frame();
    // The image spans y 260 to 660 but the view ends at 460. So 440 hits, while 560 is inside the
    // image and still misses.
    EXPECT_EQ(HitNames({640, 440}), (Names{"long"}));
    EXPECT_TRUE(HitNames({640, 560}).empty()) << "outside the mask";
    // Turned about its centre (200, 200), the bar covers x 190 to 210 and y 100 to 300. This point
    // lies outside the unturned bar, and the next one only inside the unturned bar.
    EXPECT_EQ(HitNames({200, 290}), (Names{"bar"}));
    EXPECT_TRUE(HitNames({280, 200}).empty());
}
