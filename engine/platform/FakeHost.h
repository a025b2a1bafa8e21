#pragma once
// A host shell for tests: records every outbound command and answers when told to.
#include "engine/platform/HostBridge.h"

#include <optional>
#include <string>
#include <vector>

namespace ps {

class FakeHost : public HostBridge {
public:
    struct Command {
        std::string name;
        std::string text;
        bool operator==(const Command&) const = default;
    };

    // How an automatic answer arrives. A real shell answers later, on a following frame, so the default
    // queues the answer for the next Pump(); Immediate delivers it before Send returns.
    enum class Timing { NextPump, Immediate };

    const std::vector<Command>& Sent() const { return sent_; }
    // The text of the last command with that name, if any was sent.
    std::optional<std::string> LastSent(std::string_view name) const;
    int CountSent(std::string_view name) const;
    void ClearSent() { sent_.clear(); }

    // Delivers an inbound message now.
    void Answer(const std::string& name, const std::string& text) { Deliver(name, text); }
    // Answers every later Send of `command` with the message `reply` carrying `replyText`.
    void AutoAnswer(std::string command, std::string reply, std::string replyText, Timing timing = Timing::NextPump);
    void StopAutoAnswer(std::string_view command);

protected:
    void Transmit(std::string_view name, std::string_view text) override;

private:
    struct Rule {
        std::string command, reply, text;
        Timing timing;
    };
    std::vector<Command> sent_;
    std::vector<Rule> rules_;
};

} // namespace ps
