#include "EPFGridLine.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridLine";
constexpr long kLineStyleLine = 38;
constexpr long kLineColorLine = 43;
}  // namespace

bool CEPFGridLine::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    return read.Enum(lineStyle, kLineStyleLine) && read.UInt32(lineColor, kLineColorLine);
}
