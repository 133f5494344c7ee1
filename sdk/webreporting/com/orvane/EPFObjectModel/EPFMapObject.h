// The definition of a map (tag 78), read as an analysis definition.
#pragma once

#include "EPFAnalysisObject.h"

class CEPFMapObject : public CEPFAnalysisObject {
public:
    CEPFMapObject() noexcept : CEPFAnalysisObject(DefinitionKind::Map) {}
};
