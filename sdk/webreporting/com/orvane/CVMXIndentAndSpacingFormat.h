// The indents and the line spacing of a block of text: the indent of the first line, the left and
// right indents, and the line spacing read according to its kind. Pure data: the indents are kept
// in the units of the page stream and nothing is validated.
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
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

class CVMXIndentAndSpacingFormat
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CVMXIndentAndSpacingFormat, &CLSID_RuntimeIndentAndSpacingFormat>,
      public Cloneable<CVMXIndentAndSpacingFormat,
                       IDispatchImpl<IVMXIndentAndSpacingFormat, &IID_IVMXIndentAndSpacingFormat,
                                     &LIBID_VelmoraDadidedLib, 13, 0>,
                       IVMXIndentAndSpacingFormat>,
      public ISupportErrorInfoImpl<&IID_IVMXIndentAndSpacingFormat>,
      public ISXmlSerializableImpl<CVMXIndentAndSpacingFormat, &g_RuntimeIndentAndSpacingFormatXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CVMXIndentAndSpacingFormat)
        COM_INTERFACE_ENTRY(IVMXIndentAndSpacingFormat)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXIndentAndSpacingFormat)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(ISPersistXml)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXIndentAndSpacingFormat)

    // For the page-stream import, which fills a new format in one step instead of through the
    // dispatch setters; the values are stored as given.
    void SetValues(long firstLineIndent, long leftIndent, long rightIndent, RdmLineSpacingType lineSpacingType,
                   double lineSpacing) noexcept
    {
        m_firstLineIndent = firstLineIndent;
        m_leftIndent = leftIndent;
        m_rightIndent = rightIndent;
        m_lineSpacingType = lineSpacingType;
        m_lineSpacing = lineSpacing;
    }

    // IVMXIndentAndSpacingFormat
    STDMETHOD(get_FirstLineIndent)(long* pVal) override { return property_access::GetValue(m_firstLineIndent, pVal); }
    STDMETHOD(put_FirstLineIndent)(long newVal) override { return property_access::PutValue(m_firstLineIndent, newVal); }
    STDMETHOD(get_LeftIndent)(long* pVal) override { return property_access::GetValue(m_leftIndent, pVal); }
    STDMETHOD(put_LeftIndent)(long newVal) override { return property_access::PutValue(m_leftIndent, newVal); }
    STDMETHOD(get_RightIndent)(long* pVal) override { return property_access::GetValue(m_rightIndent, pVal); }
    STDMETHOD(put_RightIndent)(long newVal) override { return property_access::PutValue(m_rightIndent, newVal); }
    STDMETHOD(get_LineSpacingType)(RdmLineSpacingType* pVal) override
    {
        return property_access::GetValue(m_lineSpacingType, pVal);
    }
    STDMETHOD(put_LineSpacingType)(RdmLineSpacingType newVal) override
    {
        return property_access::PutValue(m_lineSpacingType, newVal);
    }
    STDMETHOD(get_LineSpacing)(double* pVal) override { return property_access::GetValue(m_lineSpacing, pVal); }
    STDMETHOD(put_LineSpacing)(double newVal) override { return property_access::PutValue(m_lineSpacing, newVal); }

    DECLARE_PROPERTY_WALK(IVMXIndentAndSpacingFormat)

    // The properties in the order that copy, compare and XML take them. LineSpacing compares as a
    // double with ==, so a NaN equals nothing.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using F = IVMXIndentAndSpacingFormat;
        w.Value(L"FirstLineIndent", m_firstLineIndent, &F::get_FirstLineIndent, &F::put_FirstLineIndent);
        w.Value(L"LeftIndent", m_leftIndent, &F::get_LeftIndent, &F::put_LeftIndent);
        w.Value(L"RightIndent", m_rightIndent, &F::get_RightIndent, &F::put_RightIndent);
        w.Enum(L"LineSpacingType", m_lineSpacingType, CLineSpacingTypeEnumTagMap::Instance(), &F::get_LineSpacingType,
               &F::put_LineSpacingType);
        w.Value(L"LineSpacing", m_lineSpacing, &F::get_LineSpacing, &F::put_LineSpacing);
    }

private:
    long m_firstLineIndent = 0;
    long m_leftIndent = 0;
    long m_rightIndent = 0;
    RdmLineSpacingType m_lineSpacingType = rdmLineSpacingTypeMultiple;
    double m_lineSpacing = 1.0;
};
