// A standalone object of class Base: its own reference count, and a lock on the module for as
// long as it lives. Its memory comes from the module's object pool (ObjectMemory.h).
//
//     CComObject<CFoo>* foo = nullptr;
//     HRESULT hr = CComObject<CFoo>::CreateInstance(&foo);  // reference count 0
//     foo->AddRef();                                        // the caller's first reference
#pragma once

#include <climits>
#include <cstddef>
#include <memory>
#include <new>

#include "CComModule.h"
#include "ObjectMemory.h"

template <class Base>
class CComObject : public Base {
public:
    using _BaseClass = Base;

    explicit CComObject(void* = nullptr) { _pAtlModule->Lock(); }
    virtual ~CComObject()
    {
        // Calls that AddRef and Release the object from FinalRelease must not delete it again.
        this->m_dwRef = -(LONG_MAX / 2);
        this->FinalRelease();
        _pAtlModule->Unlock();
    }

    static void* operator new(std::size_t size) { return object_memory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { object_memory::Free(block, size); }

    STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override
    {
        ULONG count = this->InternalRelease();
        if (count == 0)
            delete this;
        return count;
    }
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override { return this->_InternalQueryInterface(iid, ppv); }

    // A new object with reference count 0 after its FinalConstruct succeeded; on failure none.
    // E_OUTOFMEMORY when it cannot be allocated (also when its constructor runs out of memory).
    // pv reaches the object's SetVoid before its FinalConstruct, as the creators hand theirs.
    static HRESULT WINAPI CreateInstance(CComObject<Base>** pp, void* pv = nullptr)
    {
        if (!pp)
            return E_POINTER;
        *pp = nullptr;
        std::unique_ptr<CComObject<Base>> object;
        try {
            object.reset(new CComObject<Base>());
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        object->SetVoid(pv);
        object->InternalFinalConstructAddRef();
        HRESULT hr = object->FinalConstruct();
        object->InternalFinalConstructRelease();
        if (SUCCEEDED(hr))
            *pp = object.release();
        return hr;
    }
};
