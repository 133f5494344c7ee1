// Held children that a copy hands to its target through C++ only: the entry kind HandOver of the
// property tables (PropertyWalk.h), for a child whose dispatch setter refuses every caller (the
// field strings of the field objects, the parameter lists of the Flash object). Compare and XML
// treat it as a Child; the copy gives the child as it is held (deep: its clone; shallow: the same
// object; none: null) to the target's IVMXHandOverTarget, under the entry's tag.
//
// A class with such an entry derives from HandOverTarget<T> and lists the interface last in its
// interface table:
//
//     w.HandOver(L"FieldStrings", m_fieldStrings, &IVMXFieldObjectInstance::get_FieldStrings);
//     ...
//     COM_INTERFACE_ENTRY(IVMXHandOverTarget)
#pragma once

#include <windows.h>

#include <cwchar>

#include "Orvane.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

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
    template <class Entry>
    void Custom(Entry&) noexcept {}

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
    STDMETHOD(TakeHeldObject)(LPCWSTR tag, IUnknown* object) override
    {
        if (!tag)
            return E_INVALIDARG;
        COM_BOUNDARY_TRY
        HandOverWalker walker(tag, object);
        static_cast<T*>(this)->WalkProperties(walker);
        return walker.Result();
        COM_BOUNDARY_CATCH
    }
};
