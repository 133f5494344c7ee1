// A chart on a section (tag 63): an analysis instance built into a chart object.
#pragma once

#include "EPFAnalysisObjectInstance.h"

class CEPFChartObjectInstance : public CEPFAnalysisObjectInstance {
public:
    CEPFChartObjectInstance() noexcept : CEPFAnalysisObjectInstance(vxObjectInstanceKindChartObject) {}
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;
};
