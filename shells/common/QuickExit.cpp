/*
 * Ends the process through _exit, which skips static destructors and stdio's own flushing, so both
 * output streams are flushed by hand first.
 */
#include "shells/common/QuickExit.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ps::shell {

void QuickExit(int code) {
#if defined(__SANITIZE_ADDRESS__)
    (void)code;
#else
    if (const char* full = std::getenv("PS_FULL_TEARDOWN"); full && std::strcmp(full, "0") != 0 && *full)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(code);
#endif
}

} // namespace ps::shell
