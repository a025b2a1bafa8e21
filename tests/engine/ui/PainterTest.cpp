/*
 * Paints small widget trees into a draw list and checks the order, the clipping and the values of
 * the items that come out. Items() paints anew and turns the list into short strings for comparing
 * order; QuadOf() and the direct reads of `list` look at what the latest Items() call left behind.
 * A test therefore has to call Items() again after a change before it reads values. Several tests
 * do so without a frame, which shows that the painter reads the current state itself.
 */
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
class PainterTest : public UiFixture {
protected:
    // "Q:<sprite>" for quads (the sprite name carries the object's name), "T:<text>", "push", "pop".
    std::vector<std::string> Items() {
        // The list is reused between calls and must hold the items of one paint only, or order
        // checks would see older ones.
        list.Clear();
        painter.Paint(*ui, list);
        std::vector<std::string> out;
        // The items give the order, while the data sits in separate lists by kind, so `index` only
        // makes sense together with `kind`.
        for (const UiItem& it : list.items()) {
            switch (it.kind) {
            case UiItemKind::Quad: out.push_back("Q:" + list.quad(it.index).sprite); break;
            case UiItemKind::Text: out.push_back("T:" + list.text(it.index).text); break;
            case UiItemKind::PushClip: out.push_back("push"); break;
            case UiItemKind::PopClip: out.push_back("pop"); break;
            }
        }
        return out;
    }
    Image* Img(SceneObject* parent, const std::string& name, const RectCase& r) {
        Image* i = MakeImage(parent, name, r)->GetComponent<Image>();
        // The sprite name is the label by which the tests recognise a quad; most of these names
        // have no registered picture.
        i->sprite = name;
        return i;
    }
    // Returns the first quad with that sprite. The reference points into `list`, so it should not
    // be used after the next Items() call, which clears the list.
    const UiQuad& QuadOf(const std::string& sprite) {
        for (const UiItem& it : list.items())
            if (it.kind == UiItemKind::Quad && list.quad(it.index).sprite == sprite) return list.quad(it.index);
        // The caller gets a default quad after the failure is recorded, so the test can run on and
        // report its other checks.
        static UiQuad none;
        ADD_FAILURE() << "no quad " << sprite;
        return none;
    }
    UiDrawList list;
    UiPainter painter;
};
using Lines = std::vector<std::string>;
} // namespace

TEST_F(PainterTest, CanvasesBySortOrderThenDepthFirstSiblingOrder) {
    // Created first but with the higher sort order, so its dialog must come last: creation order
    // does not decide between canvases.
    SceneObject* top = MakeCanvas("top", 2);
    SceneObject* hud = MakeCanvas("hud", 0);
    Img(top, "dialog", Box(640, 360, 100, 100));
    Image* panel = Img(hud, "panel", Box(640, 360, 400, 400));
    Img(panel->owner(), "child", Box(640, 360, 100, 100));
    Img(hud, "sibling", Box(100, 100, 50, 50));
    SceneObject* hidden = MakeRect(hud, "hidden", Box(640, 360, 10, 10));
    Img(hidden, "under hidden", Box(640, 360, 10, 10));
    // Only the parent is switched off; the image below it must vanish from the list as well.
    hidden->SetActive(false);
    Image* clear = Img(hud, "clear", Box(640, 360, 10, 10));
    // A fully transparent image yields no quad at all.
    clear->color.a = 0;
    SceneObject* label = MakeRect(hud, "label", Box(640, 100, 300, 60));
    label->AddComponent<Text>()->text = "Level 1";
    Frame();
    EXPECT_EQ(Items(), (Lines{"Q:panel", "Q:child", "Q:sibling", "T:Level 1", "Q:dialog"}));
}

TEST_F(PainterTest, CanvasGroupAlphaMultipliesDownTheTree) {
    SceneObject* canvas = MakeCanvas();
    Image* panel = Img(canvas, "panel", Box(640, 360, 400, 400));
    panel->color = {1, 1, 1, 0.8f};
    panel->owner()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* inner = Img(panel->owner(), "inner", Box(640, 360, 100, 100));
    inner->owner()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* free = Img(panel->owner(), "free", Box(640, 360, 100, 100));
    auto* g = free->owner()->AddComponent<CanvasGroup>();
    g->alpha = 0.5f;
    g->ignoreParentGroups = true;
    Frame();
    Items();
    // The colour's own alpha is multiplied by the groups above it: 0.8 * 0.5 = 0.4 for the panel
    // and 1 * 0.5 * 0.5 = 0.25 for "inner". "free" ignores its parent's group and keeps 0.5.
    EXPECT_FLOAT_EQ(QuadOf("panel").color.a, 0.4f);
    EXPECT_FLOAT_EQ(QuadOf("inner").color.a, 0.25f);
    EXPECT_FLOAT_EQ(QuadOf("free").color.a, 0.5f);
    panel->owner()->GetComponent<CanvasGroup>()->alpha = 0; // faded out: children go too
    // "free" stays although its parent has faded out, because its group cuts the chain of
    // multiplication.
    EXPECT_EQ(Items(), (Lines{"Q:free"}));
}

TEST_F(PainterTest, MasksBecomeClipRectangles) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* view = MakeRect(canvas, "view", Box(640, 360, 200, 100));
    view->AddComponent<RectMask>();
    Img(view, "a", Box(640, 360, 50, 50));
    SceneObject* nested = MakeRect(view, "nested", Box(640, 360, 40, 40));
    nested->AddComponent<RectMask>();
    Img(nested, "b", Box(640, 360, 50, 50));
    Img(canvas, "after", Box(640, 360, 50, 50));
    Frame();
    // A mask opens its clip before its children and closes it after the last one, so pushes and
    // pops nest like the objects do. "after" is a sibling of the view and comes once both clips
    // are closed.
    EXPECT_EQ(Items(), (Lines{"push", "Q:a", "push", "Q:b", "pop", "pop", "Q:after"}));
    EXPECT_EQ(list.clip(0), (UiRect{540, 310, 200, 100}));
}

TEST_F(PainterTest, StyleSizesScaleWithTheCanvasAndAxesFlip) {
    SceneObject* canvas = MakeCanvas("Canvas", 0, 2);
    Image* card = Img(canvas, "card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    card->cornerRadius = 8;
    card->borderWidth = 2;
    card->shadowSize = 4;
    card->shadowOffset = {0, -3};
    card->type = ImageType::Filled;
    card->fillMethod = FillMethod::Radial360;
    // Above the full amount on purpose: the quad must carry 1.
    card->fillAmount = 1.7f;
    card->fillOrigin = 2;
    SceneObject* label = MakeRect(canvas, "label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    auto* text = label->AddComponent<Text>();
    text->text = "关卡 1";
    text->fontSize = 20;
    text->alignment = TextAnchor::LowerRight;
    text->outlineWidth = 1.5f;
    Frame();
    Items();
    const UiQuad& q = QuadOf("card");
    // At scale 2 the 100 x 50 units become 200 x 100 pixels round the screen centre. Radius,
    // border, shadow, font size and outline are doubled in the same way.
    EXPECT_EQ(q.rect, (UiRect{540, 310, 200, 100}));
    EXPECT_FLOAT_EQ(q.cornerRadius, 16);
    EXPECT_FLOAT_EQ(q.borderWidth, 4);
    EXPECT_FLOAT_EQ(q.shadowSize, 8);
    EXPECT_EQ(q.shadowOffset, Vec2(0, 6)) << "a shadow below the card is further down the screen";
    EXPECT_EQ(q.fill, UiFill::Radial360);
    EXPECT_FLOAT_EQ(q.fillAmount, 1.0f);
    EXPECT_EQ(q.fillOrigin, 2);
    const UiText& t = list.text(0);
    EXPECT_FLOAT_EQ(t.fontSize, 40);
    EXPECT_FLOAT_EQ(t.outlineWidth, 3);
    EXPECT_EQ(t.hAlign, UiHAlign::Right);
    EXPECT_EQ(t.vAlign, UiVAlign::Bottom);

    // Turned a quarter counter-clockwise (y up) is a quarter clockwise backwards on screen.
    card->owner()->transform().SetLocalEulerAngles({0, 0, 90});
    card->owner()->transform().SetLocalScale({1.5f, 1.5f, 1});
    Items();
    EXPECT_NEAR(QuadOf("card").rotation, -90, 1e-3f);
    // The rectangle is the unturned one with the scale applied, 200 * 1.5 = 300 wide; the turn is
    // carried only by `rotation`. Its centre stays at x 640.
    EXPECT_NEAR(QuadOf("card").rect.w, 300, 1e-3f);
    EXPECT_NEAR(QuadOf("card").rect.x + 150, 640, 1e-3f);
}

TEST_F(PainterTest, NativeSizeTakesThePicturesSize) {
    DecodedImage pic;
    pic.width = 48;
    pic.height = 30;
    // Four bytes for each pixel.
    pic.rgba.assign(size_t(48 * 30 * 4), 255);
    SpriteLibrary::Instance().Register("test/prize", pic);
    SceneObject* canvas = MakeCanvas();
    Image* img = Img(canvas, "test/prize", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}); // stretched
    // With stretched anchors the size is relative to the parent, so just storing 48 x 30 there
    // would give a picture larger than the canvas. The result must be 48 x 30 on screen, still
    // centred.
    EXPECT_TRUE(img->SetNativeSize());
    Frame();
    Items();
    EXPECT_EQ(QuadOf("test/prize").rect, (UiRect{640 - 24, 360 - 15, 48, 30}));
    img->sprite = "no such picture";
    EXPECT_FALSE(img->SetNativeSize());
    // The library is shared by the whole process, so the picture is taken out again for the tests
    // that follow.
    SpriteLibrary::Instance().Remove("test/prize");
}
