#pragma once
// The command line of every game program: parses, answers --help, reports bad flags, runs.
#include <functional>

#include "shells/common/Options.h"

namespace ps::shell {

int RunMain(int argc, char** argv, const std::function<int(const Options&)>& run);

} // namespace ps::shell
