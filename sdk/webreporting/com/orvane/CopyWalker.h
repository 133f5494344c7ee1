// Copies the properties of a property table onto another object through its setters (worker mode
// 0). The first failing setter, or a failing child Clone, ends the copy; what was set stays set.
// Children: deep clones each non-null child with the deep flag passed on (a clone that comes back
// as the family's interface is asked for the child's own; without it the copy fails with the
// query's HRESULT), shallow hands over the same pointer; a null child is handed on as null.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "Orvane.h"
#include "PropertyMethods.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "EnumXmlTag.h"

#include <type_traits>

// The interface a Clone method answers: R for HRESULT X::Clone(VARIANT_BOOL, R**).
template <class M>
struct ClonedInterface;
template <class X, class R>
struct ClonedInterface<HRESULT (STDMETHODCALLTYPE X::*)(VARIANT_BOOL, R**)> {
    using Type = R;
};

template <class Own>
class CopyWalker {
public:
    CopyWalker(Own* target, VARIANT_BOOL deep) noexcept : target_(target), deep_(deep) {}

    HRESULT Result() const noexcept { return hr_; }
    bool Active() const noexcept { return SUCCEEDED(hr_); }

    template <class M, class Itf, class V>
    void Value(const wchar_t*, M& member, PropertyGetter<Itf, V>, PropertySetter<Itf, V> put)
    {
        Set(put, static_cast<V>(member));
    }

    template <class M, class Itf, class V>
    void Enum(const wchar_t*, M& member, const _xml_util::CEnumXmlTag&, PropertyGetter<Itf, V>,
              PropertySetter<Itf, V> put)
    {
        Set(put, static_cast<V>(member));
    }

    template <class Itf>
    void Flag(const wchar_t*, BYTE& member, PropertyGetter<Itf, VARIANT_BOOL>, PropertySetter<Itf, VARIANT_BOOL> put)
    {
        Set(put, member ? VARIANT_TRUE : VARIANT_FALSE);
    }

    template <class Itf>
    void String(const wchar_t*, CComBSTR& member, PropertyGetter<Itf, BSTR>, PropertySetter<Itf, BSTR> put)
    {
        Set(put, member.m_str);
    }

    // The current value is handed to the setter, which stores a copy.
    template <class Itf>
    void Twin(const wchar_t*, CurrentString& member, PropertyGetter<Itf, BSTR>, PropertySetter<Itf, BSTR> put)
    {
        Set(put, const_cast<BSTR>(member.Current()));
    }
    void Twin(const wchar_t*, CurrentString&) noexcept {}

    template <class Entry>
    void Custom(Entry& entry)
    {
        if (!Active())
            return;
        typename Entry::Value value{};
        hr_ = entry.Get(value);
        if (Active())
            hr_ = entry.PutTo(target_, value);
    }

    template <class Itf>
    void Variant(const wchar_t*, CComVariant& member, PropertyGetter<Itf, VARIANT>, PropertySetter<Itf, VARIANT> put)
    {
        Set(put, static_cast<VARIANT>(member));  // a view: the setter copies what it keeps
    }

    template <class C, class Itf>
    void Child(const wchar_t*, CComPtr<C>& member, PropertyGetter<Itf, C*>, PropertySetter<Itf, C*> put)
    {
        if (!Active())
            return;
        if (!member || deep_ == VARIANT_FALSE) {
            Set(put, member.p);
            return;
        }
        CComPtr<C> clone;
        hr_ = CloneAs(member.p, clone);
        if (Active())
            Set(put, clone.p);
    }

    // A child the target takes over through C++ only (HandOver.h): as held, deep its clone, under
    // the tag; a target without IVMXHandOverTarget fails the copy with E_NOINTERFACE.
    template <class C, class Itf>
    void HandOver(const wchar_t* tag, CComPtr<C>& member, PropertyGetter<Itf, C*>)
    {
        if (!Active())
            return;
        CComPtr<C> handed = member;
        if (member && deep_ != VARIANT_FALSE) {
            handed.Release();
            hr_ = CloneAs(member.p, handed);
            if (!Active())
                return;
        }
        CComPtr<IVMXHandOverTarget> target;
        hr_ = target.QueryFrom(target_);
        if (Active())
            hr_ = target->TakeHeldObject(tag, handed);
    }

private:
    // The child's Clone; a child whose Clone answers another interface (a family's) is asked for C.
    template <class C>
    HRESULT CloneAs(C* child, CComPtr<C>& clone)
    {
        using Cloned = typename ClonedInterface<decltype(&C::Clone)>::Type;
        if constexpr (std::is_same_v<Cloned, C>) {
            return child->Clone(deep_, &clone);
        } else {
            CComPtr<Cloned> made;
            HRESULT hr = child->Clone(deep_, &made);
            if (FAILED(hr))
                return hr;
            return clone.QueryFrom(made);
        }
    }

private:
    template <class Itf, class V>
    void Set(PropertySetter<Itf, V> put, V value)
    {
        if (Active())
            hr_ = (static_cast<Itf*>(target_)->*put)(value);
    }

    Own* target_;
    VARIANT_BOOL deep_;
    HRESULT hr_ = S_OK;
};
