/*
 * Reads a box definition through the drawing helper that it shares with line definitions.
 */
#include "EPFBoxObject.h"

#include "EPFLineObject.h"

bool CEPFBoxObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObject::ReadFromStream(reader, arena) &&
           ReadDrawingDefinition(*this, flag, reader, arena, L"EPFObjectModel/EPFBoxObject");
}
