// The base of the chart and map definitions: the common definition part, a flag byte whose low
// four bits give the analysis grid type, the display name and the object name.
#pragma once

#include "EPFReportObject.h"

// The grid type of the low four bits of a flag byte: 1 group, 2 detail, 4 cross-tab, 8 OLAP;
// anything else the group.
long AnalysisGridTypeFromFlags(BYTE flags) noexcept;

class CEPFAnalysisObject : public CEPFReportObject {
public:
    explicit CEPFAnalysisObject(DefinitionKind kind) noexcept : CEPFReportObject(kind) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;
    bool IsAnalysis() const override { return true; }

    long analysisGridType = vxAnalysisGridGroup;
};
