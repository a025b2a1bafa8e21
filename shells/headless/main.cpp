// The headless game: no window, GPU or sound device.
#include "shells/common/Main.h"
#include "shells/headless/Headless.h"

int main(int argc, char** argv) { return ps::shell::RunMain(argc, argv, ps::shell::RunHeadless); }
