// The definition of a chart (tag 40), read as an analysis definition.
#pragma once

#include "EPFAnalysisObject.h"

class CEPFChartObject : public CEPFAnalysisObject {
public:
    CEPFChartObject() noexcept : CEPFAnalysisObject(DefinitionKind::Chart) {}
};
