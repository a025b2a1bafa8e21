#pragma once
#include "shells/common/Options.h"

namespace ps::shell {

// Runs the game with no window, GPU or sound device, at a fixed 1/60 s step. Returns the exit code.
int RunHeadless(const Options& options);

} // namespace ps::shell
