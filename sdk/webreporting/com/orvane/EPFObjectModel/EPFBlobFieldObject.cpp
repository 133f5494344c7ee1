/*
 * Reads the parts in stream order; the first one that fails stops the chain, so later fields keep
 * their defaults.
 */
#include "EPFBlobFieldObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFBlobFieldObject";
constexpr long kFieldNameLine = 43;
}  // namespace

// The field name is stored in the arena.
bool CEPFBlobFieldObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObject::ReadFromStream(reader, arena) &&
           RecordReads(reader, kFile, arena).String(fieldName, kFieldNameLine) &&
           ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
