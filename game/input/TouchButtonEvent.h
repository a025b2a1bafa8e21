#pragma once
// A touch button's event with the finger's screen position (pixels). Listeners are called in the
// order they were added, without copying the list (a drag is raised for every held finger every
// frame); a listener removed while the event runs is skipped, one added runs from the next call.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace ps::game {

class TouchButtonEvent {
public:
    using Listener = std::function<void(const Vec2&)>;

    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // Some listener is bound (the "event exists" of the button's log lines).
    bool bound() const;
    void Invoke(const Vec2& position);

private:
    struct Entry {
        int id;
        Listener listener;
        bool live = true; // false once removed while a call runs (erased when it ends)
    };
    std::vector<Entry> listeners_;
    std::vector<Entry> added_; // added while a call runs
    int nextId_ = 0;
    int depth_ = 0;
    bool removed_ = false;
};

} // namespace ps::game
