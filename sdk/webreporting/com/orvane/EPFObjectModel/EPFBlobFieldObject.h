// The definition of a blob field (tag 41): the common definition part, the field's name, the
// display name and the object name.
#pragma once

#include "EPFReportObject.h"

class CEPFBlobFieldObject : public CEPFReportObject {
public:
    CEPFBlobFieldObject() noexcept : CEPFReportObject(DefinitionKind::BlobField) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

    LPWSTR fieldName = nullptr;
};
