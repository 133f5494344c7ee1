// A module's lock count split over threads, so that objects made and released at once on many
// threads do not all write one shared counter (its cache line would pass from processor to
// processor at every lock).
//
// Each thread counts on the stripe of its thread id: how many locks and how many unlocks were
// taken there, both only ever rising (interlocked, since threads may share a stripe). An object
// locked on one thread and unlocked on another leaves one stripe a lock ahead and the other an
// unlock ahead; only the sum over the stripes is the module's count.
//
// Count reads every unlock count first and then every lock count. Both only rise, so at the
// moment between the two passes no more unlocks had been taken than it summed and no fewer locks
// than it summed: the count of that moment is at most the answer. An answer of 0 therefore means
// that at that moment no lock was held; an answer above 0 may count a lock released while it read.
#pragma once

#include <windows.h>

class SplitLockCount {
public:
    SplitLockCount() noexcept = default;
    SplitLockCount(const SplitLockCount&) = delete;
    SplitLockCount& operator=(const SplitLockCount&) = delete;

    // Each returns the net count of the calling thread's stripe (locks taken there less unlocks
    // taken there): the module's count while a single thread locks and unlocks.
    LONG Add() noexcept
    {
        Stripe& stripe = Mine();
        return InterlockedIncrement(&stripe.locks) - stripe.unlocks;
    }
    LONG Remove() noexcept
    {
        Stripe& stripe = Mine();
        return stripe.locks - InterlockedIncrement(&stripe.unlocks);
    }

    // The module's count as described above; 0 only when no lock was held at one moment during
    // the call.
    LONG Count() const noexcept;

private:
    static constexpr unsigned kStripes = 64;

    // One cache line each.
    struct alignas(64) Stripe {
        LONG volatile locks = 0;
        LONG volatile unlocks = 0;
    };

    // The stripe of the calling thread's id, read from its thread block as GetCurrentThreadId
    // does, without the call (ids are multiples of 4).
    Stripe& Mine() noexcept
    {
        DWORD id;
        __asm__("movl %%fs:0x24, %0" : "=r"(id));
        return m_stripes[(id >> 2) % kStripes];
    }

    Stripe m_stripes[kStripes];
};
