// A subreport on a page (tag 66): the page record of its rendered page follows in the stream, at
// its page index plus one. Building the instance builds that page.
#pragma once

#include "EPFSubreportObjectInstanceBase.h"

class CEPFSubreportObjectInstance : public CEPFSubreportObjectInstanceBase {
public:
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    USHORT pageIndex = 0;
    long holderPage = 0;  // the page record whose section holds the instance

protected:
    bool ReadClassPart(ITSLVReader* reader, StringArena* arena) override;
};
