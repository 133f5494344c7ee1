/*
 * Reads a field definition strictly in stream order, since each part starts where the one before
 * it ended; the first failed read ends the record.
 */
#include "EPFFieldObject.h"

#include "RecordReads.h"

bool CEPFFieldObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObject::ReadFromStream(reader, arena))
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFFieldObject", arena);
    LONG type = 0;
    BYTE flags = 0;
    if (!read.String(fieldName, 47) || !read.Enum(type, 50) || !read.Byte(flags, 55))
        return false;
    valueType = static_cast<DdmFieldValueType>(type);
    // Flags 0x23 give kind 3, not constant and print-time.
    fieldKind = static_cast<VxRuntimeFieldKindEnum>(flags & 0x0F);
    isConstantField = (flags & 0x10) != 0;
    isPrintTimeField = (flags & 0x20) != 0;
    return ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
