// A module's lock count split over threads, so that objects made and released at once on many
// threads do not all write one shared counter (its cache line would pass from processor to
// processor at every lock).
//
// Each thread counts on a stripe of its own, taken from the free stripes at its first lock and
// given back when the thread ends: how many locks and how many unlocks were taken there, both only
// ever rising. A stripe has one writer at a time, so its counts rise by plain stores, without the
// locked instruction (which would also wait for every store the thread has under way, such as
// those of the object just made); a stripe passes to its next thread through the interlocked
// list of free stripes, so its next writer starts from its last counts. Threads beyond the
// stripes (or without a slot to find theirs) share one more stripe, counted interlocked. An
// object locked on one thread and unlocked on another leaves one stripe a lock ahead and the
// other an unlock ahead; only the sum over the stripes is the module's count.
//
// Count reads every unlock count first and then every lock count. Both only rise, and a thread's
// stores become visible in the order it made them, so at the moment between the two passes no
// more unlocks had been taken than it summed, and no fewer locks than it summed of which anything
// made after them could be seen: the count of that moment is at most the answer. An answer of 0
// therefore means that at that moment no lock was held; an answer above 0 may count a lock
// released while it read.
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
        if (Stripe* stripe = Mine()) {
            const LONG locks = stripe->locks + 1;
            stripe->locks = locks;
            // Whatever the caller stores next (the object it hands out) comes after the count.
            __asm__ __volatile__("" ::: "memory");
            return locks - stripe->unlocks;
        }
        return InterlockedIncrement(&m_shared.locks) - m_shared.unlocks;
    }
    LONG Remove() noexcept
    {
        if (Stripe* stripe = Mine()) {
            __asm__ __volatile__("" ::: "memory");
            const LONG unlocks = stripe->unlocks + 1;
            stripe->unlocks = unlocks;
            return stripe->locks - unlocks;
        }
        return m_shared.locks - InterlockedIncrement(&m_shared.unlocks);
    }

    // The module's count as described above; 0 only when no lock was held at one moment during
    // the call.
    LONG Count() const noexcept;

private:
    static constexpr unsigned kStripes = 64;

    // One cache line each; the link comes first, as the free list wants it aligned.
    struct alignas(64) Stripe {
        SLIST_ENTRY link{};
        LONG volatile locks = 0;
        LONG volatile unlocks = 0;
        SplitLockCount* count = nullptr;  // for the end of its thread
    };

    // The calling thread's own stripe, or null for the shared one: its number (plus 1) is kept in
    // the thread's slot, read from the thread block as TlsGetValue does, without the call (which
    // also resets the last error); kShared there for a thread that shares.
    Stripe* Mine() noexcept
    {
        if (m_slot < kThreadBlockSlots) {
            const auto number = reinterpret_cast<std::uintptr_t>(ThreadSlotValue(m_slot));
            if (number != 0)
                return number == kShared ? nullptr : &m_stripes[number - 1];
        }
        return First();
    }
    // At the thread's first lock: a free stripe, kept in its slot, or null to share.
    Stripe* First() noexcept;
    // The end-of-thread callback: the thread's stripe back to the free ones.
    static void NTAPI ThreadEnds(void* stripe) noexcept;

    static constexpr std::uintptr_t kShared = kStripes + 1;

    Stripe m_stripes[kStripes];
    Stripe m_shared;
    SLIST_HEADER m_free;
    const DWORD m_slot;
    const DWORD m_endSlot;
};
