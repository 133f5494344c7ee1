// A box on a page (tag 68): a line instance's fields, and whether its top and bottom are closed.
#pragma once

#include "EPFLineObjectInstance.h"

class CEPFBoxObjectInstance : public CEPFLineObjectInstance {
public:
    bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXBoxObjectInstance** out) const;

    bool topClosed = false;
    bool bottomClosed = false;
};
