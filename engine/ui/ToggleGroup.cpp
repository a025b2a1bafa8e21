#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace ps {

void ToggleGroup::Register(Toggle* t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    auto members = toggles_;
    for (auto& r : members)
        if (Toggle* t = r.Get(); t && t != on && t->isOn) {
            t->isOn = false;
            t->Show();
            t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    auto members = toggles_;
    for (auto& r : members)
        if (Toggle* t = r.Get(); t && t->isOn) {
            t->isOn = false;
            t->Show();
            t->onValueChanged.Invoke(false);
        }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn) out.push_back(t);
    return out;
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& b) {
    b.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

} // namespace ps
