// The formatting of a string field: the maximum number of lines, the character spacing, the text
// format, the reading order, word wrap, and the indent-and-spacing format, which is created with
// its defaults on first read. Pure data: nothing is validated.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

class CVMXStringFieldFormat
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CVMXStringFieldFormat, &CLSID_RuntimeStringFieldFormat>,
      public Cloneable<CVMXStringFieldFormat,
                       IDispatchImpl<IVMXStringFieldFormat, &IID_IVMXStringFieldFormat, &LIBID_VelmoraDadidedLib,
                                     13, 0>,
                       IVMXStringFieldFormat>,
      public ISupportErrorInfoImpl<&IID_IVMXStringFieldFormat>,
      public ISXmlSerializableImpl<CVMXStringFieldFormat, &g_RuntimeStringFieldFormatXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CVMXStringFieldFormat)
        COM_INTERFACE_ENTRY(IVMXStringFieldFormat)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXStringFieldFormat)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(ISPersistXml)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXStringFieldFormat)

    // IVMXStringFieldFormat
    // The getter creates a format with its defaults when none is held, even for a null out pointer.
    STDMETHOD(get_IndentAndSpacingFormat)(IVMXIndentAndSpacingFormat** pVal) override;
    // Holds the given format (null drops the held one).
    STDMETHOD(put_IndentAndSpacingFormat)(IVMXIndentAndSpacingFormat* newVal) override;
    STDMETHOD(get_CharacterSpacing)(long* pVal) override { return property_access::GetValue(m_characterSpacing, pVal); }
    STDMETHOD(put_CharacterSpacing)(long newVal) override
    {
        return property_access::PutValue(m_characterSpacing, newVal);
    }
    STDMETHOD(get_MaxNumberOfLines)(long* pVal) override { return property_access::GetValue(m_maxNumberOfLines, pVal); }
    STDMETHOD(put_MaxNumberOfLines)(long newVal) override
    {
        return property_access::PutValue(m_maxNumberOfLines, newVal);
    }
    STDMETHOD(get_TextFormat)(RdmTextFormat* pVal) override { return property_access::GetValue(m_textFormat, pVal); }
    STDMETHOD(put_TextFormat)(RdmTextFormat newVal) override { return property_access::PutValue(m_textFormat, newVal); }
    STDMETHOD(get_ReadingOrder)(RdmReadingOrder* pVal) override
    {
        return property_access::GetValue(m_readingOrder, pVal);
    }
    STDMETHOD(put_ReadingOrder)(RdmReadingOrder newVal) override
    {
        return property_access::PutValue(m_readingOrder, newVal);
    }
    STDMETHOD(get_EnableWordWrap)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_enableWordWrap, pVal);
    }
    STDMETHOD(put_EnableWordWrap)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_enableWordWrap, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXStringFieldFormat)

    // The properties in the order that copy, compare and XML take them. The format is copied and
    // saved as held (a format never read travels as null) and compared through both getters, which
    // create it on each side.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using S = IVMXStringFieldFormat;
        w.Value(L"MaxNumberOfLines", m_maxNumberOfLines, &S::get_MaxNumberOfLines, &S::put_MaxNumberOfLines);
        w.Value(L"CharacterSpacing", m_characterSpacing, &S::get_CharacterSpacing, &S::put_CharacterSpacing);
        w.Enum(L"TextFormat", m_textFormat, CTextFormatEnumTagMap::Instance(), &S::get_TextFormat,
               &S::put_TextFormat);
        w.Child(L"IndentAndSpacingFormat", m_indentAndSpacingFormat, &S::get_IndentAndSpacingFormat,
                &S::put_IndentAndSpacingFormat);
        w.Enum(L"ReadingOrder", m_readingOrder, CReadingOrderEnumTagMap::Instance(), &S::get_ReadingOrder,
               &S::put_ReadingOrder);
        w.Flag(L"EnableWordWrap", m_enableWordWrap, &S::get_EnableWordWrap, &S::put_EnableWordWrap);
    }

private:
    long m_maxNumberOfLines = 0;
    long m_characterSpacing = 0;
    CComPtr<IVMXIndentAndSpacingFormat> m_indentAndSpacingFormat;
    RdmTextFormat m_textFormat = rdmTextFormatStandardText;
    BYTE m_enableWordWrap = 1;   // answered as VARIANT_TRUE or VARIANT_FALSE
    RdmReadingOrder m_readingOrder = rdmReadingOrderLeftToRight;
};
