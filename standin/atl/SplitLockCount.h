// A module's lock count split over threads, so that objects made and released at once on many
// threads do not all write one shared counter (its cache line would pass from processor to
// processor at every lock).
//
// Each thread counts on a stripe of its own, handed out in turn at its first lock (threads share
// one only beyond the number of stripes): how many locks and how many unlocks were taken there,
// both only ever rising (interlocked, since threads may share a stripe). An object
// locked on one thread and unlocked on another leaves one stripe a lock ahead and the other an
// unlock ahead; only the sum over the stripes is the module's count.
//
// Count reads every unlock count first and then every lock count. Both only rise, so at the
// moment between the two passes no more unlocks had been taken than it summed and no fewer locks
// than it summed: the count of that moment is at most the answer. An answer of 0 therefore means
// that at that moment no lock was held; an answer above 0 may count a lock released while it read.
#pragma once

#include <windows.h>
#include <winternl.h>

#include <cstdint>

#include "ThreadSlot.h"

class SplitLockCount {
public:
    SplitLockCount() noexcept;
    ~SplitLockCount();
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

    // The calling thread's stripe: its number (plus 1) is kept in the thread's slot, read from the
    // thread block as TlsGetValue does, without the call (which also resets the last error).
    Stripe& Mine() noexcept
    {
        if (m_slot < kThreadBlockSlots) {
            if (const auto number = reinterpret_cast<std::uintptr_t>(ThreadSlotValue(m_slot)))
                return m_stripes[number - 1];
        }
        return First();
    }
    // At the thread's first lock: the next stripe in turn, kept in its slot (without a slot, the
    // stripe of the thread's id).
    Stripe& First() noexcept;

    Stripe m_stripes[kStripes];
    const DWORD m_slot;
    LONG volatile m_handedOut = 0;
};
