#pragma once
// The one place that names the coroutine library, so a toolchain with only the experimental header
// can map it here.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rb::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace rb::co
#else
#include <experimental/coroutine>
namespace rb::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace rb::co
#endif
