/*
 * Builds a map through the analysis base's shared build, supplying just the class to create.
 */
#include "EPFMapObjectInstance.h"

#include "CMapObjectInstance.h"

bool CEPFMapObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    return CreateAnalysisObject<CMapObjectInstance>(arena, L"EPFObjectModel/EPFMapObjectInstance", out);
}
