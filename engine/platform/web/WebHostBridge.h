#pragma once
// The host bridge of the web page: commands go to the page's `Module.onHostCommand(name, text)`;
// the page answers through the exported `ps_host_post(name, text)`, which queues the message for
// the next Pump on the main loop (like any shell's answer).
#include "engine/platform/HostBridge.h"

namespace ps {

class WebHostBridge final : public HostBridge {
public:
    WebHostBridge();
    ~WebHostBridge() override;

protected:
    void Transmit(std::string_view name, std::string_view text) override;
};

} // namespace ps
