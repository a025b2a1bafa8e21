// The web transport: the browser's fetch (emscripten's fetch API), driven from WebRequests::Poll().
// The browser follows redirects; the size limit is checked on what arrived and while it arrives.
#include "engine/platform/WebTransport.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace ps::web {
namespace {

// Start opens a browser request, Progress and Ended are called back by the browser, and Ended
// parks the result in `ended_` until Poll collects it. `running_` finds a request by id,
// `byFetch_` by the handle the callbacks receive; both entries are made and dropped together.
class FetchTransport final : public Transport {
public:
    ~FetchTransport() override {
        for (auto& [id, f] : running_) emscripten_fetch_close(f.fetch);
    }

    bool Start(int id, const std::string& url, const WebRequests::Limits& limits, std::string& error) override {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // A timeout of 0 would mean no limit to the browser, and a negative one would become huge
        // as unsigned, so both turn into 1 ms.
        attr.timeoutMSecs = unsigned(std::max(1, limits.timeoutMs));
        attr.onsuccess = &FetchTransport::Ended;
        attr.onerror = &FetchTransport::Ended;
        attr.onprogress = &FetchTransport::Progress;
        // The callbacks are static functions; this is how they get back to the object.
        attr.userData = this;
        Running& r = running_[id];
        r.maxBytes = limits.maxBytes;
        emscripten_fetch_t* f = emscripten_fetch(&attr, url.c_str());
        if (!f) {
            // Takes back the entry made above, so a failed start leaves no trace of the id.
            running_.erase(id);
            error = "the browser refused the request";
            return false;
        }
        r.fetch = f;
        byFetch_[f] = id;
        return true;
    }

    void Poll(std::vector<Finished>& done) override {
        for (auto& f : ended_) done.push_back(std::move(f));
        ended_.clear();
    }

    void Cancel(int id) override {
        auto it = running_.find(id);
        if (it == running_.end()) return;
        // Forgotten before the close, so that an Ended call set off by closing finds no entry and
        // reports nothing.
        byFetch_.erase(it->second.fetch);
        emscripten_fetch_close(it->second.fetch);
        running_.erase(it);
    }

private:
    struct Running {
        emscripten_fetch_t* fetch = nullptr;
        size_t maxBytes = 0;
        bool tooLarge = false;
    };

    static void Progress(emscripten_fetch_t* f) {
        auto* self = static_cast<FetchTransport*>(f->userData);
        auto it = self->byFetch_.find(f);
        if (it == self->byFetch_.end()) return;
        Running& r = self->running_[it->second];
        // `totalBytes` is the announced size and may be 0 when the server gives none; the bytes
        // counted so far cover that case. Only a flag is set here, which Ended turns into the
        // error.
        if (f->totalBytes > r.maxBytes || f->dataOffset + f->numBytes > r.maxBytes) r.tooLarge = true;
    }

    static void Ended(emscripten_fetch_t* f) {
        auto* self = static_cast<FetchTransport*>(f->userData);
        auto it = self->byFetch_.find(f);
        if (it == self->byFetch_.end()) { // cancelled
            return;
        }
        const int id = it->second;
        self->byFetch_.erase(it);
        // A copy, because the limit is still needed after the entry is erased.
        Running r = self->running_[id];
        self->running_.erase(id);
        Finished done;
        done.id = id;
        // The final size is checked again, whatever Progress saw. With a limit of 1000, 1000 bytes
        // pass and 1001 fail.
        if (r.tooLarge || size_t(f->numBytes) > r.maxBytes) {
            done.error = "the download is larger than " + std::to_string(r.maxBytes) + " bytes";
        } else if (f->status >= 200 && f->status < 300) {
            done.ok = true;
            done.bytes.assign(reinterpret_cast<const std::uint8_t*>(f->data),
                              reinterpret_cast<const std::uint8_t*>(f->data) + f->numBytes);
        } else {
            // A 404 gives "HTTP status 404"; status 0 means no HTTP answer came at all.
            done.error = f->status ? "HTTP status " + std::to_string(f->status) : std::string("the request failed");
        }
        // Closing frees `f->data`, so the bytes had to be copied out first.
        emscripten_fetch_close(f);
        self->ended_.push_back(std::move(done));
    }

    std::unordered_map<int, Running> running_;
    std::unordered_map<emscripten_fetch_t*, int> byFetch_;
    std::vector<Finished> ended_;
};

} // namespace

std::unique_ptr<Transport> MakeTransport() { return std::make_unique<FetchTransport>(); }

} // namespace ps::web
