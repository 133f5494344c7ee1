/*
 * Reads the common instance part, then the font-colour index, and leaves the remaining fields to
 * the derived record's ReadClassPart.
 */
#include "EPFSubreportObjectInstanceBase.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSubreportObjectInstanceBase";
constexpr long kFontColorIndexLine = 53;
}  // namespace

bool CEPFSubreportObjectInstanceBase::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!owner || !reader || !CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    USHORT index = 0;
    if (!RecordReads(reader, kFile).Index(index, kFontColorIndexLine))
        return false;
    // Only the index is kept; FillSubreportProperties looks the colour up at build time and skips
    // it while the value is -1.
    fontColorIndex = index;
    return ReadClassPart(reader, arena);
}
