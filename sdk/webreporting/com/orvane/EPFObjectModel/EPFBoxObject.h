// The definition of a box (tag 44): the common definition part, a flag no build uses, and the
// object name.
#pragma once

#include "EPFReportObject.h"

class CEPFBoxObject : public CEPFReportObject {
public:
    CEPFBoxObject() noexcept : CEPFReportObject(DefinitionKind::Box) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

    bool flag = false;
};
