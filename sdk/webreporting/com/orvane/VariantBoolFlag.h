// A property-table entry for a flag kept as the 16-bit VARIANT_BOOL exactly as it was put (1 stays
// 1), where the walkers' Flag entry takes a one-byte flag. The entry behaves as Flag does: copied as
// VARIANT_TRUE or VARIANT_FALSE, compared as truth values, saved as "true" or "false"; a load
// stores VARIANT_TRUE or VARIANT_FALSE.
//
//     WalkVariantBoolFlag(w, L"IsVisible", m_isVisible, &I::get_IsVisible, &I::put_IsVisible);
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <msxml2.h>

#include "PropertyMethods.h"
#include "XmlValueElements.h"

template <class Itf>
struct VariantBoolFlagEntry {
    using Value = VARIANT_BOOL;

    const wchar_t* tag;
    VARIANT_BOOL& member;
    PropertyGetter<Itf, VARIANT_BOOL> get;
    PropertySetter<Itf, VARIANT_BOOL> put;

    HRESULT Get(Value& out) const noexcept
    {
        out = member != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    template <class Own>
    HRESULT GetFrom(Own* other, Value& out) const
    {
        return (static_cast<Itf*>(other)->*get)(&out);
    }
    template <class Own>
    HRESULT PutTo(Own* target, const Value& value) const
    {
        return (static_cast<Itf*>(target)->*put)(value);
    }
    static bool Equal(const Value& mine, const Value& theirs) noexcept { return (mine != 0) == (theirs != 0); }
    void Save(IXMLDOMElement* element, IUnknown*) const
    {
        if (tag)
            _xml_util::WriteBoolElement(element, tag, member != 0);
    }
    void Load(IXMLDOMElement* element, IUnknown*)
    {
        if (!tag)
            return;
        bool value = false;
        _xml_util::ReadBoolElement(element, tag, &value);
        member = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
};

template <class Walker, class Itf>
void WalkVariantBoolFlag(Walker& w, const wchar_t* tag, VARIANT_BOOL& member,
                         PropertyGetter<Itf, VARIANT_BOOL> get, PropertySetter<Itf, VARIANT_BOOL> put)
{
    VariantBoolFlagEntry<Itf> entry{tag, member, get, put};
    w.Custom(entry);
}
