// pocketstrike: the desktop game, or the headless one with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "shells/desktop/DesktopLoop.h"
#include "shells/headless/Headless.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ps::shell::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ps::shell::HelpText().c_str(), stdout);
        return 0;
    }
    if (options->headless) return ps::shell::RunHeadless(*options);
    return ps::shell::RunDesktop(*options);
}
