// Saves the properties of a property table as child elements of the object's element, in table
// order, through the XML element helpers. Entries without a tag are not persisted. Failures are
// raised as _com_error by the helpers.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include <type_traits>

#include "CurrentString.h"
#include "EnumXmlTag.h"
#include "PropertyMethods.h"
#include "XmlObjectElements.h"
#include "XmlValueElements.h"
#include "XmlVariantElements.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "VariantEntry.h"

class StringArenaRef;

// A held child saved as the nested object of element's child tag; one without ISPersistXml (or
// none) is written as a null object. For the Save of a custom entry that holds a child.
template <class C>
void SaveChildElement(IXMLDOMElement* element, const wchar_t* tag, C* child, IUnknown* context)
{
    CComPtr<ISPersistXml> persist;
    persist.QueryFrom(child);
    _xml_util::WriteObjectElement(element, tag, persist, context);
}

// A twin string's current value as element's child tag; the twin is only read. For the Save of a
// custom entry that holds a twin string, as Twin does.
inline void SaveCurrentString(IXMLDOMElement* element, const wchar_t* tag, const CurrentString& member,
                              IUnknown* context)
{
    CComBSTR copy;
    BSTR text = nullptr;
    if (!member.CurrentBstr(copy, text))
        throw _com_error(E_OUTOFMEMORY);
    _xml_util::WriteStringElement(element, tag, &text, context);
}

class XmlSaveWalker {
public:
    XmlSaveWalker(IXMLDOMElement* element, IUnknown* context) noexcept : element_(element), context_(context) {}

    template <class M, class... Accessors>
    void Value(const wchar_t* tag, M& member, Accessors...)
    {
        if (!tag)
            return;
        if constexpr (std::is_same_v<M, double>)
            _xml_util::WriteDoubleElement(element_, tag, member);
        else if constexpr (std::is_same_v<M, short>)
            _xml_util::WriteShortElement(element_, tag, member);
        else if constexpr (std::is_same_v<M, int>)
            _xml_util::WriteIntElement(element_, tag, member);
        else
            _xml_util::WriteLongElement(element_, tag, static_cast<long>(member));
    }

    // A value without a tag word is written as its decimal number, which the load reads back.
    template <class M, class... Accessors>
    void Enum(const wchar_t* tag, M& member, const _xml_util::CEnumXmlTag& map, Accessors...)
    {
        if (!tag)
            return;
        BSTR word = nullptr;
        _xml_util::ValueToTag(map, static_cast<long>(member), &word);
        _xml_util::WriteBstrElement(element_, tag, _bstr_t(word, false), context_);
    }

    template <class... Accessors>
    void Flag(const wchar_t* tag, BYTE& member, Accessors...)
    {
        if (tag)
            _xml_util::WriteBoolElement(element_, tag, member != 0);
    }

    template <class... Accessors>
    void String(const wchar_t* tag, CComBSTR& member, Accessors...)
    {
        if (tag)
            _xml_util::WriteStringElement(element_, tag, &member.m_str, context_);
    }

    // The current value; the object is left as it is.
    template <class... Accessors>
    void Twin(const wchar_t* tag, CurrentString& member, Accessors...)
    {
        if (tag)
            SaveCurrentString(element_, tag, member, context_);
    }

    template <class Entry>
    void Custom(Entry& entry)
    {
        entry.Save(element_, context_);
    }

    template <class M, class... Accessors>
    void Variant(const wchar_t* tag, M& member, Accessors...)
    {
        if (!tag)
            return;
        CComVariant scratch;
        const VARIANT* view = nullptr;
        const HRESULT hr = ViewVariant(member, scratch, view);
        if (FAILED(hr))
            throw _com_error(hr);
        _xml_util::WriteVariantElement(element_, tag, view, context_);
    }

    // The child as held; one without ISPersistXml is written as a null object.
    template <class C, class... Accessors>
    void Child(const wchar_t* tag, CComPtr<C>& member, Accessors...)
    {
        if (tag)
            SaveChildElement(element_, tag, member.p, context_);
    }

    // Not saved: the twins are saved by their values.
    void Arena(StringArenaRef&) noexcept {}

    // Saved as a Child: each holder writes the child of its own.
    template <class C, class... Accessors>
    void Shared(const wchar_t* tag, CComPtr<C>& member, Accessors...)
    {
        Child(tag, member);
    }

    // As a Child, made by the table's save step before.
    template <class M, class... Accessors>
    void Pending(const wchar_t* tag, M& member, Accessors...)
    {
        Child(tag, member.Held());
    }

    // The collection, made first.
    template <class L, class Place, class... Accessors>
    void Listed(const wchar_t* tag, L& member, const Place& place, Accessors...)
    {
        member.Ensure(place);
        Child(tag, member.Held());
    }

    // Saved and loaded as a Child (HandOver.h).
    template <class C, class... Accessors>
    void HandOver(const wchar_t* tag, CComPtr<C>& member, Accessors...)
    {
        Child(tag, member);
    }

private:
    IXMLDOMElement* element_;
    IUnknown* context_;
};
