// The stretch of a text line that starts at a tab: its position and alignment, the run and
// character a decimal tab aligns on, the number of runs and their visual-to-logical order, and
// the runs themselves.
//
// The order array (RunCount 32-bit entries) and the runs (_VXParagraphElement records linked
// through pNext) are bare pointers that the tab unit never copies, reads or frees; the import sets
// them, with the arena they live in, through Import below, and compiled readers get them
// through IVMXTabUnitEx. The dispatch properties VisualToLogical and ParagraphElements are not
// implemented. Only the five numbers are copied, compared and saved: a clone keeps RunCount but
// has no array and no runs, so a reader tests the array pointer before reading entries.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CTabUnit
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CTabUnit, &CLSID_TabUnit>,
      public ISupportErrorInfoImpl<&IID_IVMXTabUnit>,
      public IVMXTabUnitEx,
      public Cloneable<CTabUnit, ClassDispatch<IVMXTabUnit, &IID_IVMXTabUnit>,
                       IVMXTabUnit>,
      public ISXmlSerializableImpl<CTabUnit, &g_TabUnitXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CTabUnit)
        COM_INTERFACE_ENTRY(IVMXTabUnit)
        COM_INTERFACE_ENTRY(IVMXTabUnitEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTabUnit)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTabUnit)

    // For the import: RunCount and the order array of that many entries (null for none), and the
    // first record of the runs (null for none), both in the arena, which the tab unit then keeps
    // alive. Replaces the array, the runs and the arena held before. The other four values are
    // set through the plain setters below, which check nothing.
    struct ImportRecord {
        long runCount = 0;
        long* visualToLogical = nullptr;
        _VXParagraphElement* firstElement = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // IVMXTabUnit
    STDMETHOD(get_Alignment)(RdmAlignment* pVal) override { return property_access::GetValue(m_alignment, pVal); }
    STDMETHOD(put_Alignment)(RdmAlignment newVal) override { return property_access::PutValue(m_alignment, newVal); }
    STDMETHOD(get_Position)(long* pVal) override { return property_access::GetValue(m_position, pVal); }
    STDMETHOD(put_Position)(long newVal) override { return property_access::PutValue(m_position, newVal); }
    STDMETHOD(get_AlignRunIndex)(long* pVal) override { return property_access::GetValue(m_alignRunIndex, pVal); }
    STDMETHOD(put_AlignRunIndex)(long newVal) override { return property_access::PutValue(m_alignRunIndex, newVal); }
    STDMETHOD(get_AlignCharIndex)(long* pVal) override { return property_access::GetValue(m_alignCharIndex, pVal); }
    STDMETHOD(put_AlignCharIndex)(long newVal) override { return property_access::PutValue(m_alignCharIndex, newVal); }
    STDMETHOD(get_RunCount)(long* pVal) override { return property_access::GetValue(m_runCount, pVal); }
    STDMETHOD(put_RunCount)(long newVal) override { return property_access::PutValue(m_runCount, newVal); }
    STDMETHOD(get_VisualToLogical)(VARIANT* pVal) override;
    STDMETHOD(put_VisualToLogical)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(get_ParagraphElements)(IVMXRuntimeParagraphElements** pVal) override;
    STDMETHOD(put_ParagraphElements)(IVMXRuntimeParagraphElements*) override { return E_NOTIMPL; }

    // IVMXTabUnitEx: the pointers as they are, never copied.
    // The size is RunCount; while an array is held it is at most the array's length as the import
    // set it (0 for a negative RunCount), so that a RunCount put later cannot send a reader past
    // the end of the array.
    STDMETHOD(getVisualToLogical)(ULONG* pcSize, long** pVal) override;
    STDMETHOD(getParagraphElements)(_VXParagraphElement** pVal) override;

    DECLARE_PROPERTY_WALK(IVMXTabUnit)

    // The properties in the order that copy, compare and XML take them; the array and the runs
    // are not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using U = IVMXTabUnit;
        w.Value(L"Position", m_position, &U::get_Position, &U::put_Position);
        w.Value(L"AlignRunIndex", m_alignRunIndex, &U::get_AlignRunIndex, &U::put_AlignRunIndex);
        w.Value(L"AlignCharIndex", m_alignCharIndex, &U::get_AlignCharIndex, &U::put_AlignCharIndex);
        w.Value(L"RunCount", m_runCount, &U::get_RunCount, &U::put_RunCount);
        w.Enum(L"Alignment", m_alignment, CAlignmentEnumTagMap::Instance(), &U::get_Alignment, &U::put_Alignment);
    }

private:
    RdmAlignment m_alignment = static_cast<RdmAlignment>(0);
    long m_position = 0;
    long m_alignRunIndex = 0;
    long m_alignCharIndex = 0;
    long m_runCount = 0;
    long* m_visualToLogical = nullptr;      // not owned
    ULONG m_visualToLogicalLength = 0;      // entries of m_visualToLogical as the import set them
    _VXParagraphElement* m_elements = nullptr;  // not owned
    StringArenaRef m_arena;                 // keeps the import's array and records alive
};
