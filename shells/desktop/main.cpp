// pocketstrike: the desktop game, or the headless one with --headless.
#include "shells/common/Main.h"
#include "shells/desktop/DesktopLoop.h"
#include "shells/headless/Headless.h"

int main(int argc, char** argv) {
    return ps::shell::RunMain(argc, argv, [](const ps::shell::Options& o) {
        return o.headless ? ps::shell::RunHeadless(o) : ps::shell::RunDesktop(o);
    });
}
