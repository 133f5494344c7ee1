/*
 * Chains the reads with &&, so the first failure stops the ones after it.
 */
#include "EPFGraphObject.h"

bool CEPFGraphObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObject::ReadFromStream(reader, arena) && ReadDisplayName(reader, arena) &&
           ReadObjectName(reader, arena);
}
