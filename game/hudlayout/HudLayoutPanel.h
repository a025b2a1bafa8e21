#pragma once
// The HUD layout editor (UI/HudLayoutPanel), opened by name from the settings and pause panels:
//     UIManager::Instance().ShowPanel("HudLayoutPanel");
// Every touch control of the level HUD is drawn as its own shape on the panel; a finger drags
// it, the size and opacity sliders (or a pinch with a second finger) change the one selected.
// Shapes are held on screen and out of the safe-area inset, snap to a grid when it is on, and
// turn red where they overlap. "Left-handed" swaps every control's side; "Reset" brings the
// default layout back. The settings box holds the look and display settings. "Done" saves the
// layout for this window's shape and the settings, and every live HUD takes them at once.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hudlayout/HudLayout.h"
#include "game/hudlayout/PlaySettings.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class HudLayoutPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "HudLayoutPanel";
    static void Describe(TypeBuilder<HudLayoutPanel>& b);

    // Authored in the resource.
    Ref<LayoutRect> stage;          // the area the shapes are drawn on (the whole screen)
    Ref<Button> mirrorButton, snapButton, resetButton, settingsButton, doneButton;
    Ref<Slider> scaleSlider, opacitySlider, sensitivitySlider;
    Ref<Text> selectedText;
    Ref<SceneObject> settingsBox;
    Ref<Button> invertButton, stickModeButton, aimAssistButton, frameCapButton, vsyncButton, focusButton;
    std::vector<std::string> controlNames; // the layout's controls, with their names in both languages
    std::vector<std::string> chineseNames, englishNames;
    // Words of the state buttons: on, off, fixed, floating, dynamic, unlimited, then the labels of
    // grid, invert look, stick mode, aim assist, frame cap, vsync, pause when unfocused.
    std::vector<std::string> chineseWords, englishWords;
    float gridSize = 20; // canvas units
    Color shapeColor{0.2f, 0.55f, 0.95f, 1};
    Color overlapColor{0.9f, 0.2f, 0.22f, 1};
    Color selectedBorder{1, 0.54f, 0.16f, 1};

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
    void Tick() override;
    void OnDestroy() override;

    // Editing, in screen pixels (y down) as the pointer gives them.
    void Grab(int index, const Vec2& screen);
    void DragTo(int index, const Vec2& screen);
    void Drop(int index);
    void Select(int index);
    void Mirror();
    void Reset();
    void SetSnap(bool on);
    void SetScale(float scale);
    void SetOpacity(float opacity);
    // Saves the layout and the settings and closes the editor.
    void Done();

    const HudLayout& layout() const { return layout_; }
    HudLayout& editableLayout() { return layout_; }
    const PlaySettings& settings() const { return settings_; }
    PlaySettings& editableSettings() { return settings_; }
    bool snap() const { return snap_; }
    int selected() const { return selected_; }
    bool ShownOverlapping(int index) const; // the shape is drawn in the overlap colour
    SceneObject* ShapeOf(int index) const;
    Vec2 CanvasUnits() const;
    void Refresh(); // redraws every shape and the state buttons

private:
    void Build();
    void Load();
    float Inset() const;
    std::string Word(size_t i) const;
    void SetLabel(Button* button, const std::string& text);
    void Wire(Button* button, std::function<void()> click);

    HudLayout layout_;
    PlaySettings settings_;
    std::vector<Ref<SceneObject>> shapes_;
    std::vector<std::pair<Ref<Button>, int>> listeners_;
    std::vector<std::pair<Ref<Slider>, int>> sliderListeners_;
    int selected_ = -1;
    bool snap_ = true;
    Vec2 grabOffset_{0, 0};
    // A pinch: the held shape's scale when a second finger landed, and the fingers' spread then.
    int pinchIndex_ = -1;
    float pinchStartScale_ = 1, pinchStartSpread_ = 0;
};

} // namespace ps::game
