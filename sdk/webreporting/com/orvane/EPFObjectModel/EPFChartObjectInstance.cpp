/*
 * Builds a chart object entirely through the shared analysis template, supplying just the class.
 */
#include "EPFChartObjectInstance.h"

#include "CChartObjectInstance.h"

bool CEPFChartObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    return CreateAnalysisObject<CChartObjectInstance>(arena, L"EPFObjectModel/EPFChartObjectInstance", out);
}
