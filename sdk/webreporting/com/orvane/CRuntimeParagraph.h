// One paragraph of the text of a text object or string field: its horizontal alignment, its reading
// direction, its indent-and-spacing format (only ever set from outside), and its tab stops and
// text lines, whose collections are created empty on first read. Pure data: nothing is validated.
//
// The page-stream import sets the alignment and the format in C++ without the dispatch setters,
// which also gives the paragraph its tab stops (PresentChild.h: made empty when first needed), and
// fills the two collections through get_TabStops / get_TextLines and their Add:
//
//     paragraph->Import({alignment, format}, arena);  // format may be null; the paragraph adds a reference
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "CRuntimeTabStops.h"
#include "ClassKit.h"
#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PresentChild.h"
#include "PropertyWalk.h"
#include "SaveStep.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CRuntimeParagraph
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeParagraph, &CLSID_RuntimeParagraph>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeParagraph>,
      public Cloneable<CRuntimeParagraph,
                       ClassDispatch<IVMXRuntimeParagraph, &IID_IVMXRuntimeParagraph>,
                       IVMXRuntimeParagraph>,
      public ISXmlSerializableImpl<CRuntimeParagraph, &g_RuntimeParagraphXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeParagraph)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraph)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeParagraph)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeParagraph)

    // The import's way in: stores the alignment as given and holds the format (null: none).
    struct ImportRecord {
        RdmAlignment horizontalAlignment = static_cast<RdmAlignment>(0);
        IVMXIndentAndSpacingFormat* indentAndSpacingFormat = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // IVMXRuntimeParagraph
    STDMETHOD(get_IndentAndSpacingFormat)(IVMXIndentAndSpacingFormat** pVal) override
    {
        return property_access::GetHeld(m_indentAndSpacingFormat, pVal);
    }
    STDMETHOD(put_IndentAndSpacingFormat)(IVMXIndentAndSpacingFormat* newVal) override
    {
        return property_access::PutHeld(m_indentAndSpacingFormat, newVal);
    }
    STDMETHOD(get_HorizontalAlignment)(RdmAlignment* pVal) override
    {
        return property_access::GetValue(m_horizontalAlignment, pVal);
    }
    STDMETHOD(put_HorizontalAlignment)(RdmAlignment newVal) override
    {
        return property_access::PutValue(m_horizontalAlignment, newVal);
    }
    // Creates an empty collection when none is held, even for a null out pointer; a null out
    // pointer then answers E_POINTER with error information.
    STDMETHOD(get_TextLines)(IVMXTextLines** pVal) override;
    STDMETHOD(put_TextLines)(IVMXTextLines* newVal) override { return property_access::PutHeld(m_textLines, newVal); }
    // Creates an empty collection when none is held, even for a null out pointer; a null out
    // pointer then answers a plain E_POINTER.
    STDMETHOD(get_TabStops)(IVMXTabStops** pVal) override;
    STDMETHOD(put_TabStops)(IVMXTabStops* newVal) override { return m_tabStops.Put(newVal); }
    STDMETHOD(get_RightToLeftReading)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_rightToLeftReading, pVal);
    }
    STDMETHOD(put_RightToLeftReading)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_rightToLeftReading, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXRuntimeParagraph)

    // The properties in the order that copy, compare and XML take them. The children are copied
    // and saved as held (a collection never read travels as null) and compared through the
    // getters, which create the collections on both sides.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using P = IVMXRuntimeParagraph;
        w.Flag(L"RightToLeftReading", m_rightToLeftReading, &P::get_RightToLeftReading, &P::put_RightToLeftReading);
        w.Enum(L"HorizontalAlignment", m_horizontalAlignment, CAlignmentEnumTagMap::Instance(),
               &P::get_HorizontalAlignment, &P::put_HorizontalAlignment);
        WalkCopySaveAndLoadStep(w, [this] { m_tabStops.Ensure(kTabStopsPlace); });
        w.Child(L"TabStops", m_tabStops.Held(), &P::get_TabStops, &P::put_TabStops);
        w.Child(L"TextLines", m_textLines, &P::get_TextLines, &P::put_TextLines);
        w.Child(L"IndentAndSpacingFormat", m_indentAndSpacingFormat, &P::get_IndentAndSpacingFormat,
                &P::put_IndentAndSpacingFormat);
    }

private:
    // Destroyed in reverse order: the format is released first, then the text lines, then the
    // tab stops.
    RdmAlignment m_horizontalAlignment = static_cast<RdmAlignment>(0);
    // Where the tab stops' getter and their making report.
    static constexpr property_access::FirstReadPlace kTabStopsPlace{L"RuntimeParagraph", 158, 158};

    PresentChild<CRuntimeTabStops, IVMXTabStops> m_tabStops;
    CComPtr<IVMXTextLines> m_textLines;
    CComPtr<IVMXIndentAndSpacingFormat> m_indentAndSpacingFormat;
    BYTE m_rightToLeftReading = 0;  // answered as VARIANT_TRUE or VARIANT_FALSE
};
