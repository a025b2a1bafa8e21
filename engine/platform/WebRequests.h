#pragma once
// Downloads by address (pictures for the host's ads) without blocking the main thread and without threads
// of our own: requests run inside Poll(), which the main loop calls once per frame. Only http and https
// addresses are fetched, redirects included; every download has a size limit and a time limit.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class WebRequests {
public:
    using Callback = std::function<void(bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error)>;

    struct Limits {
        size_t maxBytes = 8 * 1024 * 1024;
        int timeoutMs = 20000;
    };

    // Starts a download; the callback runs in a later Poll(), never inside Get(), also when the address is
    // refused. Returns an id for Cancel().
    static int Get(const std::string& url, Callback callback);
    // The same with limits of its own for this request, whatever SetLimits says.
    static int Get(const std::string& url, const Limits& limits, Callback callback);
    static void Poll();
    // The callback of a cancelled request never runs.
    static void Cancel(int id);
    static void CancelAll();
    static size_t Pending();

    static void SetLimits(Limits limits); // applies to requests started afterwards
    static Limits CurrentLimits();

    // False when this build has no web transport; every Get then fails.
    static bool Available();
    static bool IsAllowedUrl(std::string_view url);
};

} // namespace ps
