/*
 * Reads a style-sheet name record, which is a single string, into the arena.
 */
#include "EPFStyleSheetName.h"

#include "RecordReads.h"

bool CEPFStyleSheetName::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return RecordReads(reader, L"EPFObjectModel/EPFStyleSheetName", arena).String(name, 39);
}
