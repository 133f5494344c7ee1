/*
 * Reads a label's area and span and builds its object. Both row numbers being 0, or both column
 * numbers, is what the grid's label origin looks for.
 */
#include "EPFGridLabel.h"

#include "CGridLabelInstance.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridLabel";
}

bool CEPFGridLabel::ReadFromStream(ITSLVReader* reader)
{
    if (!CEPFGridArea::ReadFromStream(reader))
        return false;
    RecordReads read(reader, kFile);
    // The stream gives the start cell and then the end cell, row before column, unlike the order
    // of the fields.
    if (!read.Index(startRow, 72) || !read.Index(startColumn, 75) || !read.Index(endRow, 78) ||
        !read.Index(endColumn, 81))
        return false;
    BYTE bits = 0;
    if (read.BytesLeft(84) > 0 && !read.Byte(bits, 90))
        return false;
    // Bit 2 decides: 4 or 5 gives text, 3 does not, and neither does a missing byte, which leaves
    // bits 0.
    hasText = (bits & 4) != 0;
    return true;
}

HRESULT CEPFGridLabel::CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const
{
    CGridLabelInstance::ImportRecord record;
    record.startRowNumber = startRow;
    record.endRowNumber = endRow;
    record.startColumnNumber = startColumn;
    record.endColumnNumber = endColumn;
    record.hasText = hasText;
    return Build<CGridLabelInstance>(grid, record, kFile, 56, out);
}
