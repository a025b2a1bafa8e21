/*
 * Keeps the level's touch controls placed, sized and faded as the stored layout says. A scene-load
 * listener creates the hook object and, in levels with sticks, the applier on it. From then on
 * Tick drives everything: Resolve collects targets and their authored places, Apply loads the
 * layout and hands each target to ApplyControl, and then the fixed pieces and look settings
 * follow. Authored values are recorded once, before anything is moved, and later passes start from
 * them, so applying repeatedly gives the same result. SetHidden changes only the alpha.
 */
#include "game/hudlayout/HudLayoutApplier.h"

#include <algorithm>
#include <cmath>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "game/hudlayout/AimAssist.h"
#include "game/hudlayout/HudLayoutStore.h"
#include "game/hudlayout/PlaySettings.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/ui/PanelOpener.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr const char* kHudPanel = "GamePanel";
constexpr const char* kEditorPanel = "HudLayoutPanel";
// Used both as the object's name and as its tag.
constexpr const char* kHookObject = "HudLayout";
// The HUD panel's buttons, by object name (the layout's control names).
constexpr const char* kPanelControls[] = {"Attack", "JumpBtn", "ChangeWeaponBtn", "RunBtn", "Pause", "Setting", "Grenade"};
// The fixed pieces of the HUD, by object name: on the panel, and beside the sticks on the level canvas.
constexpr const char* kPanelDecor[] = {"Radar"};
constexpr const char* kCanvasDecor[] = {"InfoPanel", "ImageHP", "AmmoPanel"};
// The move stick's touch area: its side of the screen, up to 72% of the height (or the stick's top).
constexpr float kMoveAreaWidth = 0.42f, kMoveAreaTop = 0.72f;

// A connected gamepad is not enough; it has to be used. A direction of (0.2, 0.25) does not count,
// since neither axis passes 0.3, which keeps a slightly off-centre stick from hiding the touch
// controls.
bool GamepadInUse() {
    if (!Input::gamepadConnected()) return false;
    const Vec2 d = Input::gamepadDirection();
    if (std::abs(d.x) > 0.3f || std::abs(d.y) > 0.3f) return true;
    for (int b = 0; b < int(GamepadButton::Count); ++b)
        if (Input::GetGamepadButtonDown(GamepadButton(b))) return true;
    return false;
}
} // namespace

void HudLayoutApplier::InstallOnLevels() {
    // The static local is initialised once, so calling InstallOnLevels again adds no second
    // listener. The callback captures nothing and asks for the current world at each load.
    static const int listener = SceneLoader::AddLoadedListener([](const std::string&) {
        World* w = World::Current();
        if (!w) return;
        // Every scene can open the editor by the message "OpenPanel" to the tag "HudLayout" (what
        // the settings and pause panels' buttons do by name); levels also get the applier.
        SceneObject* o = w->CreateObject(kHookObject);
        o->SetTag(kHookObject);
        o->AddComponent<PanelOpener>()->panelName = kEditorPanel;
        // One of the two tags is enough. A scene with neither, such as a menu, keeps just the
        // panel opener.
        if (!w->FindWithTag("Move") && !w->FindWithTag("Shoot")) return;
        o->AddComponent<HudLayoutApplier>();
        o->AddComponent<AimAssist>();
    });
    (void)listener;
}

// Divides screen pixels by the canvas's scale factor: 1440 pixels at a factor of 2 are 720 units.
// With no object, no canvas or a factor of zero, the factor counts as 1 and the result is in
// pixels.
Vec2 HudLayoutApplier::CanvasUnits(SceneObject* onCanvas) {
    Canvas* canvas = onCanvas ? onCanvas->GetComponentInParent<Canvas>() : nullptr;
    const float s = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

CanvasGroup* HudLayoutApplier::GroupOf(SceneObject* o) {
    auto* g = o->GetComponent<CanvasGroup>();
    return g ? g : o->AddComponent<CanvasGroup>();
}

// A null object is ignored, so a control the HUD lacks simply gets no target. The descendants'
// places must be read here, before ApplyControl first scales them.
void HudLayoutApplier::Add(const std::string& control, SceneObject* o) {
    if (!o) return;
    Target t{control, Ref<SceneObject>(o), {}, 1};
    for (LayoutRect* r : o->GetComponentsInChildren<LayoutRect>(true))
        if (r->owner() != o) t.children.push_back({Ref<LayoutRect>(r), r->anchoredPosition, r->sizeDelta});
    targets_.push_back(std::move(t));
}

// Each of the three sources is searched for only while its handle is empty, so they may turn up on
// different ticks. Targets whose object is gone are dropped first, which keeps a replaced panel
// from leaving stale entries. The result is true only when this call found something new, and that
// makes Tick apply the layout.
bool HudLayoutApplier::Resolve() {
    bool found = false;
    std::erase_if(targets_, [](const Target& t) { return !t.object; });
    if (!panel_) {
        BasePanel* p = UIManager::Instance().Find(kHudPanel);
        // A panel that exists but is not yet active is left for a later tick.
        if (p && p->owner()->activeInHierarchy()) {
            panel_ = Ref<SceneObject>(p->owner());
            for (const char* name : kPanelControls) Add(name, p->owner()->Find(name));
            for (const char* name : kPanelDecor) AddDecor(p->owner()->Find(name));
            found = true;
        }
    }
    if (!move_) {
        if (SceneObject* m = world().FindWithTag("Move")) {
            auto* stick = m->GetComponent<Joystick>();
            move_ = Ref<SceneObject>(m);
            // The target is the stick's base, not the tagged object, which is the touch area
            // around it. ApplyControl recognises this case by the Joystick on the base's parent.
            if (stick && stick->background) Add("Move", stick->background->owner());
            // These pieces are looked up from the stick's parent, since they sit beside it on the
            // level canvas.
            if (Transform* hud = m->transform().parent())
                for (const char* name : kCanvasDecor) AddDecor(hud->gameObject()->Find(name));
            found = true;
        }
    }
    if (!look_) {
        if (SceneObject* l = world().FindWithTag("Shoot")) {
            look_ = Ref<SceneObject>(l);
            Add("Look", l);
            found = true;
        }
    }
    return found;
}

void HudLayoutApplier::Tick() {
    // Resolve runs only while one of the three handles is empty.
    const bool found = (!panel_ || !move_ || !look_) && Resolve();
    if (found || layoutRevision_ != HudLayoutStore::revision() || settingsRevision_ != PlaySettings::revision() ||
        screenW_ != Screen::width() || screenH_ != Screen::height())
        Apply();
    // At most one switch happens per tick. Between the two events the state holds, so letting go
    // of the gamepad does not bring the touch controls back.
    if (!hidden_ && GamepadInUse()) SetHidden(true);
    else if (hidden_ && Input::touchCount() > 0) SetHidden(false);
}

void HudLayoutApplier::AddDecor(SceneObject* o) {
    auto* r = o ? o->GetComponent<LayoutRect>() : nullptr;
    // Recorded before ApplyDecor ever moves the piece. Both of its branches work from this copy,
    // so a second mirrored pass does not flip the piece back.
    if (r) decor_.push_back({Ref<LayoutRect>(r), r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition});
}

// Mirroring swaps the two x anchors as well as subtracting them from 1, so the minimum stays below
// the maximum: 0 to 0.25 becomes 0.75 to 1. Unmirrored, the authored values are written back,
// which undoes an earlier swap.
void HudLayoutApplier::ApplyDecor(bool mirrored) {
    std::erase_if(decor_, [](const Decor& d) { return !d.rect; });
    for (const Decor& d : decor_) {
        LayoutRect* r = d.rect.Get();
        if (!mirrored) {
            r->SetAnchors(d.anchorMin, d.anchorMax);
            r->SetPivot(d.pivot);
            r->SetAnchoredPosition(d.position);
            continue;
        }
        // The same place measured from the other side.
        r->SetAnchors({1 - d.anchorMax.x, d.anchorMin.y}, {1 - d.anchorMin.x, d.anchorMax.y});
        // Pivot and offset turn over together: a piece with pivot 0 standing 20 units in from the
        // left edge gets pivot 1 and offset -20, so it stands 20 units in from the right.
        r->SetPivot({1 - d.pivot.x, d.pivot.y});
        r->SetAnchoredPosition({-d.position.x, d.position.y});
    }
}

// The objects stay active, and each target's opacity is remembered in t.opacity, so showing them
// again needs no reload of the layout.
void HudLayoutApplier::SetHidden(bool hidden) {
    hidden_ = hidden;
    for (Target& t : targets_)
        if (SceneObject* o = t.object.Get()) GroupOf(o)->alpha = hidden ? 0.f : t.opacity;
}

void HudLayoutApplier::Apply() {
    // Recorded before the early returns, so Tick does not call again for the same change. Targets
    // found later still cause a pass through Resolve's result.
    layoutRevision_ = HudLayoutStore::revision();
    settingsRevision_ = PlaySettings::revision();
    screenW_ = Screen::width();
    screenH_ = Screen::height();
    if (targets_.empty()) return;
    // Must stay ahead of CanvasUnits, which reads the canvas's scale factor.
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->EnsureFresh();
    // The first target's canvas stands for all of them, so the HUD's canvases need the same scale
    // factor.
    const Vec2 canvas = CanvasUnits(targets_.front().object.Get());
    if (canvas.x <= 0 || canvas.y <= 0) return;
    HudLayout layout = HudLayoutStore::Load(SaveStore::Current(), {float(screenW_), float(screenH_)}, canvas);
    // Moves controls in this local layout only; nothing is written back to the store.
    layout.HoldInside(canvas, HudLayoutStore::safeInset());
    // A target without an entry in the layout keeps the place it has.
    for (Target& t : targets_)
        if (const HudControl* c = layout.Find(t.control)) ApplyControl(*c, t, canvas);
    const HudControl* move = layout.Find("Move");
    // Left-handedness is read from where the stick stands, not from a flag, so dragging the stick
    // past the middle swaps the fixed pieces just as mirroring does.
    ApplyDecor(move && move->center.x > 0.5f);
    ApplySettings();
}

// Handles three cases: an area stretched by its anchors, a stick's base placed within its touch
// area, and a plain control pinned at its centre. Area and plain anchors are fractions of the
// parent, so they match the layout when the parent fills the canvas.
void HudLayoutApplier::ApplyControl(const HudControl& c, Target& t, const Vec2& canvas) {
    SceneObject* o = t.object.Get();
    auto* rect = o ? o->GetComponent<LayoutRect>() : nullptr;
    if (!rect) return;
    const Vec2 size = c.size * c.scale;
    Transform* parent = o->transform().parent();
    Joystick* stick = parent ? parent->gameObject()->GetComponent<Joystick>() : nullptr;
    if (c.area) {
        // A touch area: stretched over its rectangle.
        const Vec2 half{size.x * 0.5f / canvas.x, size.y * 0.5f / canvas.y};
        // The default look area has centre x 0.71 and half width 0.29, so its anchors run from
        // 0.42 to 1. The zero size delta below makes the rectangle exactly what the anchors span.
        rect->SetAnchors(c.center - half, c.center + half);
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    } else if (stick && stick->background.Get() == rect) {
        // A stick's base: its touch area is its side of the screen, the base placed inside it.
        const bool left = c.center.x < 0.5f;
        // The area grows when the base reaches above 0.72. A 190-unit base centred at 0.7 on a
        // 720-unit canvas reaches about 0.83, so the area ends there; the limit is the top of the
        // screen.
        const float top = std::min(1.f, std::max(kMoveAreaTop, c.center.y + size.y * 0.5f / canvas.y));
        if (LayoutRect* area = stick->owner()->GetComponent<LayoutRect>()) {
            area->SetAnchors({left ? 0.f : 1 - kMoveAreaWidth, 0}, {left ? kMoveAreaWidth : 1.f, top});
            area->SetSizeDelta({0, 0});
            area->SetAnchoredPosition({0, 0});
        }
        // The base is a child of the area, so its place is measured from the area's left edge. On
        // a 1280-unit canvas the right-hand area starts at 742.4, and a centre at x 0.85 (1088)
        // becomes 345.6. The area starts at the bottom, so y needs no such shift.
        const float areaLeft = left ? 0.f : (1 - kMoveAreaWidth) * canvas.x;
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        const Vec2 place{c.center.x * canvas.x - areaLeft, c.center.y * canvas.y};
        rect->SetAnchoredPosition(place);
        // The stick mode is set here and not in ApplySettings, because it goes together with the
        // base's new place. A plain Joystick has no mode and is only positioned.
        if (auto* variable = dynamic_cast<VariableJoystick*>(stick)) {
            variable->fixedPosition = place;
            variable->SetMode(PlaySettings::Current().moveStickMode);
        }
    } else {
        rect->SetAnchors(c.center, c.center);
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({0, 0});
    }
    // The icons drawn on a control grow with it.
    for (Original& orig : t.children)
        if (LayoutRect* r = orig.rect.Get()) {
            // Scaled from the authored values, not the current ones: at scale 1.5 an offset of 10
            // is 15 however many times the layout is applied.
            r->SetAnchoredPosition(orig.position * c.scale);
            r->SetSizeDelta(orig.size * c.scale);
        }
    // Kept even while hidden, so SetHidden(false) restores the latest opacity. An area's alpha is
    // left alone here.
    t.opacity = c.opacity;
    if (!c.area) GroupOf(o)->alpha = hidden_ ? 0.f : c.opacity;
}

// Covers the look stick only, and does nothing until Resolve has found it.
void HudLayoutApplier::ApplySettings() {
    const PlaySettings& s = PlaySettings::Current();
    SceneObject* l = look_.Get();
    if (auto* look = l ? l->GetComponent<VariableJoystickShoot>() : nullptr) {
        look->lookFactor = s.LookFactor();
        look->invertLook = s.invertLook;
    }
}

// No fields are registered: the applier is added by code and finds its objects itself.
void HudLayoutApplier::Describe(TypeBuilder<HudLayoutApplier>&) {}

} // namespace ps::game
