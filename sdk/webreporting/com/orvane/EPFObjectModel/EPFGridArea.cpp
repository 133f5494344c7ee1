/*
 * Does the work that grid rows, columns and labels share: reading their place, size and colour,
 * and copying these into an object's record measured from the grid.
 */
#include "EPFGridArea.h"

#include "EPFGridObjectInstance.h"
#include "RecordReads.h"

bool CEPFGridArea::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, L"EPFObjectModel/EPFGridArea");
    return read.Point(offsetX, offsetY, 42) && read.Size(width, height, 45) && read.UInt32(backgroundColor, 48);
}

HRESULT CEPFGridArea::FillProperties(const CEPFGridObjectInstance* grid, GridAreaRecord& record) const
{
    if (!grid)
        return E_INVALIDARG;
    // With the area at 1500 and the grid at 1000 the object gets 500; a grid moved before the
    // build changes the result.
    record.offsetX = OffsetDifference(offsetX, grid->offsetX);
    record.offsetY = OffsetDifference(offsetY, grid->offsetY);
    record.width = width;
    record.height = height;
    record.backgroundColor = backgroundColor;
    return S_OK;
}

bool CEPFGridArea::ReadNumberAndGrandTotal(ITSLVReader* reader, const wchar_t* file, USHORT& number,
                                           bool& grandTotal)
{
    RecordReads read(reader, file);
    if (!read.Index(number, 73))
        return false;
    BYTE bits = 0;
    // An absent byte leaves bits 0, so grandTotal is written as false rather than left alone.
    if (read.BytesLeft(76) > 0 && !read.Byte(bits, 82))
        return false;
    grandTotal = (bits & 1) != 0;
    return true;
}
