// The definition of a field (tag 26): the common definition part, the field's name, its value
// type, its kind and two flags, then the display name and the object name. Field instances and
// string-field text instances take these from it.
#pragma once

#include "EPFReportObject.h"

class CEPFFieldObject : public CEPFReportObject {
public:
    CEPFFieldObject() noexcept : CEPFReportObject(DefinitionKind::Field) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

    LPWSTR fieldName = nullptr;
    DdmFieldValueType valueType = static_cast<DdmFieldValueType>(0);
    VxRuntimeFieldKindEnum fieldKind = static_cast<VxRuntimeFieldKindEnum>(0);  // bits 0 to 3
    bool isConstantField = false;                                             // bit 4
    bool isPrintTimeField = false;                                            // bit 5
};
