/*
 * Reads the common definition part, then the display name before the object name.
 */
#include "EPFOlapSectionHead.h"

bool CEPFOlapSectionHead::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObject::ReadFromStream(reader, arena) && ReadDisplayName(reader, arena) &&
           ReadObjectName(reader, arena);
}
