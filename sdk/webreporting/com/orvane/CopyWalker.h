// Copies the properties of a property table onto another object through its setters (worker mode
// 0). The first failing setter, or a failing child Clone, ends the copy; what was set stays set.
// Children: deep clones each non-null child with the deep flag passed on, shallow hands over the
// same pointer; a null child is handed on as null.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "PropertyWalkKind.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "EnumXmlTag.h"

template <class Own>
class CopyWalker {
public:
    static constexpr PropertyWalkKind kKind = PropertyWalkKind::Copy;

    CopyWalker(Own* target, VARIANT_BOOL deep) noexcept : target_(target), deep_(deep) {}

    HRESULT Result() const noexcept { return hr_; }
    bool Active() const noexcept { return SUCCEEDED(hr_); }
    Own* Target() const noexcept { return target_; }
    VARIANT_BOOL Deep() const noexcept { return deep_; }
    // For steps of a table's own: records a result; a failure ends the walk.
    void Record(HRESULT hr) noexcept
    {
        if (Active())
            hr_ = hr;
    }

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
    void String(const wchar_t*, CurrentString& member, PropertyGetter<Itf, BSTR>, PropertySetter<Itf, BSTR> put)
    {
        Set(put, const_cast<BSTR>(member.Current()));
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
        HRESULT hr = member->Clone(deep_, &clone);
        if (FAILED(hr)) {
            hr_ = hr;
            return;
        }
        Set(put, clone.p);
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
