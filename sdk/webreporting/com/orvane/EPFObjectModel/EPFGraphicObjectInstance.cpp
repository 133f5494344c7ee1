/*
 * Reads a picture instance as a chain that stops at the first failure, and builds it through the
 * inherited Build, adding just the common properties to the record.
 */
#include "EPFGraphicObjectInstance.h"

#include "CBlobFieldObjectInstance.h"

bool CEPFGraphicObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObjectInstance::ReadFromStream(owner, reader, arena) && ReadToolTip(reader, arena) &&
           ReadHyperlink(reader, arena) && ReadReportPartBookmark(reader, arena);
}

bool CEPFGraphicObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    // Kept outside the lambda so that what it holds lives until Build returns.
    CommonParts parts;
    return Build<CBlobFieldObjectInstance>(arena, L"EPFObjectModel/EPFGraphicObjectInstance", 72, out,
                                           [&](auto& record) {
                                               FillCommonProperties(record, parts);
                                               return true;
                                           });
}
