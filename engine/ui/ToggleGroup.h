#pragma once
// Toggles that exclude each other: turning one on turns the others off. Unless allowSwitchOff,
// the one that is on cannot be turned off by clicking it.
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ps {

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& b);

    bool allowSwitchOff = false;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `on` was just turned on: every other member goes off.
    void NotifyToggleOn(Toggle* on);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    std::vector<Toggle*> ActiveToggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace ps
