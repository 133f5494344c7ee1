/*
 * Reads an analysis definition: the common part, then the flag byte, then both names, giving up at
 * the first part that fails.
 */
#include "EPFAnalysisObject.h"

#include "RecordReads.h"

long AnalysisGridTypeFromFlags(BYTE flags) noexcept
{
    // The high four bits are ignored: 0x14 gives 4, a cross-tab, while 3 matches no case and
    // becomes a group.
    switch (flags & 0x0F) {
    case 2: return vxAnalysisGridDetail;
    case 4: return vxAnalysisGridCrossTab;
    case 8: return vxAnalysisGridOlap;
    default: return vxAnalysisGridGroup;
    }
}

bool CEPFAnalysisObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObject::ReadFromStream(reader, arena))
        return false;
    BYTE flags = 0;
    if (!RecordReads(reader, L"EPFObjectModel/EPFAnalysisObject").Byte(flags, 39))
        return false;
    analysisGridType = AnalysisGridTypeFromFlags(flags);
    return ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
