/*
 * Flips isOn, shows the check graphic to match and keeps the group informed. Clicks and setters
 * meet in Set, which applies the group's rule before switching off, stores the state, updates the
 * graphic, tells the group and raises onValueChanged last. registeredIn_ records the group last
 * handed to SetGroup, so Set and RefreshUi can notice a group field that was written directly.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFields.h"

namespace ps {

void Toggle::OnActivate() {
    Selectable::OnActivate();
    SetGroup(group.Get());
    // Forces Show to set the graphic, whatever was shown before the toggle was deactivated.
    shownValid_ = false;
    Show();
}

void Toggle::OnDeactivate() {
    if (ToggleGroup* g = registeredIn_.Get()) g->Unregister(this);
    // Only the record is cleared; `group` keeps its value so that OnActivate can join it again.
    registeredIn_ = nullptr;
    Selectable::OnDeactivate();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = registeredIn_.Get(); old && old != g) old->Unregister(this);
    group = g;
    registeredIn_ = g;
    // While inactive, the toggle just remembers the group, and OnActivate comes back here to
    // register.
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        if (isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::Show() {
    if (shownValid_ && shown_ == isOn) return;
    shown_ = isOn;
    shownValid_ = true;
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (group != registeredIn_) SetGroup(group.Get()); // the field was set after activation
    if (on == isOn) {
        Show();
        return;
    }
    ToggleGroup* g = registeredIn_.Get();
    // The group keeps one member on unless it may be empty.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool another = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) another = true;
        if (!another) return;
    }
    // Stored before the group and the listeners are called, so both read the new state.
    isOn = on;
    Show();
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::RefreshUi() {
    Selectable::RefreshUi();
    // Fields written directly: a group given after activation, isOn set without SetIsOn.
    if (group != registeredIn_) SetGroup(group.Get());
    Show();
}

void Toggle::Describe(TypeBuilder<Toggle>& b) {
    ui_fields::SelectableFields(b)
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group);
    ui_fields::Calls(b, "onValueChanged", &Toggle::onValueChanged);
}

} // namespace ps
