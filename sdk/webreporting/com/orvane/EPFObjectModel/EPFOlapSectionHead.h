// The definition of an OLAP grid's section head (tag 84): the common definition part, the display
// name and the object name.
#pragma once

#include "EPFReportObject.h"

class CEPFOlapSectionHead : public CEPFReportObject {
public:
    CEPFOlapSectionHead() noexcept : CEPFReportObject(DefinitionKind::OlapSectionHead) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;
};
