/*
 * Reads a grid column as the shared area part followed by its number and grand-total bit, and
 * builds its object.
 */
#include "EPFGridColumn.h"

#include "CGridColumnInstance.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridColumn";
}

bool CEPFGridColumn::ReadFromStream(ITSLVReader* reader)
{
    return CEPFGridArea::ReadFromStream(reader) && ReadNumberAndGrandTotal(reader, kFile, columnNumber, grandTotal);
}

HRESULT CEPFGridColumn::CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const
{
    // Only the column's own values are set here; Build fills record.area from the grid.
    CGridColumnInstance::ImportRecord record;
    record.columnNumber = columnNumber;
    record.isGrandTotalColumn = grandTotal;
    return Build<CGridColumnInstance>(grid, record, kFile, 56, out);
}
