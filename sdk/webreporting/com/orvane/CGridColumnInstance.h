// A column of a cross-tab grid: the area's rectangle and colour, the column number and
// whether it is a grand-total column.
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

// Extends the grid area layer with a number and a grand-total flag. The values arrive either in
// one step through Import or one by one through the setters, and both ways end in the same fields.
// WalkProperties then offers the area's properties and these two to a walker.
class CGridColumnInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGridColumnInstance, &CLSID_GridColumnInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXGridColumnInstance>,
      public ISXmlSerializableImpl<CGridColumnInstance, &g_GridColumnInstanceXmlTypeName>,
      public Cloneable<CGridColumnInstance, IVMXGridAreaInstanceImpl<IVMXGridColumnInstance, &IID_IVMXGridColumnInstance>,
                       IVMXGridAreaInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGridColumnInstance)
        COM_INTERFACE_ENTRY(IVMXGridColumnInstance)
        COM_INTERFACE_ENTRY(IVMXGridAreaInstance)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGridColumnInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGridAreaInstance)

    // What the import writes into a new object, as the setters would.
    struct ImportRecord {
        // Filled by the import and handed on whole to the area layer.
        GridAreaRecord area;
        long columnNumber = 0;
        bool isGrandTotalColumn = false;
    };
    // The arena is left unnamed and no reference to it is kept, so nothing stored here may rely on
    // a string inside it.
    void Import(const ImportRecord& record, const StringArenaRef&) noexcept
    {
        ImportArea(record.area);
        m_columnNumber = record.columnNumber;
        // Makes the flag exactly 1 or 0, the form in which the field holds it.
        m_isGrandTotalColumn = record.isGrandTotalColumn ? 1 : 0;
    }

    // IVMXGridColumnInstance
    STDMETHOD(get_ColumnNumber)(long* pVal) override { return property_access::GetValue(m_columnNumber, pVal); }
    STDMETHOD(put_ColumnNumber)(long newVal) override { return property_access::PutValue(m_columnNumber, newVal); }
    // The interface speaks VARIANT_BOOL, where true is -1, while the field is a BYTE; GetFlag and
    // PutFlag stand between the two forms.
    STDMETHOD(get_IsGrandTotalColumn)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isGrandTotalColumn, pVal); }
    STDMETHOD(put_IsGrandTotalColumn)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isGrandTotalColumn, newVal); }

    DECLARE_PROPERTY_WALK(IVMXGridColumnInstance)

    // The area's part, then the class's own members.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXGridColumnInstance;
        // This class's WalkProperties hides the one of the area layer, so the area's properties
        // are visited through this explicit call.
        IVMXGridAreaInstanceImpl::WalkProperties(w);
        w.Value(L"ColumnNumber", m_columnNumber, &I::get_ColumnNumber, &I::put_ColumnNumber);
        // A property added to the class needs a line of its own here, or walkers will pass it by.
        w.Flag(L"IsGrandTotalColumn", m_isGrandTotalColumn, &I::get_IsGrandTotalColumn, &I::put_IsGrandTotalColumn);
    }

private:
    long m_columnNumber = 0;
    // A new column is not a grand-total column until Import or the setter says so.
    BYTE m_isGrandTotalColumn = 0;
};
