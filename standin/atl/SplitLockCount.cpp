#include "SplitLockCount.h"

SplitLockCount::SplitLockCount() noexcept : m_slot(TlsAlloc()) {}

SplitLockCount::~SplitLockCount()
{
    if (m_slot != TLS_OUT_OF_INDEXES)
        TlsFree(m_slot);
}

SplitLockCount::Stripe& SplitLockCount::First() noexcept
{
    if (m_slot >= kThreadBlockSlots)
        return m_stripes[(GetCurrentThreadId() >> 2) % kStripes];
    const unsigned number = static_cast<unsigned>(InterlockedIncrement(&m_handedOut) - 1) % kStripes;
    const DWORD error = GetLastError();
    TlsSetValue(m_slot, reinterpret_cast<void*>(static_cast<std::uintptr_t>(number) + 1));
    SetLastError(error);
    return m_stripes[number];
}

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
