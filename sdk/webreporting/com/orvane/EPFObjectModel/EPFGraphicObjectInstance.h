// A picture on a section (tag 62): the common instance part, the tool tip, the hyperlink and the
// bookmark, without an image id; built into a blob field object with the common layer only.
#pragma once

#include "EPFImageObjectInstance.h"

class CEPFGraphicObjectInstance : public CEPFImageObjectInstance {
public:
    CEPFGraphicObjectInstance() noexcept : CEPFImageObjectInstance(vxObjectInstanceKindBlobFieldObject) {}
    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;
};
