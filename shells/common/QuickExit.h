#pragma once
// The end of a run, once everything that must outlive it is written (the save store closed, the
// recording closed, the output flushed): the rest of a teardown only hands memory, threads, the
// sound device and the GL context back to a system that takes them all back at exit anyway, and
// on a software GL driver that costs about as long as loading a level. So a run ends there.
//
// Builds with AddressSanitizer keep the whole teardown (it is where a destructor's fault or a
// leak shows), and so does any run with PS_FULL_TEARDOWN=1 in its environment (valgrind,
// heaptrack).
namespace ps::shell {

// Flushes stdout and stderr and ends the process with `code`; returns only when this run keeps
// its whole teardown.
void QuickExit(int code);

} // namespace ps::shell
