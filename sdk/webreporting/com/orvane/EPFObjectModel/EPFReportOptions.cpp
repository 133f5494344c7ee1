/*
 * Reads a flag byte and then a 16-bit value; the group-tree choice is stored only when both
 * succeed, and flags of 3 give 1 because bit 0 alone counts.
 */
#include "EPFReportOptions.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReportOptions";
constexpr long kFlagsLine = 36;
constexpr long kUnusedValueLine = 41;
}  // namespace

bool CEPFReportOptions::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    BYTE flags = 0;
    if (!read.Byte(flags, kFlagsLine) || !read.Int16(value, kUnusedValueLine))
        return false;
    showGroupTree = flags & 1;
    return true;
}
