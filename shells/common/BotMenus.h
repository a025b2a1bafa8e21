#pragma once
// How the bot finds its way through the screens between levels: an ordered list of rules read from
// assets/bot/menus.json, each "when this object is showing, tap that one", optionally for one mode
// only. The first rule whose screen shows and whose button exists wins; taps are spaced out as a
// person's are, so a screen has time to open.
#include <string>
#include <vector>

#include "shells/common/ScriptRunner.h"

namespace ps {
class World;
}

namespace ps::shell {

// The finger the shell's taps on objects use (its ShellHooks): a finger left down when a screen
// closes under it is lifted by this id.
inline constexpr int kBotTapFinger = 9;

struct BotMenuRule {
    std::string when, tap, mode; // mode "" for every mode
    std::string unless;          // skipped while this object shows ("" for none): a padlock
    std::string note;            // what the rule is for, in logs
};

class BotMenus {
public:
    // Reads the rules; false with `error` on a missing or malformed file.
    bool Load(const std::string& path, std::string& error);
    void SetRules(std::vector<BotMenuRule> rules) {
        rules_ = std::move(rules);
        lastTap_ = nullptr;
        exhausted_.clear();
    }
    // Whether a rule's screen is showing; if its pause is over, taps its button. Returns the rule
    // that matched, or nullptr.
    const BotMenuRule* Step(World& world, ScriptHooks& hooks, const std::string& mode, float dt);
    // The rule whose screen and button show now (nothing is tapped), or nullptr.
    const BotMenuRule* Showing(World& world, const std::string& mode) const;
    size_t ruleCount() const { return rules_.size(); }

private:
    std::vector<BotMenuRule> rules_;
    float wait_ = 0;
    const BotMenuRule* lastTap_ = nullptr; // the rule tapped last, and how long ago
    float sinceTap_ = 0;
    int sameTaps_ = 0; // taps of lastTap_ in a row
    std::vector<const BotMenuRule*> exhausted_; // tapped enough on the screen still up
    std::string pendingRelease_;
};

} // namespace ps::shell
