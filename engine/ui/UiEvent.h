#pragma once
// A widget's event (a button's click, a slider's new value): listeners added in code, and calls
// written in scene files, which send a named message to a target object:
//     "onClick": [{"target": {"path": "Canvas/Menu"}, "message": "PlayMission"},
//                 {"target": {"path": "Canvas/Menu"}, "message": "SetLevel", "arg": 3}]
// A call without "arg" passes the event's own value when it has one (a slider's float, a
// toggle's state as 0 or 1). A call whose target is gone is skipped; one whose target has no
// handler for the message is logged.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/core/SceneObject.h"

namespace ps {

struct PersistentCall {
    Ref<SceneObject> target;
    std::string message;
    MsgArg arg;            // monostate: pass the event's value (if any)
    bool fixedArg = false; // "arg" was given in the file
};

namespace detail {
void InvokePersistent(const PersistentCall& call, const MsgArg& value);
inline MsgArg ToMsgArg() { return {}; }
inline MsgArg ToMsgArg(float v) { return v; }
inline MsgArg ToMsgArg(int v) { return v; }
inline MsgArg ToMsgArg(bool v) { return v ? 1 : 0; }
inline MsgArg ToMsgArg(const std::string& v) { return v; }
// Values a message cannot carry (a scroll position) reach file-bound calls without an argument.
template <class T>
MsgArg ToMsgArg(const T&) {
    return {};
}
} // namespace detail

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Listeners first (in the order they were added), then the calls from the scene file. The
    // list is copied first: a listener may add or remove listeners.
    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy)
            if (l.second) l.second(args...);
        if (persistent.empty()) return;
        const MsgArg value = detail::ToMsgArg(args...);
        auto calls = persistent;
        for (const PersistentCall& c : calls) detail::InvokePersistent(c, value);
    }

    std::vector<PersistentCall> persistent;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

} // namespace ps
