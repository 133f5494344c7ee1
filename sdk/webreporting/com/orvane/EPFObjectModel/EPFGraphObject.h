// The definition of a picture (tag 39): the common definition part, the display name and the
// object name. The OLE definition reads the same.
#pragma once

#include "EPFReportObject.h"

class CEPFGraphObject : public CEPFReportObject {
public:
    CEPFGraphObject() noexcept : CEPFReportObject(DefinitionKind::Graph) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

protected:
    explicit CEPFGraphObject(DefinitionKind kind) noexcept : CEPFReportObject(kind) {}
};
