/*
 * Receives a string as one block of bytes and leaves the address of its arena copy in the caller's
 * slot. Each Write starts afresh instead of appending, so the whole text, with any terminator it
 * needs, must arrive in a single call.
 */
#include "SeqStringHelper.h"

#include "StringArena.h"

#include <cstring>
#include <new>

SeqStringHelper::SeqStringHelper(StringArena* arena, LPWSTR* slot) noexcept
    : m_arena(arena), m_slot(slot) {}

STDMETHODIMP SeqStringHelper::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_ISequentialStream)
        return E_NOINTERFACE;
    *ppv = static_cast<ISequentialStream*>(this);
    return S_OK;
}

STDMETHODIMP_(ULONG) SeqStringHelper::AddRef() {
    return 0;
}

STDMETHODIMP_(ULONG) SeqStringHelper::Release() {
    return 0;
}

STDMETHODIMP SeqStringHelper::Read(void*, ULONG, ULONG* pcbRead) {
    if (pcbRead)
        *pcbRead = 0;
    return E_NOTIMPL;
}

STDMETHODIMP SeqStringHelper::Write(const void* pv, ULONG cb, ULONG* pcbWritten) {
    // Count and slot are cleared before the allocation, so a failure leaves no stale pointer.
    if (pcbWritten)
        *pcbWritten = 0;
    *m_slot = nullptr;
    try {
        void* copy = m_arena->AllocateStreamString(cb);
        if (!copy)
            return STG_E_MEDIUMFULL;
        // A null pv must not reach memcpy even for zero bytes; the slot still gets a non-null
        // address then.
        if (cb != 0)
            std::memcpy(copy, pv, cb);
        *m_slot = static_cast<LPWSTR>(copy);
        if (pcbWritten)
            *pcbWritten = cb;
        return S_OK;
    } catch (const std::bad_alloc&) {
        // The block list could not grow: the arena is as full as when a block cannot be had.
        return STG_E_MEDIUMFULL;
    } catch (...) {
        return E_UNEXPECTED;
    }
}
