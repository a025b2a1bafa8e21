/*
 * Turns argv into Options and hands them to the shell's `run`, whose result is returned; a parse
 * error gives 2 and help gives 0, both without calling it.
 */
#include "shells/common/Main.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ps::shell {

int RunMain(int argc, char** argv, const std::function<int(const Options&)>& run) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    return run(*options);
}

} // namespace ps::shell
