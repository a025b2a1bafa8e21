#include "game/input/TouchButtonEvent.h"

#include <algorithm>

namespace ps::game {

int TouchButtonEvent::AddListener(Listener listener) {
    (depth_ > 0 ? added_ : listeners_).push_back({++nextId_, std::move(listener), true});
    return nextId_;
}

void TouchButtonEvent::RemoveListener(int id) {
    for (Entry& e : listeners_)
        if (e.id == id) e.live = false;
    std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
    removed_ = true;
    if (depth_ == 0) {
        std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
        removed_ = false;
    }
}

void TouchButtonEvent::RemoveAllListeners() {
    for (Entry& e : listeners_) e.live = false;
    added_.clear();
    removed_ = true;
    if (depth_ == 0) {
        listeners_.clear();
        removed_ = false;
    }
}

bool TouchButtonEvent::bound() const {
    return !added_.empty() ||
           std::any_of(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.live; });
}

void TouchButtonEvent::Invoke(const Vec2& position) {
    ++depth_;
    // While a call runs the list neither grows nor shrinks: removed entries are marked and new
    // ones wait in added_, so no listener is moved while it runs.
    for (Entry& e : listeners_)
        if (e.live && e.listener) e.listener(position);
    if (--depth_ > 0) return;
    if (removed_) {
        std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
        removed_ = false;
    }
    if (!added_.empty()) {
        for (Entry& e : added_) listeners_.push_back(std::move(e));
        added_.clear();
    }
}

} // namespace ps::game
