// Loads the properties of a property table from the child elements of the object's element, in
// table order, through the XML element helpers. An absent element gives the helper's value for a
// missing element (0, false, an empty string, VT_EMPTY, a null child); an absent or unknown enum
// word keeps the current value unless the map has a fallback. Failures are raised as _com_error;
// what was loaded before stays loaded.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include <type_traits>

#include "CurrentString.h"
#include "EnumXmlTag.h"
#include "FlatRelease.h"
#include "PropertyMethods.h"
#include "XmlObjectElements.h"
#include "XmlValueElements.h"
#include "XmlVariantElements.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "VariantEntry.h"

class StringArenaRef;

// The held child dropped, then replaced with the nested object of element's child tag; one that
// does not answer C fails the load. For the Load of a custom entry that holds a child.
template <class C>
void LoadChildElement(IXMLDOMElement* element, const wchar_t* tag, CComPtr<C>& member, IUnknown* context)
{
    member.Release();
    CComPtr<ISPersistXml> persist;
    _xml_util::ReadObjectElement(element, tag, &persist, nullptr, context);
    _xml_util::QueryLoadedObject(persist, member);
}

class XmlLoadWalker {
public:
    XmlLoadWalker(IXMLDOMElement* element, IUnknown* context) noexcept : element_(element), context_(context) {}

    template <class M, class... Accessors>
    void Value(const wchar_t* tag, M& member, Accessors...)
    {
        if (!tag)
            return;
        if constexpr (std::is_same_v<M, double> || std::is_same_v<M, short> || std::is_same_v<M, int>) {
            M value{};
            Read(tag, &value);
            member = value;
        } else {
            long value = 0;
            _xml_util::ReadLongElement(element_, tag, &value);
            member = static_cast<M>(value);
        }
    }

    template <class M, class... Accessors>
    void Enum(const wchar_t* tag, M& member, const _xml_util::CEnumXmlTag& map, Accessors...)
    {
        if (!tag)
            return;
        _bstr_t word;
        _xml_util::ReadBstrElement(element_, tag, word);
        member = static_cast<M>(_xml_util::TagToValue(map, static_cast<const wchar_t*>(word), static_cast<long>(member)));
    }

    template <class... Accessors>
    void Flag(const wchar_t* tag, BYTE& member, Accessors...)
    {
        if (!tag)
            return;
        bool value = false;
        _xml_util::ReadBoolElement(element_, tag, &value);
        member = value ? 1 : 0;
    }

    template <class... Accessors>
    void String(const wchar_t* tag, CComBSTR& member, Accessors...)
    {
        if (tag)
            _xml_util::ReadStringElement(element_, tag, &member.m_str);
    }

    // The owned twin, loaded when persisted, becomes current; a twin that is not persisted keeps
    // its value as an owned copy. Either way no text of a caller's stays in use.
    template <class... Accessors>
    void Twin(const wchar_t* tag, CurrentString& member, Accessors...)
    {
        if (!tag) {
            if (!member.OwnCurrent())
                throw _com_error(E_OUTOFMEMORY);
            return;
        }
        _xml_util::ReadStringElement(element_, tag, member.OwnedSlot());
        member.MakeOwnedCurrent();
    }

    template <class Entry>
    void Custom(Entry& entry)
    {
        entry.Load(element_, context_);
    }

    template <class M, class... Accessors>
    void Variant(const wchar_t* tag, M& member, Accessors...)
    {
        if (!tag)
            return;
        CComVariant value;
        _xml_util::ReadVariantElement(element_, tag, &value, nullptr, context_);
        CComVariant& loaded = LoadedVariant(member);
        ReleaseFlat(loaded);
        VARIANT& held = loaded;
        held = value;   // the value moves over; the local gives it up
        VariantInit(&value);
    }

    // The held child is dropped, then replaced with the loaded object as C; an object without C
    // fails the load.
    template <class C, class... Accessors>
    void Child(const wchar_t* tag, CComPtr<C>& member, Accessors...)
    {
        if (tag)
            LoadChildElement(element_, tag, member, context_);
    }

    // Not loaded: a loaded twin is the object's own copy.
    void Arena(StringArenaRef&) noexcept {}

    // Loaded as a Child: each holder gets the child of its own element.
    template <class C, class... Accessors>
    void Shared(const wchar_t* tag, CComPtr<C>& member, Accessors...)
    {
        Child(tag, member);
    }

    // As a Child, made by the table's load step before (the load replaces it).
    template <class M, class... Accessors>
    void Pending(const wchar_t* tag, M& member, Accessors...)
    {
        Child(tag, member.Held());
    }

    // Into the collection.
    template <class L, class Place, class... Accessors>
    void Listed(const wchar_t* tag, L& member, const Place&, Accessors...)
    {
        Child(tag, member.Held());
    }

    // Saved and loaded as a Child (HandOver.h).
    template <class C, class... Accessors>
    void HandOver(const wchar_t* tag, CComPtr<C>& member, Accessors...)
    {
        Child(tag, member);
    }

private:
    void Read(const wchar_t* tag, double* value) { _xml_util::ReadDoubleElement(element_, tag, value); }
    void Read(const wchar_t* tag, short* value) { _xml_util::ReadShortElement(element_, tag, value); }
    void Read(const wchar_t* tag, int* value) { _xml_util::ReadIntElement(element_, tag, value); }

    IXMLDOMElement* element_;
    IUnknown* context_;
};
