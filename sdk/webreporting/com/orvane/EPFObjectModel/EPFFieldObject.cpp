/*
 * Reads a field definition on top of the common definition part and unpacks its flag byte; the
 * display name and object name follow in the stream, so they are read last.
 */
#include "EPFFieldObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFieldObject";
constexpr long kFieldNameLine = 47;
constexpr long kTypeLine = 50;
constexpr long kFlagsLine = 55;
}  // namespace

bool CEPFFieldObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObject::ReadFromStream(reader, arena))
        return false;
    RecordReads read(reader, kFile, arena);
    LONG type = 0;
    BYTE flags = 0;
    if (!read.String(fieldName, kFieldNameLine) || !read.Enum(type, kTypeLine) || !read.Byte(flags, kFlagsLine))
        return false;
    valueType = static_cast<DdmFieldValueType>(type);
    // The low four bits hold the kind: a byte of 0x23 gives kind 3, not constant, print-time.
    fieldKind = static_cast<VxRuntimeFieldKindEnum>(flags & 0x0F);
    isConstantField = (flags & 0x10) != 0;
    isPrintTimeField = (flags & 0x20) != 0;
    return ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
