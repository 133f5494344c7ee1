#include "EPFGridArea.h"

#include "EPFGridObjectInstance.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridArea";
constexpr long kOffsetLine = 42;
constexpr long kSizeLine = 45;
constexpr long kBackgroundColorLine = 48;
constexpr long kNumberLine = 73;
constexpr long kBitsBytesLeftLine = 76;
constexpr long kBitsLine = 82;
}  // namespace

bool CEPFGridArea::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    return read.Point(offsetX, offsetY, kOffsetLine) && read.Size(width, height, kSizeLine) &&
           read.UInt32(backgroundColor, kBackgroundColorLine);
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
    if (!read.Index(number, kNumberLine))
        return false;
    BYTE bits = 0;
    if (read.BytesLeft(kBitsBytesLeftLine) > 0 && !read.Byte(bits, kBitsLine))
        return false;
    grandTotal = (bits & 1) != 0;
    return true;
}
