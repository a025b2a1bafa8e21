#pragma once
// The socket work of a small HTTP server on 127.0.0.1 that is stepped from a frame loop and never
// waits: the listener, on a port the system picks, and the writing of an answer as far as the socket
// takes it. Desktop only (POSIX sockets; the web page has none), header only: nothing in the engine
// serves, the shells' picture server and the tests' web server do.
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace ps::loopback {

// A non-blocking listener (closed on exec) on 127.0.0.1 only, its port in `port`; -1 when none.
inline int OpenListener(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // this machine only
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// Writes `out` to `fd` until it is sent or the socket would block, erasing what went; false when a
// write failed otherwise (the peer is gone).
inline bool WriteSome(int fd, std::string& out) {
    while (!out.empty()) {
        const ssize_t n = write(fd, out.data(), out.size());
        if (n > 0) {
            out.erase(0, size_t(n));
            continue;
        }
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}

} // namespace ps::loopback
