// An on-demand subreport on a page (tag 80): a subreport the viewer asks for later, numbered in
// stream order within its request, with the text it is shown with.
#pragma once

#include "EPFSubreportObjectInstanceBase.h"

class CEPFOnDemandSubreportObjectInstance : public CEPFSubreportObjectInstanceBase {
public:
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    ULONG onDemandIndex = 0;
    LPWSTR displayString = nullptr;

protected:
    bool ReadClassPart(ITSLVReader* reader, StringArena* arena) override;
};
