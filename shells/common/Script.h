#pragma once
// Scripted sessions: a text file of steps, one per line, each at a run time in seconds.
//     # comment
//     at 1.5 host callChannel {"channelName": "test"}
//     +0.5 expect-sent onChannelInfo
//     answer TestADShowVideo callMsg ok
//     answer CustomizeImg callImgArr {param}_Qvr_      ({param}: the parameter of the command answered)
//     store "Agree to the privacy policy" text Agreed
//     expect-absent UICanvas/LostPanel
//     tap Canvas/MainPanel/PlayButton
//     send Enemy1 damage 500      (a named message to every active object tagged Enemy1)
//     show-panel TurnPanel                     (a panel by name, as a menu entry would show it)
// "at T" / "+T" may stand alone on a line (the following steps run then) or before a step.
// Run time is unscaled: a paused game (time scale 0) still reaches its steps.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ps::shell {

// Steps later than this (a day of run time) are refused: no run reaches them.
inline constexpr double kMaxScriptTime = 24 * 60 * 60;

inline constexpr double kMaxTouchId = 1000;

struct ScriptStep {
    int line = 0;
    double at = 0;
    std::string verb;
    std::vector<std::string> args; // words after the verb
    std::string rest;              // the raw text after the verb (for host/answer texts)
};

struct ScriptParse {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors; // "script.txt:12: unknown step 'tapp'"
};

ScriptParse ParseScript(const std::string& text, const std::string& fileName);

} // namespace ps::shell
