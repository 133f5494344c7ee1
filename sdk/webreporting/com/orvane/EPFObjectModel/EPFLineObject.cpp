#include "EPFLineObject.h"

#include "RecordReads.h"

namespace {
constexpr long kFlagsLine = 38;
}  // namespace

bool ReadDrawingDefinition(CEPFReportObject& definition, bool& flag, ITSLVReader* reader, StringArena* arena,
                           const wchar_t* file)
{
    BYTE flags = 0;
    if (!RecordReads(reader, file).Byte(flags, kFlagsLine))
        return false;
    flag = (flags & 1) != 0;
    return definition.ReadObjectName(reader, arena);
}

bool CEPFLineObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObject::ReadFromStream(reader, arena) &&
           ReadDrawingDefinition(*this, flag, reader, arena, L"EPFObjectModel/EPFLineObject");
}
