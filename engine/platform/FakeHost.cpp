/*
 * Logs transmitted commands and plays back scripted replies. Transmit records first and answers
 * second, so a handler run by an immediate reply already finds the command in the log. Replies
 * travel through the base class, by Deliver or by Post.
 */
#include "engine/platform/FakeHost.h"

#include <algorithm>

namespace ps {

std::optional<std::string> FakeHost::LastSent(std::string_view name) const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
        if (it->name == name) return it->text;
    return std::nullopt;
}

int FakeHost::CountSent(std::string_view name) const {
    return int(std::count_if(sent_.begin(), sent_.end(), [name](const Command& c) { return c.name == name; }));
}

void FakeHost::AutoAnswer(std::string command, std::string reply, std::string replyText, Timing timing) {
    // Dropping the old rule first keeps one rule per command, and it must happen before command is
    // moved from.
    StopAutoAnswer(command);
    rules_.push_back({std::move(command), std::move(reply), std::move(replyText), timing});
}

void FakeHost::StopAutoAnswer(std::string_view command) {
    std::erase_if(rules_, [command](const Rule& r) { return r.command == command; });
}

void FakeHost::Transmit(std::string_view name, std::string_view text) {
    sent_.push_back({std::string(name), std::string(text)});
    for (size_t i = 0; i < rules_.size(); ++i) {
        if (rules_[i].command != name) continue;
        // Copy: the answer's handler may change the rules.
        const Rule rule = rules_[i];
        if (rule.timing == Timing::Immediate) Deliver(rule.reply, rule.text);
        else Post(rule.reply, rule.text);
        break;
    }
}

} // namespace ps
