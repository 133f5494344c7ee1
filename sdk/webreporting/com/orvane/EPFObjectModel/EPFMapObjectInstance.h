// A map on a section (tag 79): an analysis instance built into a map object.
#pragma once

#include "EPFAnalysisObjectInstance.h"

class CEPFMapObjectInstance : public CEPFAnalysisObjectInstance {
public:
    CEPFMapObjectInstance() noexcept : CEPFAnalysisObjectInstance(vxObjectInstanceKindMapObject) {}
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;
};
