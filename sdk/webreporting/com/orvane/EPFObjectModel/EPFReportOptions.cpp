/*
 * Reads a flag byte and a 16-bit value, both required, and keeps only bit 0 of the flags, so flags
 * of 3 store 1.
 */
#include "EPFReportOptions.h"

#include "RecordReads.h"

bool CEPFReportOptions::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, L"EPFObjectModel/EPFReportOptions");
    BYTE flags = 0;
    if (!read.Byte(flags, 36) || !read.Int16(value, 41))
        return false;
    showGroupTree = flags & 1;
    return true;
}
