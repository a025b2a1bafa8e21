#pragma once
// The one place that picks the coroutine header: the standard one on g++, the experimental one
// on the web toolchain's library.
#if __has_include(<coroutine>) && !defined(PS_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace ps::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace ps::coro
#else
#include <experimental/coroutine>
namespace ps::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace ps::coro
#endif
