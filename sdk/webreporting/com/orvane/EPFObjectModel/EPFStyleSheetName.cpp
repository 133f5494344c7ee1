/*
 * Reads the style-sheet name, the record's only field, through a reader given the arena; a failed
 * string read fails the record.
 */
#include "EPFStyleSheetName.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFStyleSheetName";
constexpr long kNameLine = 39;
}  // namespace

bool CEPFStyleSheetName::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return RecordReads(reader, kFile, arena).String(name, kNameLine);
}
