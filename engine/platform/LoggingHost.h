#pragma once
// A host bridge with no shell behind it: outbound commands are written to the log and go nowhere.
// Used when no shell has set a bridge, and by tools that run the game without a host.
#include "engine/platform/HostBridge.h"

namespace ps {

class LoggingHost : public HostBridge {
protected:
    void Transmit(std::string_view name, std::string_view text) override;
};

} // namespace ps
