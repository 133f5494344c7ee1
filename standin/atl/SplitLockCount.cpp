#include "SplitLockCount.h"

LONG SplitLockCount::Count() const noexcept
{
    // The counts wrap at 2^32 alike, so their difference stays right as long as fewer than 2^31
    // locks are held.
    ULONG unlocks = 0;
    for (const Stripe& stripe : m_stripes)
        unlocks += static_cast<ULONG>(stripe.unlocks);
    // Keeps the lock counts from being read before the last unlock count.
    MemoryBarrier();
    ULONG locks = 0;
    for (const Stripe& stripe : m_stripes)
        locks += static_cast<ULONG>(stripe.locks);
    return static_cast<LONG>(locks - unlocks);
}
