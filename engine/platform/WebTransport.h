#pragma once
// The part of WebRequests that moves bytes; one implementation per platform library.
#include "engine/platform/WebRequests.h"

#include <memory>

namespace ps::web {

struct Finished {
    int id = 0;
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
};

class Transport {
public:
    virtual ~Transport() = default;
    // False with `error` set when the request cannot be started.
    virtual bool Start(int id, const std::string& url, const WebRequests::Limits& limits, std::string& error) = 0;
    // Moves data; appends the requests that ended.
    virtual void Poll(std::vector<Finished>& done) = 0;
    virtual void Cancel(int id) = 0;
};

// Null when the build has no transport.
std::unique_ptr<Transport> MakeTransport();

} // namespace ps::web
