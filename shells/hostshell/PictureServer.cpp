/*
 * Answers picture requests from sockets polled once per Step. A connection gathers bytes in `in`
 * until the blank line that ends the headers, gets one answer put in `out`, and is closed once
 * `out` has drained. The `answered` flag separates the reading phase from the writing phase. Only
 * the first line of a request is looked at.
 */
#include "shells/hostshell/PictureServer.h"

#include <cctype>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/LoopbackSocket.h"

namespace ps::shell {
namespace {

constexpr size_t kMaxRequest = 8192;
constexpr size_t kMaxConnections = 32;

std::string Response(int status, const char* reason, const std::string& type, const std::string& body) {
    // Content-Length counts the bytes of the body, and std::string keeps zero bytes, so binary
    // pictures pass through whole.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string TypeOf(const std::string& name) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".png")) return "image/png";
    if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
    return "application/octet-stream";
}

} // namespace

PictureServer::PictureServer(std::string folder) : folder_(std::move(folder)) {
    // Fills in port_ as well, so Url gives a usable address only when Ok() is true.
    listener_ = loopback::OpenListener(port_);
}

PictureServer::~PictureServer() {
    // Connection holds a plain descriptor and does not close it itself, so whatever removes one
    // must call close.
    for (Connection& c : connections_) close(c.fd);
    if (listener_ >= 0) close(listener_);
}

std::string PictureServer::Url(const std::string& file) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + file;
}

// No '/' passes, so the name can only mean an entry directly in folder_, and the leading-dot rule
// refuses "." and "..". The loop takes unsigned char because isalnum is undefined for negative
// values.
bool PictureServer::IsServableName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

std::string PictureServer::Answer(const std::string& request) const {
    if (request.rfind("GET /", 0) != 0) return Response(405, "Method Not Allowed", "text/plain", "GET only");
    // For "GET /a.png HTTP/1.1" the space is found at 10 and the name is the 5 characters from 5,
    // "a.png". A query or a percent escape stays in the name and ends in the 404.
    const size_t end = request.find(' ', 5);
    const std::string name = request.substr(5, end == std::string::npos ? std::string::npos : end - 5);
    std::string bytes;
    if (!IsServableName(name) || !Paths::ReadFile(folder_ + "/" + name, bytes))
        return Response(404, "Not Found", "text/plain", "no such picture");
    return Response(200, "OK", TypeOf(name), bytes);
}

void PictureServer::Step() {
    if (listener_ < 0) return;
    // The loop ends only when accept4 fails or the limit is reached, so the listener must be
    // non-blocking or the frame would stall here.
    for (int fd; connections_.size() < kMaxConnections &&
                 (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
        connections_.push_back(Connection{fd, {}, {}, false});
    for (auto it = connections_.begin(); it != connections_.end();) {
        Connection& c = *it;
        char buf[4096];
        ssize_t n = -1;
        while (!c.answered && (n = read(c.fd, buf, sizeof buf)) > 0) c.in.append(buf, size_t(n));
        bool drop = false;
        if (!c.answered) {
            // Tested before the end of input, so a peer that sends a full request and then shuts
            // its sending side still gets its answer.
            if (c.in.find("\r\n\r\n") != std::string::npos) {
                c.answered = true;
                c.out = Answer(c.in.substr(0, c.in.find("\r\n")));
            } else if (c.in.size() > kMaxRequest || (n == 0)) {
                drop = true; // too long a request, or the peer went away
            }
        }
        if (!drop) drop = !loopback::WriteSome(c.fd, c.out);
        // `out` is also empty before there is an answer, hence the test of `answered`.
        if (drop || (c.answered && c.out.empty())) {
            close(c.fd);
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace ps::shell
