/*
 * Runs the picture read first, then tries one more byte whose absence is no failure: embedded just
 * keeps its default.
 */
#include "EPFFlashObject.h"

#include "RecordReads.h"

bool CEPFFlashObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFGraphObject::ReadFromStream(reader, arena))
        return false;
    BYTE flags = 0;
    if (RecordReads(reader, L"sdk/webreporting/com/orvane/epfobjectmodel/epfflashobject").Byte(flags, 58))
        embedded = (flags & 1) != 0;
    return true;
}
