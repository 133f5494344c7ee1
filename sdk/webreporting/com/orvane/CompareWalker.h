// Compares the properties of a property table with another object's through its getters (worker
// mode 1). The first difference sets the result flag to VARIANT_FALSE and ends the walk with S_OK;
// a failing getter ends it with its HRESULT (the flag keeps VARIANT_TRUE). Numbers and enums
// compare as stored (a NaN equal to a NaN), flags as truth values, strings case-sensitively (null
// equals empty), VARIANTs with CompareVariants, children through both objects' getters with
// ItemsEqual.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <type_traits>

#include "CurrentString.h"
#include "EnumXmlTag.h"
#include "ItemsEqual.h"
#include "PropertyMethods.h"
#include "StringHelpers.h"
#include "VariantUtil.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "VariantEntry.h"

class StringArenaRef;

template <class Own>
class CompareWalker {
public:
    CompareWalker(Own* self, Own* other, VARIANT_BOOL* result) noexcept : self_(self), other_(other), result_(result) {}

    HRESULT Result() const noexcept { return hr_; }
    bool Active() const noexcept { return SUCCEEDED(hr_) && *result_ != VARIANT_FALSE; }
    void Differ() noexcept
    {
        if (Active())
            *result_ = VARIANT_FALSE;
    }

    template <class M, class Itf, class V>
    void Value(const wchar_t*, M& member, PropertyGetter<Itf, V> get, PropertySetter<Itf, V>)
    {
        V theirs{};
        if (Get(get, &theirs) && !SameValue(static_cast<V>(member), theirs))
            Differ();
    }

    template <class M, class Itf, class V>
    void Enum(const wchar_t* tag, M& member, const _xml_util::CEnumXmlTag&, PropertyGetter<Itf, V> get,
              PropertySetter<Itf, V> put)
    {
        Value(tag, member, get, put);
    }

    template <class Itf>
    void Flag(const wchar_t*, BYTE& member, PropertyGetter<Itf, VARIANT_BOOL> get, PropertySetter<Itf, VARIANT_BOOL>)
    {
        VARIANT_BOOL theirs = VARIANT_FALSE;
        if (Get(get, &theirs) && (member != 0) != (theirs != VARIANT_FALSE))
            Differ();
    }

    template <class Itf>
    void String(const wchar_t*, CComBSTR& member, PropertyGetter<Itf, BSTR> get, PropertySetter<Itf, BSTR>)
    {
        CompareText(member.m_str, get);
    }

    template <class Itf>
    void Twin(const wchar_t*, CurrentString& member, PropertyGetter<Itf, BSTR> get, PropertySetter<Itf, BSTR>)
    {
        CompareText(member.Current(), get);
    }
    void Twin(const wchar_t*, CurrentString&) noexcept {}

    template <class Entry>
    void Custom(Entry& entry)
    {
        if (!Active())
            return;
        typename Entry::Value mine{}, theirs{};
        hr_ = entry.Get(mine);
        if (Active())
            hr_ = entry.GetFrom(other_, theirs);
        if (Active() && !entry.Equal(mine, theirs))
            Differ();
    }

    template <class M, class Itf>
    void Variant(const wchar_t*, M& member, PropertyGetter<Itf, VARIANT> get, PropertySetter<Itf, VARIANT>)
    {
        if (!Active())
            return;
        CComVariant scratch, theirs;
        const VARIANT* mine = nullptr;
        hr_ = ViewVariant(member, scratch, mine);
        if (Get(get, static_cast<VARIANT*>(&theirs)) && !CompareVariants(*mine, theirs))
            Differ();
    }

    // Both children come through the getter, so a child made on first read exists on both sides.
    template <class C, class Itf>
    void Child(const wchar_t*, CComPtr<C>&, PropertyGetter<Itf, C*> get, PropertySetter<Itf, C*>)
    {
        if (!Active())
            return;
        CComPtr<C> mine, theirs;
        HRESULT hr = (static_cast<Itf*>(self_)->*get)(&mine);
        if (FAILED(hr)) {
            hr_ = hr;
            return;
        }
        if (Get(get, &theirs) && !ItemsEqual<C>(mine, theirs))
            Differ();
    }

    // Nothing to compare: the twins are compared by their values.
    void Arena(StringArenaRef&) noexcept {}

    // Compared as a Child.
    template <class C, class Itf>
    void Shared(const wchar_t* tag, CComPtr<C>& member, PropertyGetter<Itf, C*> get, PropertySetter<Itf, C*> put)
    {
        Child(tag, member, get, put);
    }

    // As a Child: the getters make it on both sides.
    template <class M, class C, class Itf>
    void Pending(const wchar_t* tag, M& member, PropertyGetter<Itf, C*> get, PropertySetter<Itf, C*> put)
    {
        Child(tag, member.Held(), get, put);
    }

    // The collection, made through the getters on both sides.
    template <class L, class Place, class C, class Itf>
    void Listed(const wchar_t* tag, L& member, const Place&, PropertyGetter<Itf, C*> get)
    {
        HandOver(tag, member.Held(), get);
    }

    // Compared as a Child (HandOver.h).
    template <class C, class Itf>
    void HandOver(const wchar_t* tag, CComPtr<C>& member, PropertyGetter<Itf, C*> get)
    {
        Child(tag, member, get, PropertySetter<Itf, C*>{});
    }

private:
    // A NaN equals a NaN, so a copy of a number equals its source.
    template <class V>
    static bool SameValue(const V& mine, const V& theirs)
    {
        if constexpr (std::is_floating_point_v<V>)
            return SameDouble(mine, theirs);
        else
            return mine == theirs;
    }

    template <class Itf, class V>
    bool Get(PropertyGetter<Itf, V> get, V* value)
    {
        if (!Active())
            return false;
        hr_ = (static_cast<Itf*>(other_)->*get)(value);
        return SUCCEEDED(hr_);
    }

    template <class Itf>
    void CompareText(const wchar_t* mine, PropertyGetter<Itf, BSTR> get)
    {
        CComBSTR theirs;
        if (Get(get, &theirs.m_str) && !CompareStrings(mine, theirs.m_str))
            Differ();
    }

    Own* self_;
    Own* other_;
    VARIANT_BOOL* result_;
    HRESULT hr_ = S_OK;
};
