/*
 * Serves canned HTTP responses to tests from a single thread. Each Step accepts new clients, reads
 * what has arrived, picks a response once the request headers are complete, and writes as much as
 * the socket takes. A connection lives across steps until its answer is sent, the peer closes or
 * writing fails.
 */
#include "tests/engine/platform/LocalHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/LoopbackSocket.h"

namespace ps::test {

LocalHttpServer::LocalHttpServer(std::map<std::string, std::string> routes) : routes_(std::move(routes)) {
    listener_ = loopback::OpenListener(port_);
}

LocalHttpServer::~LocalHttpServer() {
    for (auto& c : connections_) close(c.fd);
    if (listener_ >= 0) close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LocalHttpServer::Response(int status, const std::string& body, const std::string& extraHeaders,
                                      bool withLength) {
    // Each line in extraHeaders must end with its own CRLF, since the next header is appended
    // directly.
    std::string r = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extraHeaders;
    if (withLength) r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

void LocalHttpServer::Step() {
    if (listener_ < 0) return;
    for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) connections_.push_back(Connection{fd, {}, {}, false, false});
    for (auto it = connections_.begin(); it != connections_.end();) {
        Connection& c = *it;
        char buf[4096];
        ssize_t n;
        while ((n = read(c.fd, buf, sizeof buf)) > 0) c.in.append(buf, size_t(n));
        const bool peerClosed = n == 0;
        // A blank line ends the headers, which may take several steps to arrive.
        if (!c.answered && c.in.find("\r\n\r\n") != std::string::npos) {
            c.answered = true;
            // For "GET /a HTTP/1.1" start is 4 and the path is "/a".
            const size_t start = c.in.find(' ') + 1;
            const std::string path = c.in.substr(start, c.in.find(' ', start) - start);
            auto route = routes_.find(path);
            c.out = route == routes_.end() ? Response(404, "no such page") : route->second;
            c.silent = c.out.empty();
        }
        const bool writeFailed = !loopback::WriteSome(c.fd, c.out);
        // A silent route also has an empty out, so without the check it would be closed as if
        // fully sent.
        const bool sent = c.answered && !c.silent && c.out.empty();
        if (peerClosed || writeFailed || sent) {
            close(c.fd);
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace ps::test
