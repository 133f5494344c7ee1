/*
 * Reads the section's name, the record's only field, through a reader given the arena; a failed
 * string read fails the record.
 */
#include "EPFSectionObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSectionObject";
constexpr long kNameLine = 39;
}  // namespace

bool CEPFSectionObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return RecordReads(reader, kFile, arena).String(name, kNameLine);
}
