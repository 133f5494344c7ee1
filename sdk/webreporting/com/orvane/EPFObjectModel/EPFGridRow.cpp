/*
 * Reads a cross-tab row as the shared area part followed by its number and grand-total flag, and
 * builds its object by passing those two values to the area's Build.
 */
#include "EPFGridRow.h"

#include "CGridRowInstance.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridRow";
}

bool CEPFGridRow::ReadFromStream(ITSLVReader* reader)
{
    return CEPFGridArea::ReadFromStream(reader) && ReadNumberAndGrandTotal(reader, kFile, rowNumber, grandTotal);
}

HRESULT CEPFGridRow::CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const
{
    CGridRowInstance::ImportRecord record;
    record.rowNumber = rowNumber;
    record.isGrandTotalRow = grandTotal;
    return Build<CGridRowInstance>(grid, record, kFile, 56, out);
}
