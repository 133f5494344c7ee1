/*
 * Reads a section name record, which is a single string, into the arena.
 */
#include "EPFSectionObject.h"

#include "RecordReads.h"

bool CEPFSectionObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return RecordReads(reader, L"EPFObjectModel/EPFSectionObject", arena).String(name, 39);
}
