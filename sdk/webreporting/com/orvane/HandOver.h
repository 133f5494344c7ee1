// Held children that a copy hands to its target through C++ only: the entry kind HandOver of the
// property tables (PropertyWalk.h), for a string collection whose dispatch setter refuses every
// caller (the field strings of the field objects, the parameter lists of the Flash object).
// Compare and XML treat it as a Child; the copy gives the child as it is held (deep: its clone;
// shallow: the same object; none: null) to the target's IVMXHandOverTarget, under the entry's tag.
// The interface takes a call only while a copy of this server hands a child over to that very
// target on the calling thread (InternalCallPermit): a client that asks any object for it is
// refused, as the dispatch setters refuse it. A target without the interface (one in another
// apartment, reached through a proxy: the interface does not cross apartments) is given the
// child's strings through the public interfaces instead (HandOverStrings).
//
// A class with such an entry derives from HandOverTarget<T> and lists the interface last in its
// interface table:
//
//     w.HandOver(L"FieldStrings", m_fieldStrings.Held(), &IVMXFieldObjectInstance::get_FieldStrings);
//     ...
//     COM_INTERFACE_ENTRY(IVMXHandOverTarget)
#pragma once

#include <windows.h>

#include <cwchar>

#include "Orvane.h"
#include "atl/ThreadSlot.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

// The one internal call that a walk of this server grants on its thread: to the interface of the
// object it names (the target of a copy), while the permit lives. The server's C++-only
// interfaces (IVMXHandOverTarget, IVMXGroupNameTarget) answer only a call they are granted.
class InternalCallPermit {
public:
    explicit InternalCallPermit(const void* target) noexcept : m_previous(Granted::Get())
    {
        Granted::Set(target);
    }
    ~InternalCallPermit() { Granted::Set(m_previous); }
    InternalCallPermit(const InternalCallPermit&) = delete;
    InternalCallPermit& operator=(const InternalCallPermit&) = delete;

    // True when the call to target was granted on this thread; the grant is used up, so the one
    // call that the walk makes is all it allows.
    static bool Take(const void* target) noexcept
    {
        if (!target || Granted::Get() != target)
            return false;
        Granted::Set(nullptr);
        return true;
    }

private:
    struct GrantedCallSlot;
    using Granted = ThreadSlot<GrantedCallSlot, const void>;

    const void* m_previous;
};

// Walks the target's table and stores the handed child in the HandOver entry of the tag; every
// other entry is passed over.
class HandOverWalker {
public:
    HandOverWalker(const wchar_t* tag, IUnknown* object) noexcept : tag_(tag), object_(object) {}

    HRESULT Result() const noexcept { return hr_; }

    template <class... Any>
    void Value(Any&&...) noexcept {}
    template <class... Any>
    void Enum(Any&&...) noexcept {}
    template <class... Any>
    void Flag(Any&&...) noexcept {}
    template <class... Any>
    void String(Any&&...) noexcept {}
    template <class... Any>
    void Twin(Any&&...) noexcept {}
    template <class... Any>
    void Variant(Any&&...) noexcept {}
    template <class... Any>
    void Child(Any&&...) noexcept {}
    template <class... Any>
    void Shared(Any&&...) noexcept {}
    template <class... Any>
    void Arena(Any&&...) noexcept {}
    template <class... Any>
    void Pending(Any&&...) noexcept {}
    template <class Entry>
    void Custom(Entry&) noexcept {}

    template <class L, class Place, class... Accessors>
    void Listed(const wchar_t* tag, L& member, const Place&, Accessors...) noexcept
    {
        HandOver(tag, member.Held());
    }

    template <class C, class... Accessors>
    void HandOver(const wchar_t* tag, CComPtr<C>& member, Accessors...) noexcept
    {
        if (hr_ != E_INVALIDARG || !tag || std::wcscmp(tag, tag_) != 0)
            return;
        if (!object_) {
            member.Release();
            hr_ = S_OK;
            return;
        }
        CComPtr<C> taken;
        hr_ = taken.QueryFrom(object_);
        if (SUCCEEDED(hr_))
            member = taken;
    }

private:
    const wchar_t* tag_;
    IUnknown* object_;
    HRESULT hr_ = E_INVALIDARG;  // until the tag is found
};

template <class T>
class HandOverTarget : public IVMXHandOverTarget {
public:
    // E_ACCESSDENIED unless a copy of this server hands the child over (InternalCallPermit).
    STDMETHOD(TakeHeldObject)(LPCWSTR tag, IUnknown* object) override
    {
        if (!InternalCallPermit::Take(static_cast<IVMXHandOverTarget*>(this)))
            return E_ACCESSDENIED;
        if (!tag)
            return E_INVALIDARG;
        COM_BOUNDARY_TRY
        HandOverWalker walker(tag, object);
        static_cast<T*>(this)->WalkProperties(walker);
        return walker.Result();
        COM_BOUNDARY_CATCH
    }
};

// What a copy hands over to a target without IVMXHandOverTarget: the target's own collection
// (theirs, as its getter answers it) takes the strings of mine. A collection equal to mine
// already is left as it is; an empty one is given each string through Add; one that holds other
// strings cannot be replaced through the public interfaces, and the copy then fails with
// E_NOTIMPL, as the target's setter answers. No collection to hand over (mine null) leaves the
// target's as it is.
inline HRESULT HandOverStrings(IDdmStringCollection* mine, IDdmStringCollection* theirs)
{
    if (!mine)
        return S_OK;
    if (!theirs)
        return E_POINTER;
    VARIANT_BOOL equal = VARIANT_FALSE;
    HRESULT hr = mine->Equals(theirs, &equal);
    if (FAILED(hr) || equal != VARIANT_FALSE)
        return hr;
    long count = 0;
    hr = theirs->get_Count(&count);
    if (FAILED(hr))
        return hr;
    if (count != 0)
        return E_NOTIMPL;
    hr = mine->get_Count(&count);
    for (long i = 0; SUCCEEDED(hr) && i < count; ++i) {
        CComBSTR text;
        hr = mine->get_Item(i, &text);
        if (SUCCEEDED(hr))
            hr = theirs->Add(text);
    }
    return hr;
}
