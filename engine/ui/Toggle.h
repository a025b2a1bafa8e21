#pragma once
// An on/off switch: a click flips it (within its group's rules), `graphic` (the check mark) is
// shown only while on, onValueChanged gets the new state.
#include "engine/content/TypeFwd.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace ps {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& b);

    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    void OnActivate() override;
    void OnDeactivate() override;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void RefreshUi() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void Show();
    bool shown_ = false;
    bool shownValid_ = false;
    Ref<ToggleGroup> registeredIn_;
};

} // namespace ps
