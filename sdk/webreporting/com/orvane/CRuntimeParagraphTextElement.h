// A text run of a text line: a piece of text in one font colour, with its character spacing,
// reading direction, an embedded hyperlink, and two per-character flag arrays (VT_ARRAY|VT_BOOL,
// one entry per character): which characters must stay joined to the next one, and which are
// white space.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "Cloneable.h"
#include "FlatRelease.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXRuntimeParagraphElementImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComVariant.h"
#include "atl/ISupportErrorInfoImpl.h"

class CRuntimeParagraphTextElement
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeParagraphTextElement, &CLSID_RuntimeParagraphTextElement>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeParagraphTextElement>,
      public Cloneable<CRuntimeParagraphTextElement,
                       IVMXRuntimeParagraphElementImpl<CRuntimeParagraphTextElement, vxRuntimeParagraphElementKindText,
                                                       IVMXRuntimeParagraphTextElement,
                                                       &IID_IVMXRuntimeParagraphTextElement>,
                       IVMXRuntimeParagraphElement>,
      public ISXmlSerializableImpl<CRuntimeParagraphTextElement, &g_RuntimeParagraphTextElementXmlTypeName> {
    using ElementLayer =
        IVMXRuntimeParagraphElementImpl<CRuntimeParagraphTextElement, vxRuntimeParagraphElementKindText,
                                        IVMXRuntimeParagraphTextElement, &IID_IVMXRuntimeParagraphTextElement>;

public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeParagraphTextElement)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraphTextElement)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraphElement)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeParagraphTextElement)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeParagraphElement)

    // For the conversion of run records into element objects: takes the record's font colour (a
    // reference), the text kind, copies of the text and hyperlink, the reading direction (only a
    // byte of exactly 1 reads right to left), the spacing, and the two byte arrays as
    // VT_ARRAY|VT_BOOL. A byte array that cannot be converted (a null pointer among them) raises
    // _com_error; what was taken before stays.
    // The arena is not kept: nothing of the record is held by pointer.
    HRESULT Import(const _VXParagraphElement& record, const StringArenaRef& arena);

    // IVMXRuntimeParagraphTextElement
    STDMETHOD(get_Text)(BSTR* pVal) override { return CopyTextOut(m_text, pVal); }
    STDMETHOD(put_Text)(BSTR newVal) override { return PutText(m_text, newVal); }
    STDMETHOD(get_CharacterSpacing)(long* pVal) override { return property_access::GetValue(m_characterSpacing, pVal); }
    STDMETHOD(put_CharacterSpacing)(long newVal) override { return property_access::PutValue(m_characterSpacing, newVal); }
    STDMETHOD(get_RightToLeftReading)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_rightToLeftReading, pVal);
    }
    STDMETHOD(put_RightToLeftReading)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_rightToLeftReading, newVal);
    }
    STDMETHOD(get_NeedsToJoinTheNext)(VARIANT* pVal) override { return CopyVariantOut(m_needsToJoinTheNext, pVal); }
    STDMETHOD(put_NeedsToJoinTheNext)(VARIANT newVal) override { return PutVariant(m_needsToJoinTheNext, newVal); }
    STDMETHOD(get_IsWhiteSpace)(VARIANT* pVal) override { return CopyVariantOut(m_isWhiteSpace, pVal); }
    STDMETHOD(put_IsWhiteSpace)(VARIANT newVal) override { return PutVariant(m_isWhiteSpace, newVal); }
    STDMETHOD(get_EmbeddedHyperlink)(BSTR* pVal) override { return CopyTextOut(m_embeddedHyperlink, pVal); }
    STDMETHOD(put_EmbeddedHyperlink)(BSTR newVal) override { return PutText(m_embeddedHyperlink, newVal); }

    // Copies and compares only with another text element: the element part first; the own
    // properties only when that part neither failed nor differed. XML: the version attribute "2",
    // the element part, then the own properties in walk order. The flag arrays have no XML form,
    // so saving an element that holds arrays there fails at "NeedsToJoinTheNext".
    DECLARE_PROPERTY_WALK(IVMXRuntimeParagraphTextElement)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using C = IVMXRuntimeParagraphTextElement;
        ElementLayer::WalkProperties(w);
        w.Value(L"CharacterSpacing", m_characterSpacing, &C::get_CharacterSpacing, &C::put_CharacterSpacing);
        w.String(L"Text", m_text, &C::get_Text, &C::put_Text);
        w.Flag(L"RightToLeftReading", m_rightToLeftReading, &C::get_RightToLeftReading, &C::put_RightToLeftReading);
        w.Variant(L"NeedsToJoinTheNext", m_needsToJoinTheNext, &C::get_NeedsToJoinTheNext, &C::put_NeedsToJoinTheNext);
        w.Variant(L"IsWhiteSpace", m_isWhiteSpace, &C::get_IsWhiteSpace, &C::put_IsWhiteSpace);
        w.String(L"EmbeddedHyperlink", m_embeddedHyperlink, &C::get_EmbeddedHyperlink, &C::put_EmbeddedHyperlink);
    }

private:
    // A copy of the whole held string, embedded null characters included; null for null.
    static HRESULT CopyTextOut(const CComBSTR& member, BSTR* out) noexcept;
    // The same pointer again changes nothing; else a copy up to the first null character, null for
    // null. E_OUTOFMEMORY, with the text null, when the copy cannot be made.
    static HRESULT PutText(CComBSTR& member, BSTR value) noexcept;
    // The out VARIANT is initialised and receives a copy (arrays duplicated); the copy's result.
    static HRESULT CopyVariantOut(const CComVariant& member, VARIANT* out) noexcept;
    // The held VARIANT is cleared and receives a copy of any value; a value passed by reference
    // (as script clients pass their variables) is copied through the reference, so nothing points
    // into the caller's storage. The copy's result.
    static HRESULT PutVariant(CComVariant& member, const VARIANT& value) noexcept;

    CComBSTR m_text;
    long m_characterSpacing = 0;
    BYTE m_rightToLeftReading = 0;
    CHeldVariant m_needsToJoinTheNext;
    CHeldVariant m_isWhiteSpace;
    CComBSTR m_embeddedHyperlink;
};
