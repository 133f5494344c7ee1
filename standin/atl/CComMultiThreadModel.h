// The threading model of the object root, as the server's classes use it: reference counts are
// interlocked and the objects take no locks of their own.
#pragma once

#include <windows.h>

class CComMultiThreadModelNoCS {
public:
    static ULONG Increment(LONG* count) noexcept { return static_cast<ULONG>(InterlockedIncrement(count)); }
    static ULONG Decrement(LONG* count) noexcept { return static_cast<ULONG>(InterlockedDecrement(count)); }
};
