/*
 * Lets the player rearrange the HUD on working copies of the layout and the play settings. Showing
 * the panel loads both, builds one shape per control and selects one. Grabs, drags, pinches,
 * sliders and buttons then change the copies, and Refresh redraws the shapes and labels from them.
 * Shapes are tied to controls by index, so shapes_ and layout_.controls must keep the same order.
 * Nothing reaches the store until Done, and opening the panel again discards whatever was not
 * saved.
 */
#include "game/hudlayout/HudLayoutPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/hudlayout/HudControlShape.h"
#include "game/hudlayout/HudLayoutStore.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LanguageTextComponent.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
// These are indexes into chineseWords and englishWords, so both lists must follow this order: kOn
// reads entry 0 and kGrid entry 6. Inserting a word in the middle shifts all those after it.
enum Words { kOn, kOff, kFixed, kFloating, kDynamic, kUnlimited, kGrid, kInvert, kStickMode, kAimAssist, kFrameCap, kVsync, kFocus };

// Pixels, not canvas units: the store is given the window's size this way, and pointer positions
// are divided by it.
Vec2 Pixels() { return {float(Screen::width()), float(Screen::height())}; }
} // namespace

// A 2400 by 1080 screen at a scale factor of 1.5 gives 1600 by 720 units. Without a usable factor
// the size stays in pixels.
Vec2 HudLayoutPanel::CanvasUnits() const {
    Canvas* canvas = owner()->GetComponentInParent<Canvas>();
    const float s = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

// The larger of the two is taken, not their sum: 40 and 24 give 40. Controls are therefore held at
// least as far in as the applier holds them.
float HudLayoutPanel::Inset() const { return std::max(HudLayoutStore::safeInset(), float(width)); }

// A list that is too short gives an empty word instead of a read past its end. Languages other
// than Chinese use the English list.
std::string HudLayoutPanel::Word(size_t i) const {
    const auto& words = LanguageManager::mLanguage == Language::Chinese ? chineseWords : englishWords;
    return i < words.size() ? words[i] : std::string();
}

// The listener's id is kept with the button so that OnDestroy can remove it; the callbacks capture
// this panel and must not outlive it. A button that is not set is skipped.
void HudLayoutPanel::Wire(Button* button, std::function<void()> click) {
    if (!button) return;
    listeners_.emplace_back(Ref<Button>(button), button->onClick.AddListener(std::move(click)));
}

// Meant to run once per panel. A second call would add every listener again, and a toggle such as
// snap would then flip twice per click and appear dead.
void HudLayoutPanel::Init() {
    Wire(mirrorButton.Get(), [this] { Mirror(); });
    Wire(snapButton.Get(), [this] { SetSnap(!snap_); });
    Wire(resetButton.Get(), [this] { Reset(); });
    Wire(settingsButton.Get(), [this] {
        if (SceneObject* box = settingsBox.Get()) box->SetActive(!box->activeSelf());
    });
    Wire(doneButton.Get(), [this] { Done(); });
    Wire(invertButton.Get(), [this] { settings_.invertLook = !settings_.invertLook; Refresh(); });
    Wire(stickModeButton.Get(), [this] {
        // Steps 0, 1, 2 and back to 0, so it relies on JoystickType having exactly these three
        // values. Refresh picks the label by the same numbers.
        settings_.moveStickMode = JoystickType((int(settings_.moveStickMode) + 1) % 3);
        Refresh();
    });
    Wire(aimAssistButton.Get(), [this] { settings_.aimAssist = !settings_.aimAssist; Refresh(); });
    Wire(frameCapButton.Get(), [this] { settings_.frameCap = PlaySettings::NextFrameCap(settings_.frameCap); Refresh(); });
    Wire(vsyncButton.Get(), [this] { settings_.vsync = !settings_.vsync; Refresh(); });
    Wire(focusButton.Get(), [this] { settings_.pauseOnFocusLoss = !settings_.pauseOnFocusLoss; Refresh(); });
    // The counterpart of Wire for sliders, with its own list because the listener type differs.
    auto slider = [this](Slider* s, std::function<void(float)> f) {
        if (s) sliderListeners_.emplace_back(Ref<Slider>(s), s->onValueChanged.AddListener(std::move(f)));
    };
    slider(scaleSlider.Get(), [this](float v) { SetScale(v); });
    slider(opacitySlider.Get(), [this](float v) { SetOpacity(v); });
    // No label shows the sensitivity, so no Refresh is needed.
    slider(sensitivitySlider.Get(), [this](float v) { settings_.sensitivity = std::clamp(v, 0.f, 1.f); });
}

// A button or slider may already be gone by now, so each handle is checked before its listener is
// removed.
void HudLayoutPanel::OnDestroy() {
    for (auto& [button, id] : listeners_)
        if (Button* b = button.Get()) b->onClick.RemoveListener(id);
    for (auto& [s, id] : sliderListeners_)
        if (Slider* sl = s.Get()) sl->onValueChanged.RemoveListener(id);
    listeners_.clear();
    sliderListeners_.clear();
}

void HudLayoutPanel::ShowPanel() {
    BasePanel::ShowPanel();
    Load();
}

void HudLayoutPanel::Load() {
    // Comes before CanvasUnits, which needs the current scale factor.
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->EnsureFresh();
    const Vec2 canvas = CanvasUnits();
    layout_ = HudLayoutStore::Load(SaveStore::Current(), Pixels(), canvas);
    layout_.HoldInside(canvas, Inset());
    // A copy: the toggles change it freely, and the running game keeps its own settings until
    // Done.
    settings_ = PlaySettings::Current();
    if (Slider* s = sensitivitySlider.Get()) s->SetValueWithoutNotify(settings_.sensitivity);
    if (SceneObject* box = settingsBox.Get()) box->SetActive(false);
    // Cleared before Build, whose closing Refresh would otherwise mark a selection left from the
    // last time the panel was open.
    selected_ = -1;
    Build();
    // Subtracting the start of the array turns the found pointer into an index; in the default
    // order Attack is 3. Without it the first control is selected, and Select ignores even that
    // when the layout is empty.
    Select(layout_.Find("Attack") ? int(layout_.Find("Attack") - layout_.controls.data()) : 0);
}

// Gives null both for an index out of range and for a shape that no longer exists.
SceneObject* HudLayoutPanel::ShapeOf(int index) const {
    return index >= 0 && size_t(index) < shapes_.size() ? shapes_[index].Get() : nullptr;
}

// Makes the shapes anew from layout_. Creation order differs from index order: with Look at index
// 1 the order is 1, 0, 2, 3 and so on, yet each shape is stored under its control's own index.
// Positions and colours are left to Refresh.
void HudLayoutPanel::Build() {
    for (Ref<SceneObject>& s : shapes_)
        if (SceneObject* o = s.Get()) world().Destroy(o);
    shapes_.clear();
    LayoutRect* stageRect = stage.Get();
    // Without a stage the shapes go directly on the panel.
    SceneObject* parent = stageRect ? stageRect->owner() : owner();
    // The look area first, so the buttons are drawn (and hit) above it.
    std::vector<int> order;
    for (size_t i = 0; i < layout_.controls.size(); ++i)
        if (layout_.controls[i].area) order.push_back(int(i));
    for (size_t i = 0; i < layout_.controls.size(); ++i)
        if (!layout_.controls[i].area) order.push_back(int(i));
    // Sized in advance because the entries are filled out of order.
    shapes_.resize(layout_.controls.size());
    for (int i : order) {
        const HudControl& c = layout_.controls[i];
        SceneObject* o = world().CreateObject("Shape" + c.name, parent);
        o->AddComponent<LayoutRect>();
        auto* img = o->AddComponent<Image>();
        // Half the shorter side turns a square control into a disc at scale 1: 96 by 96 gets a
        // radius of 48.
        img->cornerRadius = c.area ? 18 : std::min(c.size.x, c.size.y) * 0.5f;
        img->borderWidth = 3;
        auto* shape = o->AddComponent<HudControlShape>();
        shape->index = i;
        shape->panel = this;
        SceneObject* label = world().CreateObject("Label", o);
        auto* lr = label->AddComponent<LayoutRect>();
        // Stretched anchors make the label follow its shape's size when the control is scaled.
        lr->SetAnchors({0, 0}, {1, 1});
        // An area's name sits along its foot, clear of the buttons that usually lie over its middle.
        lr->SetSizeDelta({0, c.area ? -32.f : 0.f});
        auto* text = label->AddComponent<Text>();
        // Narrow controls get smaller text: Pause, 72 units wide, gets 16, while RunBtn at 96 gets
        // 20.
        text->fontSize = c.area ? 30 : c.size.x < 80 ? 16 : 20;
        text->alignment = c.area ? TextAnchor::LowerCenter : TextAnchor::MiddleCenter;
        text->outlineWidth = 2;
        text->outlineColor = {0, 0, 0, 0.6f};
        // Otherwise the label, lying on top, could take the press meant for the shape.
        text->raycastTarget = false;
        text->wrap = true;
        auto* lang = label->AddComponent<LanguageTextComponent>();
        // The three name lists run in parallel. When a translation list is shorter than
        // controlNames, the control's own name is shown.
        for (size_t k = 0; k < controlNames.size(); ++k)
            if (controlNames[k] == c.name) {
                lang->ChineseText = k < chineseNames.size() ? chineseNames[k] : c.name;
                lang->EnglishText = k < englishNames.size() ? englishNames[k] : c.name;
            }
        // Called after both texts are set, so that it picks from the new ones.
        lang->ChangLanguage(LanguageManager::mLanguage);
        shapes_[i] = Ref<SceneObject>(o);
    }
    Refresh();
}

// Uses the same test as the colouring in Refresh, and answers false for an index out of range.
bool HudLayoutPanel::ShownOverlapping(int index) const {
    return index >= 0 && size_t(index) < layout_.controls.size() &&
           layout_.Overlapping(layout_.controls[index], CanvasUnits());
}

// Brings the whole panel in line with layout_ and settings_. All shapes are redone even when one
// control moved, because the move can start or end an overlap for others.
void HudLayoutPanel::Refresh() {
    const Vec2 canvas = CanvasUnits();
    for (size_t i = 0; i < layout_.controls.size(); ++i) {
        SceneObject* o = ShapeOf(int(i));
        if (!o) continue;
        const HudControl& c = layout_.controls[i];
        auto* r = o->GetComponent<LayoutRect>();
        // The anchors are the layout's own fractions, so a shape stands where the HUD control will
        // as long as the stage covers the canvas.
        r->SetAnchors(c.center, c.center);
        r->SetPivot({0.5f, 0.5f});
        r->SetAnchoredPosition({0, 0});
        r->SetSizeDelta(c.size * c.scale);
        auto* img = o->GetComponent<Image>();
        Color fill = layout_.Overlapping(c, canvas) ? overlapColor : shapeColor;
        // The fill hints at the opacity but never follows it down to nothing: opacity 0.2 gives
        // alpha 0.46 and opacity 1 gives 0.9, so a faint control can still be seen and grabbed
        // here.
        fill.a = c.area ? 0.18f : 0.35f + 0.55f * c.opacity;
        img->color = fill;
        img->borderColor = int(i) == selected_ ? selectedBorder : Color{1, 1, 1, c.area ? 0.45f : 0.8f};
        img->borderWidth = int(i) == selected_ ? 5.f : 3.f;
    }
    SetLabel(snapButton.Get(), Word(kGrid) + ": " + Word(snap_ ? kOn : kOff));
    SetLabel(invertButton.Get(), Word(kInvert) + ": " + Word(settings_.invertLook ? kOn : kOff));
    // Must agree with the order of JoystickType: 0 is fixed, 1 floating, and anything else is
    // shown as dynamic.
    const int mode = int(settings_.moveStickMode);
    SetLabel(stickModeButton.Get(), Word(kStickMode) + ": " + Word(mode == 0 ? kFixed : mode == 1 ? kFloating : kDynamic));
    SetLabel(aimAssistButton.Get(), Word(kAimAssist) + ": " + Word(settings_.aimAssist ? kOn : kOff));
    SetLabel(frameCapButton.Get(), Word(kFrameCap) + ": " +
                                       (settings_.frameCap > 0 ? std::to_string(settings_.frameCap) : Word(kUnlimited)));
    SetLabel(vsyncButton.Get(), Word(kVsync) + ": " + Word(settings_.vsync ? kOn : kOff));
    SetLabel(focusButton.Get(), Word(kFocus) + ": " + Word(settings_.pauseOnFocusLoss ? kOn : kOff));
    if (selected_ >= 0 && size_t(selected_) < layout_.controls.size()) {
        const HudControl& c = layout_.controls[selected_];
        // Set without notifying, because the slider's listener calls SetScale, which calls Refresh
        // again. The same holds for opacity.
        if (Slider* s = scaleSlider.Get()) s->SetValueWithoutNotify(c.scale);
        if (Slider* s = opacitySlider.Get()) s->SetValueWithoutNotify(c.opacity);
        if (Text* t = selectedText.Get()) {
            // With a language component both translations are replaced, as in Build; without one
            // the raw control name is written.
            if (auto* lang = t->owner()->GetComponent<LanguageTextComponent>()) {
                for (size_t k = 0; k < controlNames.size(); ++k)
                    if (controlNames[k] == c.name) {
                        lang->ChineseText = k < chineseNames.size() ? chineseNames[k] : c.name;
                        lang->EnglishText = k < englishNames.size() ? englishNames[k] : c.name;
                    }
                lang->ChangLanguage(LanguageManager::mLanguage);
            } else {
                t->text = c.name;
            }
        }
    }
}

// Changes only the first Text found under the button and then returns.
void HudLayoutPanel::SetLabel(Button* button, const std::string& text) {
    if (!button) return;
    for (Text* t : button->owner()->GetComponentsInChildren<Text>(true)) {
        // Both languages are written, so a language change shows the same state.
        if (auto* lang = t->owner()->GetComponent<LanguageTextComponent>()) {
            lang->ChineseText = lang->EnglishText = text;
            lang->ChangLanguage(LanguageManager::mLanguage);
        }
        // Written directly as well, for labels that have no language component.
        t->text = text;
        return;
    }
}

// An index out of range leaves the present selection as it is.
void HudLayoutPanel::Select(int index) {
    if (index < 0 || size_t(index) >= layout_.controls.size()) return;
    selected_ = index;
    Refresh();
}

void HudLayoutPanel::Grab(int index, const Vec2& screen) {
    if (index < 0 || size_t(index) >= layout_.controls.size()) return;
    Select(index);
    const Vec2 px = Pixels();
    // Pointer y runs down from the top while the layout's y runs up, hence the 1 minus. On a 1000
    // by 500 screen a press at (250, 100) becomes (0.25, 0.8). The lower bound of 1 avoids
    // dividing by zero.
    const Vec2 at{screen.x / std::max(px.x, 1.f), 1 - screen.y / std::max(px.y, 1.f)};
    // The distance from finger to centre is kept for the whole drag, so a control pressed near its
    // rim does not jump to the finger.
    grabOffset_ = layout_.controls[index].center - at;
}

// Drags of the shape being pinched are ignored, or the moving finger would shift the control while
// it is being scaled.
void HudLayoutPanel::DragTo(int index, const Vec2& screen) {
    if (index < 0 || size_t(index) >= layout_.controls.size() || index == pinchIndex_) return;
    const Vec2 px = Pixels();
    const Vec2 at{screen.x / std::max(px.x, 1.f), 1 - screen.y / std::max(px.y, 1.f)};
    // Computed from the finger and the fixed offset, not from the control's last place. Snapping
    // and holding at the edge therefore do not add up, and the control meets the finger again when
    // it comes back.
    layout_.Place(layout_.controls[index], at + grabOffset_, CanvasUnits(), Inset(), snap_ ? gridSize : 0);
    Refresh();
}

void HudLayoutPanel::Drop(int index) {
    // Lets the next two-finger gesture start with a fresh scale and spread.
    if (index == pinchIndex_) pinchIndex_ = -1;
    // A drop puts the shape on the grid even when it was never dragged.
    if (index >= 0 && size_t(index) < layout_.controls.size())
        layout_.Place(layout_.controls[index], layout_.controls[index].center, CanvasUnits(), Inset(), snap_ ? gridSize : 0);
    Refresh();
}

void HudLayoutPanel::Tick() {
    // A pinch: two fingers down while a shape is selected scale it by their spread.
    if (Input::touchCount() != 2 || selected_ < 0) {
        // Ends the pinch as soon as the finger count changes, so that the next one measures its
        // own starting spread.
        pinchIndex_ = -1;
        return;
    }
    const Vec2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
    const float spread = std::hypot(a.x - b.x, a.y - b.y);
    // The first tick of a pinch only records the starting values, so the size does not jump when
    // the second finger lands.
    if (pinchIndex_ != selected_) {
        pinchIndex_ = selected_;
        pinchStartScale_ = layout_.controls[selected_].scale;
        // At least 1, since the division below would fail for two touches at the same point.
        pinchStartSpread_ = std::max(spread, 1.f);
        return;
    }
    // Scales from the start of the pinch, so rounding does not build up. Starting at 1.2 with a
    // spread of 200, a spread of 300 gives 1.8; 400 would give 2.4, which is clamped to 2.
    SetScale(pinchStartScale_ * spread / pinchStartSpread_);
}

void HudLayoutPanel::Mirror() {
    layout_.Mirror();
    layout_.HoldInside(CanvasUnits(), Inset());
    Refresh();
}

// Resets the layout only; the play settings and the selection stay. The shapes are not rebuilt, so
// the default layout must list the same controls in the same order as the loaded one, as FromJson
// does when Default is its base.
void HudLayoutPanel::Reset() {
    layout_ = HudLayout::Default(CanvasUnits());
    layout_.HoldInside(CanvasUnits(), Inset());
    Refresh();
}

// Turning snap on moves nothing by itself; a control goes to the grid at its next drag or drop.
void HudLayoutPanel::SetSnap(bool on) {
    snap_ = on;
    Refresh();
}

// Serves both the slider and the pinch. Growing can also move the control: a 100-unit one centred
// 50 units from the left edge moves to 100 at scale 2 when there is no inset.
void HudLayoutPanel::SetScale(float scale) {
    if (selected_ < 0 || size_t(selected_) >= layout_.controls.size()) return;
    layout_.SetScale(layout_.controls[selected_], scale, CanvasUnits(), Inset());
    Refresh();
}

// The clamp keeps opacity between 0.2 and 1, so a control cannot be made fully invisible.
void HudLayoutPanel::SetOpacity(float opacity) {
    if (selected_ < 0 || size_t(selected_) >= layout_.controls.size()) return;
    layout_.controls[selected_].opacity = HudLayout::ClampOpacity(opacity);
    Refresh();
}

// The layout is saved under the same pixel size that Load uses, so both refer to the same window.
// The panel closes only after both saves have been made.
void HudLayoutPanel::Done() {
    SaveStore& store = SaveStore::Current();
    HudLayoutStore::Save(store, Pixels(), layout_);
    settings_.Save(store);
    UIManager::Instance().HidePanel(kPanelName);
}

// Registers what the panel's resource can supply: its widgets, word lists, grid size and colours.
// The working state, such as layout_ and settings_, is left out because Load fills it each time
// the panel is shown.
void HudLayoutPanel::Describe(TypeBuilder<HudLayoutPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("stage", &HudLayoutPanel::stage)
        .Field("mirrorButton", &HudLayoutPanel::mirrorButton)
        .Field("snapButton", &HudLayoutPanel::snapButton)
        .Field("resetButton", &HudLayoutPanel::resetButton)
        .Field("settingsButton", &HudLayoutPanel::settingsButton)
        .Field("doneButton", &HudLayoutPanel::doneButton)
        .Field("scaleSlider", &HudLayoutPanel::scaleSlider)
        .Field("opacitySlider", &HudLayoutPanel::opacitySlider)
        .Field("sensitivitySlider", &HudLayoutPanel::sensitivitySlider)
        .Field("selectedText", &HudLayoutPanel::selectedText)
        .Field("settingsBox", &HudLayoutPanel::settingsBox)
        .Field("invertButton", &HudLayoutPanel::invertButton)
        .Field("stickModeButton", &HudLayoutPanel::stickModeButton)
        .Field("aimAssistButton", &HudLayoutPanel::aimAssistButton)
        .Field("frameCapButton", &HudLayoutPanel::frameCapButton)
        .Field("vsyncButton", &HudLayoutPanel::vsyncButton)
        .Field("focusButton", &HudLayoutPanel::focusButton)
        .Field("controlNames", &HudLayoutPanel::controlNames)
        .Field("chineseNames", &HudLayoutPanel::chineseNames)
        .Field("englishNames", &HudLayoutPanel::englishNames)
        .Field("chineseWords", &HudLayoutPanel::chineseWords)
        .Field("englishWords", &HudLayoutPanel::englishWords)
        .Field("gridSize", &HudLayoutPanel::gridSize)
        .Field("shapeColor", &HudLayoutPanel::shapeColor)
        .Field("overlapColor", &HudLayoutPanel::overlapColor)
        .Field("selectedBorder", &HudLayoutPanel::selectedBorder);
}

} // namespace ps::game
