// The base of the chart and map instance records: an image-carrying instance whose definition must
// be an analysis definition, which gives the object its grid type.
#pragma once

#include "EPFAnalysisObject.h"
#include "EPFImageObjectInstance.h"

class CEPFAnalysisObjectInstance : public CEPFImageObjectInstance {
protected:
    using CEPFImageObjectInstance::CEPFImageObjectInstance;

    // Builds the analysis class C from the record.
    template <class C>
    bool CreateAnalysisObject(const StringArenaRef& arena, const wchar_t* file, IVMXReportObjectInstance** out)
    {
        ImageParts parts;
        return Build<C>(arena, file, 46, out, [&](auto& record) { return FillAnalysisProperties(record, parts); });
    }

    template <class Record>
    bool FillAnalysisProperties(Record& record, ImageParts& parts)
    {
        if (!definition || !definition->IsAnalysis() || !FillImageProperties(record, parts))
            return false;
        record.analysisGridType = static_cast<const CEPFAnalysisObject*>(definition)->analysisGridType;
        return true;
    }
};
