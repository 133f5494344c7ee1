// The definition of a cross-tab or OLAP grid (tag 38): the common definition part, four flags,
// a 32-bit value and two 16-bit values that are read and kept (no build uses them), then the
// display name and object name.
#pragma once

#include "EPFReportObject.h"

class CEPFGridObject : public CEPFReportObject {
public:
    CEPFGridObject() noexcept : CEPFReportObject(DefinitionKind::Grid) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

    bool flags[4] = {};
    ULONG value = 0xFFFFFFFF;
    USHORT indexes[2] = {};
};
