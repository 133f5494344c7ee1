#include "EPFGridObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridObject";
constexpr long kBitsLine = 53;
constexpr long kValueLine = 61;
constexpr long kIndexes0Line = 64;
constexpr long kIndexes1Line = 67;
}  // namespace

bool CEPFGridObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObject::ReadFromStream(reader, arena))
        return false;
    RecordReads read(reader, kFile);
    BYTE bits = 0;
    if (!read.Byte(bits, kBitsLine))
        return false;
    for (int i = 0; i < 4; ++i)
        flags[i] = (bits >> i) & 1;
    return read.UInt32(value, kValueLine) && read.Index(indexes[0], kIndexes0Line) &&
           read.Index(indexes[1], kIndexes1Line) && ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
