// The desktop transport: libcurl's multi interface, driven from WebRequests::Poll().
#include "engine/platform/WebTransport.h"

#ifdef PS_HAVE_CURL

#include <curl/curl.h>

#include <algorithm>
#include <unordered_map>

namespace ps::web {
namespace {

struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0; // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

class CurlTransport final : public Transport {
public:
    CurlTransport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~CurlTransport() override {
        for (auto& [id, t] : transfers_) Drop(*t);
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    bool Start(int id, const std::string& url, const WebRequests::Limits& limits, std::string& error) override {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->maxBytes = limits.maxBytes;
        t->easy = curl_easy_init();
        if (!t->easy) {
            error = "could not start a download";
            return false;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // Redirects too must stay on the web: never to file:, ftp: and the like.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(limits.timeoutMs));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(limits.timeoutMs, 10000)));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "PocketStrike");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (CURLMcode rc = curl_multi_add_handle(multi_, e); rc != CURLM_OK) {
            error = curl_multi_strerror(rc);
            curl_easy_cleanup(e);
            return false;
        }
        transfers_.emplace(id, std::move(t));
        return true;
    }

    void Poll(std::vector<Finished>& done) override {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            done.push_back(Result(*t, msg->data.result));
            auto it = transfers_.find(t->id);
            Drop(*t);
            transfers_.erase(it);
        }
    }

    void Cancel(int id) override {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) return;
        Drop(*it->second);
        transfers_.erase(it);
    }

private:
    static Finished Result(Transfer& t, CURLcode code) {
        Finished f;
        f.id = t.id;
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            f.error = "download larger than the limit of " + std::to_string(t.maxBytes) + " bytes";
            return f;
        }
        if (code != CURLE_OK) {
            f.error = t.error[0] ? t.error : curl_easy_strerror(code);
            return f;
        }
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status >= 300) {
            f.error = "server answered HTTP " + std::to_string(status);
            return f;
        }
        f.ok = true;
        f.bytes = std::move(t.body);
        return f;
    }

    void Drop(Transfer& t) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::unordered_map<int, std::unique_ptr<Transfer>> transfers_;
};

} // namespace

std::unique_ptr<Transport> MakeTransport() { return std::make_unique<CurlTransport>(); }

} // namespace ps::web

#else

namespace ps::web {
std::unique_ptr<Transport> MakeTransport() { return nullptr; }
} // namespace ps::web

#endif
