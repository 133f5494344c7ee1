// The sequential-stream sink through which the record reader delivers one string into a
// StringArena: each Write stores a copy of the bytes in the arena and points the caller's string
// slot at it.
//
// The sink lives on the caller's stack for one read and is not reference-counted; the caller keeps
// the arena alive while it is used.
#pragma once

#include <objidl.h>

class StringArena;

class SeqStringHelper : public ISequentialStream {
public:
    SeqStringHelper(StringArena* arena, LPWSTR* slot) noexcept;

    SeqStringHelper(const SeqStringHelper&) = delete;
    SeqStringHelper& operator=(const SeqStringHelper&) = delete;

    // IUnknown: answers itself for IUnknown and ISequentialStream; counts nothing.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // Not a source of data: E_NOTIMPL.
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    // Copies cb bytes into the arena and stores the copy's address in the slot, replacing what the
    // slot held; STG_E_MEDIUMFULL with the slot null when the arena has no memory.
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;

private:
    StringArena* m_arena;
    LPWSTR* m_slot;
};
