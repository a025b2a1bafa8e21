/*
 * Carries named text messages between game code and a host shell. Send goes out through the
 * derived class's Transmit; inbound messages come through Deliver, either directly or from the
 * queue that Post fills and Pump empties. The mutex guards the queue alone, so handlers and
 * observers belong to the thread that pumps.
 */
#include "engine/platform/HostBridge.h"

#include "engine/core/Log.h"
#include "engine/platform/LoggingHost.h"

namespace ps {
namespace {

HostBridge* g_current = nullptr;

} // namespace

HostBridge::~HostBridge() {
    // Leaves no dangling pointer when the current bridge dies; a different current bridge stays in
    // place.
    if (g_current == this) g_current = nullptr;
}

void HostBridge::Send(std::string_view name, std::string_view text) {
    Notify(Direction::Outbound, name, text);
    Transmit(name, text);
}

void HostBridge::On(std::string name, Handler handler) {
    handlers_[std::move(name)] = std::make_shared<Handler>(std::move(handler));
}

void HostBridge::Off(std::string_view name) {
    if (auto it = handlers_.find(std::string(name)); it != handlers_.end()) handlers_.erase(it);
}

bool HostBridge::Handles(std::string_view name) const { return handlers_.count(std::string(name)) > 0; }

void HostBridge::Post(std::string name, std::string text) {
    std::lock_guard lock(queueMutex_);
    queue_.emplace_back(std::move(name), std::move(text));
}

size_t HostBridge::Queued() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

void HostBridge::Pump() {
    // Called every frame and nearly always idle: do not build an empty batch then.
    std::unique_lock lock(queueMutex_);
    if (queue_.empty()) return;
    auto batch = std::move(queue_);
    queue_.clear(); // a moved-from deque promises nothing about its contents
    // Handlers run without the lock because they may call Post, which takes the same non-recursive
    // mutex.
    lock.unlock();
    for (const auto& [name, text] : batch) Deliver(name, text);
}

void HostBridge::Deliver(const std::string& name, const std::string& text) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) {
        Log::Warning("host message '" + name + "' has no handler; ignored");
        return;
    }
    // Holds a second reference, so On or Off during the call cannot destroy the running function.
    std::shared_ptr<Handler> handler = it->second;
    Notify(Direction::Inbound, name, text);
    (*handler)(text);
}

int HostBridge::AddObserver(Observer observer) {
    const int id = nextObserver_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void HostBridge::RemoveObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void HostBridge::Notify(Direction direction, std::string_view name, std::string_view text) {
    if (observers_.empty()) return;
    // Copy: an observer may add or remove observers.
    auto observers = observers_;
    for (auto& [id, observer] : observers) observer(direction, name, text);
}

HostBridge& HostBridge::Current() {
    static LoggingHost fallback;
    return g_current ? *g_current : fallback;
}

// Stores the pointer without taking ownership; null brings back the logging fallback.
void HostBridge::SetCurrent(HostBridge* bridge) { g_current = bridge; }

} // namespace ps
