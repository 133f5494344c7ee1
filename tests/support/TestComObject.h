// A minimal reference-counted COM object for the host-side test classes: QueryInterface answers
// IUnknown and the interfaces that the class lists.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include "atl/CComPtr.h"

template <class Derived, class Main>
class TestComObject : public Main {
public:
    virtual ~TestComObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown || static_cast<Derived*>(this)->Answers(iid)) {
            *object = static_cast<Main*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }

    ULONG References() const { return references_; }

private:
    LONG references_ = 1;  // the creator's
};

// An object that answers IUnknown only: a context that is not a save context.
class PlainUnknown final : public TestComObject<PlainUnknown, IUnknown> {
public:
    bool Answers(REFIID) const { return false; }
};

// Holds a new object whose one reference (as Create gives it) is the caller's.
template <class T>
CComPtr<T> Own(T* created)
{
    CComPtr<T> holder;
    holder.Attach(created);
    return holder;
}
