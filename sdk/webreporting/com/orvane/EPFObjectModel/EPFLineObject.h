// The definition of a line (tag 43): the common definition part, a flag that chooses which of the
// adornment's line styles its instances take, and the object name.
#pragma once

#include "EPFReportObject.h"

class CEPFLineObject : public CEPFReportObject {
public:
    CEPFLineObject() noexcept : CEPFReportObject(DefinitionKind::Line) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

    bool flag = false;
};

// Reads the drawing definition's own part (a flag byte, then the object name) of either file.
bool ReadDrawingDefinition(CEPFReportObject& definition, bool& flag, ITSLVReader* reader, StringArena* arena,
                           const wchar_t* file);
