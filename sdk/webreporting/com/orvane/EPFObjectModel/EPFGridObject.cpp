/*
 * Reads the common part, a flag byte, three numbers and the two names, stopping at the first
 * failure.
 */
#include "EPFGridObject.h"

#include "RecordReads.h"

bool CEPFGridObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObject::ReadFromStream(reader, arena))
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFGridObject");
    BYTE bits = 0;
    if (!read.Byte(bits, 53))
        return false;
    // Bit i goes to flags[i]: a byte of 5 sets flags[0] and flags[2]; the upper four bits are
    // dropped.
    for (int i = 0; i < 4; ++i)
        flags[i] = (bits >> i) & 1;
    return read.UInt32(value, 61) && read.Index(indexes[0], 64) && read.Index(indexes[1], 67) &&
           ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
