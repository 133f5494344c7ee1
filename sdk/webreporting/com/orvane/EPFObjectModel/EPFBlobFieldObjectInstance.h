// A blob-field image on a section (tags 64 and 65): an image-carrying instance built into a blob
// field object with its definition's field name; the definition must be a blob-field definition.
#pragma once

#include "EPFImageObjectInstance.h"

class CEPFBlobFieldObjectInstance : public CEPFImageObjectInstance {
public:
    CEPFBlobFieldObjectInstance() noexcept : CEPFImageObjectInstance(vxObjectInstanceKindBlobFieldObject) {}
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;
};
