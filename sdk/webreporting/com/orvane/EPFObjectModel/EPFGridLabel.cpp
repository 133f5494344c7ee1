#include "EPFGridLabel.h"

#include "CGridLabelInstance.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridLabel";
constexpr long kStartRowLine = 72;
constexpr long kStartColumnLine = 75;
constexpr long kEndRowLine = 78;
constexpr long kEndColumnLine = 81;
constexpr long kBitsBytesLeftLine = 84;
constexpr long kBitsLine = 90;
}

bool CEPFGridLabel::ReadFromStream(ITSLVReader* reader)
{
    if (!CEPFGridArea::ReadFromStream(reader))
        return false;
    RecordReads read(reader, kFile);
    if (!read.Index(startRow, kStartRowLine) || !read.Index(startColumn, kStartColumnLine) ||
        !read.Index(endRow, kEndRowLine) || !read.Index(endColumn, kEndColumnLine))
        return false;
    BYTE bits = 0;
    if (read.BytesLeft(kBitsBytesLeftLine) > 0 && !read.Byte(bits, kBitsLine))
        return false;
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
