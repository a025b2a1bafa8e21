#pragma once
// The game's link to its host shell (the native activity or the web page), which owns ads, alerts, the
// privacy text, vibration and quitting. Outbound: named commands with one text. Inbound: named messages
// with one text, delivered to the handler registered for that name on the main thread.
//
// Shells derive from HostBridge and implement Transmit(); game code calls Send(). Send is not virtual so
// that observers see every command whichever shell is in use.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ps {

class HostBridge {
public:
    enum class Direction { Outbound, Inbound };
    using Handler = std::function<void(const std::string& text)>;
    using Observer = std::function<void(Direction, std::string_view name, std::string_view text)>;

    HostBridge() = default;
    virtual ~HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Outbound: tells the observers, then hands the command to the shell.
    void Send(std::string_view name, std::string_view text);

    // Inbound. One handler per name; registering again replaces it. A handler may register, replace or
    // remove handlers (itself included) while it runs.
    void On(std::string name, Handler handler);
    void Off(std::string_view name);
    bool Handles(std::string_view name) const;

    // Queues a message; the only call that is safe from another thread (a shell's UI thread).
    void Post(std::string name, std::string text);
    // Delivers the queued messages in the order they were posted. Messages posted while this runs
    // (a handler answering itself) wait for the next Pump, so a handler that always posts cannot make
    // one Pump run forever.
    void Pump();
    size_t Queued() const;
    // Delivers a message now. An unknown name is logged as a warning and dropped.
    void Deliver(const std::string& name, const std::string& text);

    // Sees every outbound Send and every inbound message that reached a handler (for traces).
    int AddObserver(Observer observer);
    void RemoveObserver(int id);

    // The process-wide bridge. With none set, a bridge that only logs outbound commands.
    static HostBridge& Current();
    static void SetCurrent(HostBridge* bridge);

protected:
    // The shell's side of Send.
    virtual void Transmit(std::string_view name, std::string_view text) = 0;

private:
    void Notify(Direction direction, std::string_view name, std::string_view text);

    // Shared so that a handler that replaces itself is not destroyed while it runs.
    std::unordered_map<std::string, std::shared_ptr<Handler>> handlers_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserver_ = 1;
    mutable std::mutex queueMutex_;
    std::deque<std::pair<std::string, std::string>> queue_;
};

} // namespace ps
