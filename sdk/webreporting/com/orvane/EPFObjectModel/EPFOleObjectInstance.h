// An OLE object on a section (tag 69): the common instance part, the image id, the tool tip, the
// hyperlink, an optional 16-bit value that is not kept and the bookmark; built into an OLE object
// with its image.
#pragma once

#include "EPFImageObjectInstance.h"

class CEPFOleObjectInstance : public CEPFImageObjectInstance {
public:
    CEPFOleObjectInstance() noexcept : CEPFImageObjectInstance(vxObjectInstanceKindOleObject) {}
    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;
};
