/*
 * Reads the common part first, then the grid type byte and the two names, in stream order.
 */
#include "EPFAnalysisObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFAnalysisObject";
constexpr long kFlagsLine = 39;
}  // namespace

long AnalysisGridTypeFromFlags(BYTE flags) noexcept
{
    // The four bits are compared as one number, not tested singly: 0x14 is masked to 4 and gives
    // cross-tab, while 6 matches no case.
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
    if (!RecordReads(reader, kFile).Byte(flags, kFlagsLine))
        return false;
    analysisGridType = AnalysisGridTypeFromFlags(flags);
    return ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
