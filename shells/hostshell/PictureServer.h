#pragma once
// Serves the files of one folder over HTTP on 127.0.0.1 (a port the system picks), for the pictures of
// a native ad given on the command line. Stepped from the shell's frame; never waits, no threads.
// Only GET of a plain file name in that folder (letters, digits, '.', '-', '_'; no folders, no
// leading dot) is answered; everything else gets 404.
#include <string>
#include <vector>

namespace ps::shell {

class PictureServer {
public:
    explicit PictureServer(std::string folder);
    ~PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    bool Ok() const { return listener_ >= 0; }
    // The address of a file of the folder.
    std::string Url(const std::string& file) const;
    // Accepts, reads and writes whatever is ready.
    void Step();

    static bool IsServableName(const std::string& name);

private:
    struct Connection {
        int fd = -1;
        std::string in, out;
        bool answered = false;
    };
    std::string Answer(const std::string& request) const;

    std::string folder_;
    int listener_ = -1;
    int port_ = 0;
    std::vector<Connection> connections_;
};

} // namespace ps::shell
