#pragma once
// How well the bot plays: how long it takes to react to a target, how far its aim wanders, how it
// fires. Named settings keep runs comparable ("beginner", "good").
#include <optional>
#include <string_view>

namespace ps::shell {

struct BotSkill {
    float reactionSeconds = 0.35f; // from a target coming into view to the first shot
    float aimErrorDegrees = 3.0f;  // the spread of where it thinks the target is
    float burstSeconds = 0.6f;     // attack held this long...
    float burstPauseSeconds = 0.3f; // ...then let go this long
    float fightRange = 14.0f;      // walks closer than this before it stops to fire
    float lowHealth = 0.45f;       // below this share of its health it backs off to cover

    // The named settings; nothing for an unknown name.
    static std::optional<BotSkill> Named(std::string_view name);
};

} // namespace ps::shell
