/*
 * Turns a skill name into its settings: "good" is the struct's defaults, "beginner" overrides all
 * six fields, and any other spelling gives nullopt.
 */
#include "shells/common/BotSkill.h"

namespace ps::shell {

std::optional<BotSkill> BotSkill::Named(std::string_view name) {
    if (name == "good") return BotSkill{};
    if (name == "beginner") {
        BotSkill s;
        s.reactionSeconds = 0.9f;
        s.aimErrorDegrees = 9.0f;
        s.burstSeconds = 1.2f;
        s.burstPauseSeconds = 0.6f;
        s.fightRange = 9.0f;
        s.lowHealth = 0.15f;
        return s;
    }
    return std::nullopt;
}

} // namespace ps::shell
