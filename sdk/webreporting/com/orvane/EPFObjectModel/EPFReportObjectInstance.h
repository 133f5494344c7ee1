// The base of the instance records that a section holds and builds into report objects. Each kind
// of report object supplies its record class on this base.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "StringArenaRef.h"

class CEPFReportObjectInstance {
public:
    explicit CEPFReportObjectInstance(VxObjectInstanceKindEnum kind) noexcept : kind(kind) {}
    virtual ~CEPFReportObjectInstance() = default;
    CEPFReportObjectInstance(const CEPFReportObjectInstance&) = delete;
    CEPFReportObjectInstance& operator=(const CEPFReportObjectInstance&) = delete;

    // The report object of the record with one reference; false when it cannot be built.
    virtual bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) = 0;

    const VxObjectInstanceKindEnum kind;
};
