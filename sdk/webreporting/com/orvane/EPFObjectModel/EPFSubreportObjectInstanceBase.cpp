/*
 * Reads the common instance part and the font-colour index, then lets the derived record read its
 * own fields.
 */
#include "EPFSubreportObjectInstanceBase.h"

#include "RecordReads.h"

bool CEPFSubreportObjectInstanceBase::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!owner || !reader || !CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    USHORT index = 0;
    if (!RecordReads(reader, L"EPFObjectModel/EPFSubreportObjectInstanceBase").Index(index, 53))
        return false;
    // Every index read is 0 or more, so it replaces the -1 that means no colour.
    fontColorIndex = index;
    return ReadClassPart(reader, arena);
}
