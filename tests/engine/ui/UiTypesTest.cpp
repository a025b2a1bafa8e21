/*
 * Builds UI scenes from JSON text and drives them with simulated presses, to check that the fields
 * in the text reach the components and that the calls listed there reach methods on other objects.
 * The fixture registers the UI types and a small test component first, because the text refers to
 * both by type name. Each test then builds its tree, runs a frame and sends pointer events before
 * it looks at the results.
 */
#include "engine/content/ObjectLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/content/BuildObject.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
// Receives the calls made by the scene's button and slider. It keeps a count and the last
// arguments, so a test can tell both that a call arrived and what it carried.
struct Menu : Behaviour {
    int plays = 0;
    int level = 0;
    float volume = -1;
    void Play() { ++plays; }
    void SetLevel(int l) { level = l; }
    void SetVolume(float v) { volume = v; }
    static void DeclareMessages(MessageTable& t) {
        // Scene text refers to these strings, not to the methods, so renaming one here breaks the
        // JSON below without a compile error.
        t.On("Play", &Menu::Play).On("SetLevel", &Menu::SetLevel).On("SetVolume", &Menu::SetVolume);
    }
    PS_MESSAGES(Menu)
};

class UiTypesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterUiTypes();
        RegisterUiTypes(); // twice is harmless
        // SetUp runs before each test but the registry is shared by the whole process, so a static
        // flag keeps the test type from being registered again.
        static bool menu = false;
        if (!menu) TypeRegistry::Instance().Register<Menu>("TestMenu");
        menu = true;
    }
    SceneObject* Build(const char* text) {
        int errors = 0;
        SceneObject* o = BuildObject(world, Json::parse(text), errors);
        // A load error fails the test without stopping it, so the object is still returned and the
        // caller decides whether it can go on.
        EXPECT_EQ(errors, 0);
        return o;
    }
};
} // namespace

TEST_F(UiTypesTest, SceneFileButtonsCallTheirTargets) {
    SceneObject* root = Build(R"({
      "name": "Canvas",
      "components": [{"type": "LayoutRect"}, {"type": "Canvas", "sortOrder": 3},
                     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                      "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
      "children": [
        {"name": "Menu", "components": [{"type": "TestMenu"}]},
        {"name": "Play", "components": [
          {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [100, 100], "sizeDelta": [200, 80]},
          {"type": "Image", "color": "#ffcc00", "cornerRadius": 12, "imageType": "Filled", "fillMethod": "Vertical"},
          {"type": "Button", "pressedColor": "#808080",
           "onClick": [{"target": {"path": "Canvas/Menu"}, "message": "Play"},
                       {"target": {"path": "Canvas/Menu"}, "message": "SetLevel", "arg": 4}]}]},
        {"name": "Volume", "components": [
          {"type": "LayoutRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [400, 40]},
          {"type": "Image"},
          {"type": "Slider", "value": 0.5,
           "onValueChanged": [{"target": {"path": "Canvas/Menu"}, "message": "SetVolume"}]}]},
        {"name": "Title", "components": [
          {"type": "LayoutRect"}, {"type": "Text", "text": "Pocket", "alignment": "MiddleCenter", "fontSize": 30}]}
      ]})");
    ASSERT_NE(root, nullptr);
    Frame();
    auto* menu = root->Find("Menu")->GetComponent<Menu>();
    auto* image = root->Find("Play")->GetComponent<Image>();
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_EQ(image->fillMethod, FillMethod::Vertical);
    EXPECT_FLOAT_EQ(image->cornerRadius, 12);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortOrder, 3);
    EXPECT_EQ(root->Find("Title")->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);

    // The button covers 100..300 across and 100..180 up from the bottom left corner. Pointer y
    // runs downwards, so 130 up on a 720-high screen is y = 590.
    Down(0, {150, 720 - 130});
    Up(0, {150, 720 - 130});
    EXPECT_EQ(menu->plays, 1);
    EXPECT_EQ(menu->level, 4);

    // The slider is 400 wide and centred, so it starts at x = 440 and (740 - 440) / 400 = 0.75.
    // Its call has no "arg" of its own, unlike SetLevel above.
    Down(1, {740, 360}); // three quarters along the slider: the value is passed on
    Up(1, {740, 360});
    EXPECT_NEAR(menu->volume, 0.75f, 1e-4f);

    // Written back with every field, calls included.
    const TypeInfo* info = TypeRegistry::Instance().Find("Button");
    ASSERT_NE(info, nullptr);
    Json j = TypeRegistry::Instance().Write(*root->Find("Play")->GetComponent<Button>(), *info);
    ASSERT_TRUE(j.contains("onClick"));
    // The order must survive as well as the count: the entry with the argument is still the
    // second.
    EXPECT_EQ(j["onClick"].size(), 2u);
    EXPECT_EQ(j["onClick"][1]["arg"], 4);
}

TEST_F(UiTypesTest, CallsWithoutHandlersAreLoggedNotFatal) {
    SceneObject* root = Build(R"({
      "name": "Canvas", "components": [{"type": "LayoutRect"}, {"type": "Canvas"}],
      "children": [{"name": "B", "components": [
          {"type": "LayoutRect", "sizeDelta": [100, 100]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"message": "Nobody"}]}]}]})");
    Frame();
    // The capture has to exist before the click, since the error is logged while the click is
    // handled.
    LogCapture logs;
    Log::SetQuiet(true);
    // The button gives a size but no anchors, so this press relies on the default placement
    // putting it over the screen centre.
    Down(0, {640, 360});
    Up(0, {640, 360});
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no handler for 'Nobody'"));
    // Quiet mode is global and would carry over into later tests.
    Log::SetQuiet(false);
    (void)root;
}
