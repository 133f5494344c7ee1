// What every in-grid report object adds after its layers: the column and row numbers of the grid
// cell that holds it, stored as given, copied, compared and saved after the layers' properties,
// column first.
//
//     public Cloneable<CTextObjectInstanceInGrid,
//                      InGridCell<IVMXTextObjectInstanceImpl<CTextObjectInstanceInGrid, ...,
//                                                            IVMXTextObjectInstanceInGrid, ...>,
//                                 IVMXTextObjectInstanceInGrid>,
//                      IVMXReportObjectInstance>
#pragma once

#include <windows.h>

#include "PropertyAccessors.h"
#include "StringArenaRef.h"

// Layer: the class's outermost layer template; I: the class's in-grid interface.
template <class Layer, class I>
class InGridCell : public Layer {
public:
    // The layer's import, and the cell's row and column.
    struct ImportRecord : Layer::ImportRecord {
        long rowNumber = 0;
        long columnNumber = 0;
    };
    auto Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        m_rowNumber = record.rowNumber;
        m_columnNumber = record.columnNumber;
        return Layer::Import(record, arena);
    }

    STDMETHOD(get_RowNumber)(long* pVal) override { return property_access::GetValue(m_rowNumber, pVal); }
    STDMETHOD(put_RowNumber)(long newVal) override { return property_access::PutValue(m_rowNumber, newVal); }
    STDMETHOD(get_ColumnNumber)(long* pVal) override { return property_access::GetValue(m_columnNumber, pVal); }
    STDMETHOD(put_ColumnNumber)(long newVal) override { return property_access::PutValue(m_columnNumber, newVal); }

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        Layer::WalkProperties(w);
        w.Value(L"ColumnNumber", m_columnNumber, &I::get_ColumnNumber, &I::put_ColumnNumber);
        w.Value(L"RowNumber", m_rowNumber, &I::get_RowNumber, &I::put_RowNumber);
    }

private:
    long m_columnNumber = 0;
    long m_rowNumber = 0;
};
