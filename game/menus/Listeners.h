/*
 * Keeps a Ref to each control together with the id its AddListener returned, so that Clear can
 * later take off exactly the listeners added here and no others. Buttons, sliders and toggles have
 * separate lists because their events pass different arguments.
 */
#pragma once
// The button and slider listeners a screen adds, removed again when it goes (a button may outlive
// the screen that listens to it).
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace ps::game {

class Listeners {
public:
    void Click(Button* b, std::function<void()> f) {
        // A null control is skipped, so callers can pass an unset reference directly.
        if (b) clicks_.emplace_back(Ref<Button>(b), b->onClick.AddListener(std::move(f)));
    }
    void Slide(Slider* s, std::function<void(float)> f) {
        if (s) slides_.emplace_back(Ref<Slider>(s), s->onValueChanged.AddListener(std::move(f)));
    }
    void Flip(Toggle* t, std::function<void(bool)> f) {
        if (t) flips_.emplace_back(Ref<Toggle>(t), t->onValueChanged.AddListener(std::move(f)));
    }
    void Clear() {
        // Get() is null for a control that is already gone, and its entry is then just dropped.
        for (auto& [b, id] : clicks_)
            if (Button* x = b.Get()) x->onClick.RemoveListener(id);
        for (auto& [s, id] : slides_)
            if (Slider* x = s.Get()) x->onValueChanged.RemoveListener(id);
        for (auto& [t, id] : flips_)
            if (Toggle* x = t.Get()) x->onValueChanged.RemoveListener(id);
        // Emptying the lists makes a second Clear do nothing, as when an owner clears in OnDestroy
        // and the destructor follows.
        clicks_.clear();
        slides_.clear();
        flips_.clear();
    }
    ~Listeners() { Clear(); }

private:
    std::vector<std::pair<Ref<Button>, int>> clicks_;
    std::vector<std::pair<Ref<Slider>, int>> slides_;
    std::vector<std::pair<Ref<Toggle>, int>> flips_;
};

} // namespace ps::game
