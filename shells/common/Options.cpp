/*
 * Turns the argument list into an Options value, or into no value and one message for the user.
 * ParseOptions walks the list once from left to right, and the first error ends it; a flag given
 * twice keeps its last value. Scene, language, window and frame cap go through the Check
 * functions, which put their reason in `why`. Rules about pairs of flags are tested after the
 * loop, so the order in which the flags were typed does not matter to them.
 */
#include "shells/common/Options.h"

#include <cstdlib>

namespace ps::shell {
namespace {
// strtol stops at the first character it cannot use, and anything left there fails the whole text:
// "12x" gives false and leaves `out` alone.
bool ToLong(const std::string& s, long& out) {
    // strtol would turn an empty text into 0 with nothing left over, so the test on `end` alone
    // would let it pass.
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end) return false;
    out = v;
    return true;
}
} // namespace

bool CheckSceneName(const std::string& scene, std::string& why) {
    // The comma operator stores the message and then yields false, so each failure fits in one
    // return; `why` is not touched on success.
    if (scene.empty()) return why = "a scene name is not empty", false;
    // A plain file name under the scenes folder; build.json there is the list of scenes, not one.
    if (scene.find_first_of("/\\") != std::string::npos || scene[0] == '.')
        return why = "a scene is named without a folder: " + scene, false;
    if (scene == "build") return why = "build is the list of scenes, not a scene", false;
    return true;
}

// Empty passes because it means no override: GameRuntime::Start then leaves the device's language
// in place.
bool CheckLanguage(const std::string& lang, std::string& why) {
    if (lang.empty() || lang == "en" || lang == "zh") return true;
    return why = "the language is en or zh, not " + lang, false;
}

bool CheckWindowSize(long width, long height, std::string& why) {
    if (width >= 64 && height >= 64 && width <= 16384 && height <= 16384) return true;
    return why = "a window is 64 to 16384 wide and high, not " + std::to_string(width) + "x" + std::to_string(height),
           false;
}

// 0 passes beside the range because it switches the cap off; 1 to 9 and negative numbers fail.
bool CheckFrameCap(long cap, std::string& why) {
    if (cap == 0 || (cap >= 10 && cap <= 1000)) return true;
    return why = "the frame cap is 0 (none) or 10 to 1000 frames a second", false;
}

// The flags and defaults are written out by hand here, so a change in ParseOptions or in the
// Options defaults has to be repeated in this text.
std::string HelpText() {
    return "usage: pocketstrike [options]\n"
           "  --headless            run with no window, GPU or sound device (fixed 1/60 s frames)\n"
           "  --scene NAME          start in this scene instead of the first one\n"
           "  --frames N            step N frames, then exit\n"
           "  --seed N              seed of the game's random numbers\n"
           "  --save PATH           the save store file (default: the per-user data folder)\n"
           "  --lang en|zh          language instead of the device's\n"
           "  --screenshot PATH     write the last frame as PNG\n"
           "  --window WxH          window size (default 1280x720)\n"
           "  --fullscreen          full screen window\n"
           "  --frame-cap N         at most N frames a second where the display does not pace them\n"
           "                        (default 60; 0: no cap)\n"
           "  --trace-host          print every host command (host> NAME PARAM) and message (host< NAME TEXT)\n"
           "  --channel FILE        channel profile JSON the host shell answers with\n"
           "  --start-image FILE    PNG the host shell sends as the start picture\n"
           "  --operate props|rain  the desktop host shell answers the menu's operate request with\n"
           "                        the random-props or the lucky-bag-rain event\n"
           "  --native-ad FILE      native ad record (JSON) the host shell shows on every ADShowNative;\n"
           "                        its pictures are served from the file's folder on 127.0.0.1\n"
           "  --script FILE         run a scripted session\n"
           "  --record FILE         record everything that comes from outside\n"
           "  --replay FILE         replay a recording frame for frame\n"
           "  --assets DIR          the game's assets folder\n"
           "  --bot endless|mission a bot plays from the main menu (headless: as fast as it can)\n"
           "  --minutes M           simulated minutes the bot plays (default 5)\n"
           "  --bot-skill NAME      good (default) or beginner\n"
           "  --bot-summary FILE    also write the bot's summary as JSON\n"
           "  --help                this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current flag and moves `i` past it, so the loop does not
        // read it as a flag. A next argument that starts with "--" counts as a missing value:
        // "--save --headless" is an error about --save. A single dash gets through, so "--frames
        // -5" reaches the number check and its clearer message.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            // In Options an empty string means the flag was not given, so an empty value could not
            // be told from a missing flag.
            if (args[i + 1].empty()) {
                error = a + " needs a value, not an empty text";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Scratch text: the raw value for the numeric flags, the reason from the check for --scene
        // and --lang.
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--trace-host") o.traceHost = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (!CheckSceneName(o.scene, v)) return error = "--scene: " + v, std::nullopt;
        }
        else if (a == "--save") { if (!value(o.savePath)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
        else if (a == "--channel") { if (!value(o.channelFile)) return std::nullopt; }
        else if (a == "--start-image") { if (!value(o.startImage)) return std::nullopt; }
        else if (a == "--operate") {
            if (!value(o.operate)) return std::nullopt;
            if (o.operate != "props" && o.operate != "rain") return error = "--operate wants props or rain", std::nullopt;
        }
        else if (a == "--native-ad") { if (!value(o.nativeAd)) return std::nullopt; }
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--record") { if (!value(o.record)) return std::nullopt; }
        else if (a == "--replay") { if (!value(o.replay)) return std::nullopt; }
        else if (a == "--assets") { if (!value(o.assets)) return std::nullopt; }
        else if (a == "--bot-summary") { if (!value(o.botSummary)) return std::nullopt; }
        else if (a == "--bot") {
            if (!value(o.bot)) return std::nullopt;
            if (o.bot != "endless" && o.bot != "mission") return error = "--bot wants endless or mission", std::nullopt;
        } else if (a == "--bot-skill") {
            if (!value(o.botSkill)) return std::nullopt;
            if (o.botSkill != "good" && o.botSkill != "beginner")
                return error = "--bot-skill wants good or beginner", std::nullopt;
        } else if (a == "--minutes") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.botMinutes = std::strtod(v.c_str(), &end);
            // `!(x > 0)` also refuses NaN, which `x <= 0` would let through; infinity fails the
            // upper limit of 1440 minutes.
            if (!end || *end || !(o.botMinutes > 0) || o.botMinutes > 24 * 60)
                return error = "--minutes wants a number of minutes above 0, at most a day", std::nullopt;
        }
        else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // The default of -1, which runs until quit, cannot be typed; 0 is accepted.
            if (!ToLong(v, o.frames) || o.frames < 0) return error = "--frames wants a whole number >= 0", std::nullopt;
        } else if (a == "--seed") {
            long s = 0;
            if (!value(v)) return std::nullopt;
            // The upper bound keeps the cast to a 32-bit unsigned exact. 0 is a real seed, since
            // the optional tells it apart from no seed.
            if (!ToLong(v, s) || s < 0 || s > 0xffffffffL) return error = "--seed wants a whole number >= 0", std::nullopt;
            o.seed = unsigned(s);
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
            if (!CheckLanguage(o.lang, v)) return error = "--lang wants en or zh", std::nullopt;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x, so "800x600" gives 800 and 600. A second x lands in the
            // height part and fails ToLong, as does a missing number in "800x".
            size_t x = v.find('x');
            long w = 0, h = 0;
            std::string why;
            if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) ||
                !CheckWindowSize(w, h, why))
                return error = "--window wants WIDTHxHEIGHT, e.g. 1280x720", std::nullopt;
            o.windowWidth = int(w);
            o.windowHeight = int(h);
        } else if (a == "--frame-cap") {
            long cap = 0;
            std::string why;
            if (!value(v)) return std::nullopt;
            // -1 stands for text that is not a number: CheckFrameCap refuses it, so one message
            // covers both cases.
            if (!ToLong(v, cap)) cap = -1;
            if (!CheckFrameCap(cap, why)) return error = "--frame-cap: " + why, std::nullopt;
            o.frameCap = int(cap);
        } else {
            error = "unknown option: " + a + " (see --help)";
            return std::nullopt;
        }
    }
    if (!o.bot.empty() && (!o.replay.empty() || !o.script.empty()))
        return error = "--bot plays by itself: not with --replay or --script", std::nullopt;
    if (!o.record.empty() && !o.replay.empty()) return error = "--record and --replay cannot be used together", std::nullopt;
    // --help does not stop the parse, so a bad flag beside it is still reported as an error
    // instead of the help being printed.
    return o;
}

} // namespace ps::shell
