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
    bool traceHost = false;
    std::string channelFile;
    std::string startImage;
    std::string script;
    std::string record;
    std::string replay;
    std::string assets;
    bool help = false;
};

// Parses argv; on a bad flag fills `error` and returns nothing.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

} // namespace ps::shell
