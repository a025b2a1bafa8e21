#pragma once
#include "shells/common/Options.h"

namespace ps::shell {

// Opens the window and runs the game at the display's rate until it quits. Returns the exit code.
int RunDesktop(const Options& options);

} // namespace ps::shell
