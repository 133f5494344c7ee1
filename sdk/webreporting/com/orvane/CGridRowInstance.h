// A row of a cross-tab grid: the area's rectangle and colour, the row number and whether
// it is a grand-total row.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXGridAreaInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Extends the grid area layer with a row number and a grand-total flag, in the same shape as the
// column class. Import sets everything in one step and the setters change single values in the
// same fields. WalkProperties shows a walker the area's part first and the two row values after
// it.
class CGridRowInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGridRowInstance, &CLSID_GridRowInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXGridRowInstance>,
      public ISXmlSerializableImpl<CGridRowInstance, &g_GridRowInstanceXmlTypeName>,
      public Cloneable<CGridRowInstance, IVMXGridAreaInstanceImpl<IVMXGridRowInstance, &IID_IVMXGridRowInstance>,
                       IVMXGridAreaInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGridRowInstance)
        COM_INTERFACE_ENTRY(IVMXGridRowInstance)
        COM_INTERFACE_ENTRY(IVMXGridAreaInstance)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGridRowInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGridAreaInstance)

    // What the import writes into a new object, as the setters would.
    struct ImportRecord {
        // Holds what all grid areas have in common; ImportArea takes it over.
        GridAreaRecord area;
        long rowNumber = 0;
        bool isGrandTotalRow = false;
    };
    // Writes every field of this class, so a second import leaves no row value from the first. The
    // arena is not kept, and nothing stored here may depend on it.
    void Import(const ImportRecord& record, const StringArenaRef&) noexcept
    {
        ImportArea(record.area);
        m_rowNumber = record.rowNumber;
        // Stores true as 1 and false as 0.
        m_isGrandTotalRow = record.isGrandTotalRow ? 1 : 0;
    }

    // IVMXGridRowInstance
    STDMETHOD(get_RowNumber)(long* pVal) override { return property_access::GetValue(m_rowNumber, pVal); }
    STDMETHOD(put_RowNumber)(long newVal) override { return property_access::PutValue(m_rowNumber, newVal); }
    STDMETHOD(get_IsGrandTotalRow)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isGrandTotalRow, pVal); }
    // PutFlag bridges the VARIANT_BOOL of the interface, where true is -1, and the BYTE field.
    STDMETHOD(put_IsGrandTotalRow)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isGrandTotalRow, newVal); }

    DECLARE_PROPERTY_WALK(IVMXGridRowInstance)

    // The area's part, then the class's own members.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXGridRowInstance;
        // Calls the area layer by name, since this method hides the one inherited from it and
        // would otherwise leave the area's properties out.
        IVMXGridAreaInstanceImpl::WalkProperties(w);
        w.Value(L"RowNumber", m_rowNumber, &I::get_RowNumber, &I::put_RowNumber);
        // Goes through Flag rather than Value because the field and the accessors have different
        // types.
        w.Flag(L"IsGrandTotalRow", m_isGrandTotalRow, &I::get_IsGrandTotalRow, &I::put_IsGrandTotalRow);
    }

private:
    // Zero until set, so a row numbered 0 looks the same as one that never received a number.
    long m_rowNumber = 0;
    BYTE m_isGrandTotalRow = 0;
};
