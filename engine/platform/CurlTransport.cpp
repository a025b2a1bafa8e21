// The desktop transport: libcurl's multi interface, driven from WebRequests::Poll().
//
// libcurl and the thirty-odd libraries it brings (TLS, compression, name lookup, directory
// services) are opened on the first download, not at start: most sessions download nothing,
// and every one of those libraries would otherwise be mapped and relocated before the first frame.
#include "engine/platform/WebTransport.h"

#ifdef PS_HAVE_CURL

// The type-checking wrappers of curl_easy_setopt and friends are macros over the real names;
// here the calls go through the pointers of the library opened below.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace ps::web {
namespace {

// The functions used here, looked up in the library once it is open.
struct Curl {
    void* library = nullptr;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;

    // False with `error` set when the library or one of its functions is missing.
    bool Open(std::string& error) {
        for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}) {
            library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (library) break;
        }
        if (!library) {
            error = "no web library (libcurl) installed";
            return false;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(library, symbol));
            all = all && fn != nullptr;
        };
        find(global_init, "curl_global_init");
        find(global_cleanup, "curl_global_cleanup");
        find(multi_init, "curl_multi_init");
        find(multi_cleanup, "curl_multi_cleanup");
        find(multi_add_handle, "curl_multi_add_handle");
        find(multi_remove_handle, "curl_multi_remove_handle");
        find(multi_perform, "curl_multi_perform");
        find(multi_info_read, "curl_multi_info_read");
        find(multi_strerror, "curl_multi_strerror");
        find(easy_init, "curl_easy_init");
        find(easy_cleanup, "curl_easy_cleanup");
        find(easy_setopt, "curl_easy_setopt");
        find(easy_getinfo, "curl_easy_getinfo");
        find(easy_strerror, "curl_easy_strerror");
        if (!all) {
            error = "the web library (libcurl) lacks a function this program needs";
            dlclose(library);
            library = nullptr;
            return false;
        }
        return true;
    }
};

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
    CurlTransport() = default;

    ~CurlTransport() override {
        if (!c_.library) return;
        for (auto& [id, t] : transfers_) Drop(*t);
        if (multi_) c_.multi_cleanup(multi_);
        c_.global_cleanup();
        // The library stays mapped: libcurl's TLS back end may have registered exit handlers.
    }

    bool Start(int id, const std::string& url, const WebRequests::Limits& limits, std::string& error) override {
        if (!Ready(error)) return false;
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->maxBytes = limits.maxBytes;
        t->easy = c_.easy_init();
        if (!t->easy) {
            error = "could not start a download";
            return false;
        }
        CURL* e = t->easy;
        c_.easy_setopt(e, CURLOPT_URL, url.c_str());
        // Redirects too must stay on the web: never to file:, ftp: and the like.
        c_.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        c_.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        c_.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        c_.easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        c_.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        c_.easy_setopt(e, CURLOPT_TIMEOUT_MS, long(limits.timeoutMs));
        c_.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(limits.timeoutMs, 10000)));
        c_.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
        c_.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        c_.easy_setopt(e, CURLOPT_USERAGENT, "PocketStrike");
        c_.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
        c_.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        c_.easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        c_.easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (CURLMcode rc = c_.multi_add_handle(multi_, e); rc != CURLM_OK) {
            error = c_.multi_strerror(rc);
            c_.easy_cleanup(e);
            return false;
        }
        transfers_.emplace(id, std::move(t));
        return true;
    }

    void Poll(std::vector<Finished>& done) override {
        if (transfers_.empty()) return;
        int running = 0;
        c_.multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = c_.multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            c_.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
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
    // Opens the library on the first download; a library that cannot open is not tried again.
    bool Ready(std::string& error) {
        if (multi_) return true;
        if (!openError_.empty()) {
            error = openError_;
            return false;
        }
        if (!c_.Open(openError_)) {
            error = openError_;
            return false;
        }
        c_.global_init(CURL_GLOBAL_DEFAULT);
        multi_ = c_.multi_init();
        if (!multi_) {
            openError_ = error = "could not start the web library";
            return false;
        }
        return true;
    }

    Finished Result(Transfer& t, CURLcode code) {
        Finished f;
        f.id = t.id;
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            f.error = "download larger than the limit of " + std::to_string(t.maxBytes) + " bytes";
            return f;
        }
        if (code != CURLE_OK) {
            f.error = t.error[0] ? t.error : c_.easy_strerror(code);
            return f;
        }
        long status = 0;
        c_.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status >= 300) {
            f.error = "server answered HTTP " + std::to_string(status);
            return f;
        }
        f.ok = true;
        f.bytes = std::move(t.body);
        return f;
    }

    void Drop(Transfer& t) {
        c_.multi_remove_handle(multi_, t.easy);
        c_.easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    Curl c_;
    std::string openError_;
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
