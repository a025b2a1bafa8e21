/*
 * Keeps one shared State with the waiting callbacks by id, so an id is live exactly as long as it
 * has an entry there. Get files the callback and hands the address to the transport or puts a
 * ready-made failure into a queue; Poll gathers both kinds of result and answers them; cancelling
 * removes the entry, so a late result finds nobody.
 */
#include "engine/platform/WebRequests.h"

#include "engine/platform/WebTransport.h"

#include <cctype>
#include <unordered_map>

namespace ps {
namespace {

struct State {
    bool transportMade = false;
    std::unique_ptr<web::Transport> transport;
    std::unordered_map<int, WebRequests::Callback> callbacks;
    std::vector<web::Finished> refused; // answered at the next Poll
    int nextId = 1;
    WebRequests::Limits limits;

    // Made at first need and tried only once: a null result is remembered too.
    web::Transport* Transport() {
        if (!transportMade) {
            transportMade = true;
            transport = web::MakeTransport();
        }
        return transport.get();
    }
};

State& S() {
    static State state;
    return state;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool WebRequests::IsAllowedUrl(std::string_view url) {
    size_t prefix = 0;
    if (StartsWithNoCase(url, "http://")) prefix = 7;
    else if (StartsWithNoCase(url, "https://")) prefix = 8;
    else return false;
    if (url.size() == prefix) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false; // no spaces or control characters (header injection)
    return true;
}

int WebRequests::Get(const std::string& url, Callback callback) { return Get(url, S().limits, std::move(callback)); }

int WebRequests::Get(const std::string& url, const Limits& limits, Callback callback) {
    State& s = S();
    const int id = s.nextId++;
    // Filed before the checks, so a refused request also counts as pending and gets its answer
    // from Poll.
    s.callbacks.emplace(id, std::move(callback));
    std::string error;
    if (!IsAllowedUrl(url)) {
        error = "refused address (only http and https are fetched): " + url.substr(0, 200);
    } else if (web::Transport* t = s.Transport(); !t) {
        error = "web requests are not available in this build";
    } else if (t->Start(id, url, limits, error)) {
        return id;
    }
    s.refused.push_back({id, false, {}, std::move(error)});
    return id;
}

void WebRequests::Poll() {
    State& s = S();
    if (s.callbacks.empty()) return;
    std::vector<web::Finished> done;
    // Swapped into a local list because a callback may call Get, which can append to `refused`
    // during the loop; that answer waits for the next Poll.
    done.swap(s.refused);
    if (s.transport) s.transport->Poll(done);
    for (auto& f : done) {
        auto it = s.callbacks.find(f.id);
        if (it == s.callbacks.end()) continue; // cancelled
        // Taken out of the map before the call: a Get inside the callback may rehash the map and
        // invalidate `it`.
        Callback callback = std::move(it->second);
        s.callbacks.erase(it);
        // The callback may start or cancel requests.
        callback(f.ok, f.bytes, f.error);
    }
}

void WebRequests::Cancel(int id) {
    State& s = S();
    // An unknown or already answered id erases nothing, and the transport is not told.
    if (s.callbacks.erase(id) && s.transport) s.transport->Cancel(id);
}

void WebRequests::CancelAll() {
    State& s = S();
    if (s.transport)
        for (const auto& [id, callback] : s.callbacks) s.transport->Cancel(id);
    s.callbacks.clear();
    s.refused.clear();
}

size_t WebRequests::Pending() { return S().callbacks.size(); }

void WebRequests::SetLimits(Limits limits) { S().limits = limits; }
WebRequests::Limits WebRequests::CurrentLimits() { return S().limits; }

bool WebRequests::Available() { return S().Transport() != nullptr; }

} // namespace ps
