#include "SplitLockCount.h"

SplitLockCount::SplitLockCount() noexcept : m_slot(TlsAlloc()), m_endSlot(FlsAlloc(&ThreadEnds))
{
    InitializeSListHead(&m_free);
    // Without a way to give a stripe back when its thread ends, every thread shares.
    if (m_slot >= kThreadBlockSlots || m_endSlot == FLS_OUT_OF_INDEXES)
        return;
    for (unsigned i = kStripes; i-- > 0;) {
        m_stripes[i].count = this;
        InterlockedPushEntrySList(&m_free, &m_stripes[i].link);
    }
}

SplitLockCount::~SplitLockCount()
{
    // Freeing the end slot may run the callback for threads that still hold a stripe; the list
    // is still there for it.
    if (m_endSlot != FLS_OUT_OF_INDEXES)
        FlsFree(m_endSlot);
    if (m_slot != TLS_OUT_OF_INDEXES)
        TlsFree(m_slot);
}

SplitLockCount::Stripe* SplitLockCount::First() noexcept
{
    if (m_slot >= kThreadBlockSlots)
        return nullptr;
    const DWORD error = GetLastError();
    Stripe* stripe = reinterpret_cast<Stripe*>(InterlockedPopEntrySList(&m_free));
    if (stripe && !FlsSetValue(m_endSlot, stripe)) {
        InterlockedPushEntrySList(&m_free, &stripe->link);
        stripe = nullptr;
    }
    const std::uintptr_t number = stripe ? static_cast<std::uintptr_t>(stripe - m_stripes) + 1 : kShared;
    TlsSetValue(m_slot, reinterpret_cast<void*>(number));
    SetLastError(error);
    return stripe;
}

void NTAPI SplitLockCount::ThreadEnds(void* value) noexcept
{
    if (!value)
        return;
    auto* stripe = static_cast<Stripe*>(value);
    SplitLockCount* count = stripe->count;
    // A lock taken later on this thread (by a callback that runs after this one) shares.
    TlsSetValue(count->m_slot, reinterpret_cast<void*>(kShared));
    InterlockedPushEntrySList(&count->m_free, &stripe->link);
}

LONG SplitLockCount::Count() const noexcept
{
    // The counts wrap at 2^32 alike, so their difference stays right as long as fewer than 2^31
    // locks are held.
    ULONG unlocks = static_cast<ULONG>(m_shared.unlocks);
    for (const Stripe& stripe : m_stripes)
        unlocks += static_cast<ULONG>(stripe.unlocks);
    // Keeps the lock counts from being read before the last unlock count.
    MemoryBarrier();
    ULONG locks = static_cast<ULONG>(m_shared.locks);
    for (const Stripe& stripe : m_stripes)
        locks += static_cast<ULONG>(stripe.locks);
    return static_cast<LONG>(locks - unlocks);
}
