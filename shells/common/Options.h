#pragma once
// The command line shared by every shell.
#include <optional>
#include <string>
#include <vector>

namespace ps::shell {

struct Options {
    bool headless = false;
    std::string scene;      // empty: the scene at build position 0
    long frames = -1;       // -1: run until quit
    std::optional<unsigned> seed;
    std::string savePath;   // empty: the per-user store
    std::string lang;       // "", "en" or "zh"
    std::string screenshot;
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    int frameCap = 60;      // frames a second at most where the display does not pace them; 0: no cap
    bool traceHost = false;
    std::string channelFile;
    std::string startImage;
    std::string operate;    // "", "props" or "rain": the desktop host shell accepts that operate event
    std::string nativeAd;   // a native ad record every "ADShowNative" is answered with (desktop)
    std::string script;
    std::string record;
    std::string replay;
    std::string assets;
    std::string bot;        // "", "endless" or "mission": a bot plays
    double botMinutes = 5;  // simulated minutes the bot plays
    std::string botSkill = "good";
    std::string botSummary; // where the bot's summary goes as JSON (the text goes to stdout)
    bool help = false;
};

// The checks every way of naming these values goes through (the command line and a replayed
// recording's header). Each is false with `why`.
bool CheckSceneName(const std::string& scene, std::string& why); // a scene file's name, not build
bool CheckLanguage(const std::string& lang, std::string& why);   // "", "en" or "zh"
bool CheckWindowSize(long width, long height, std::string& why); // 64 to 16384 each
bool CheckFrameCap(long cap, std::string& why);                  // 0 (none) or 10 to 1000

// Parses argv; on a bad flag fills `error` and returns nothing.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

} // namespace ps::shell
