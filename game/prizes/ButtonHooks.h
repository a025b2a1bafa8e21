#pragma once
// The listeners a panel puts on its buttons, taken off again when the panel goes (a button kept
// elsewhere must not call into a destroyed panel).
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace ps::game {

class ButtonHooks {
public:
    ButtonHooks() = default;
    ButtonHooks(const ButtonHooks&) = delete;
    ButtonHooks& operator=(const ButtonHooks&) = delete;
    ~ButtonHooks() { Clear(); }

    // Nothing when the button is not set.
    void Add(Button* b, std::function<void()> f) {
        if (b) hooks_.emplace_back(Ref<Button>(b), b->onClick.AddListener(std::move(f)));
    }
    void Clear() {
        for (auto& [button, id] : hooks_)
            if (Button* b = button.Get()) b->onClick.RemoveListener(id);
        hooks_.clear();
    }

private:
    std::vector<std::pair<Ref<Button>, int>> hooks_;
};

} // namespace ps::game
