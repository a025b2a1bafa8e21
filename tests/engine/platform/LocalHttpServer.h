#pragma once
// A tiny HTTP server on 127.0.0.1 for web request tests, stepped from the test's own loop (no threads).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ps::test {

class LocalHttpServer {
public:
    // A raw response per path; a path mapped to an empty string never gets an answer.
    explicit LocalHttpServer(std::map<std::string, std::string> routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Ok() const { return listener_ >= 0; }
    std::string Url(const std::string& path) const;
    // Accepts, reads and writes whatever is ready; never waits.
    void Step();

    static std::string Response(int status, const std::string& body, const std::string& extraHeaders = "",
                                bool withLength = true);

private:
    struct Connection {
        int fd = -1;
        std::string in, out;
        bool answered = false;
        bool silent = false; // a route that never answers
    };
    std::map<std::string, std::string> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::vector<Connection> connections_;
};

} // namespace ps::test
