// A line on a page (tag 67): its start and end point, and the definition, object format and
// adornment it names. It joins the current page record and becomes a line object of the page.
#pragma once

#include <windows.h>

#include "Orvane.h"

class CEPFFactory;
class CEPFReportObject;
class StringArenaRef;
struct DrawingRecord;
struct CEPFAdornment;
struct CEPFObjectFormat;

class CEPFLineObjectInstance {
public:
    CEPFLineObjectInstance() = default;
    virtual ~CEPFLineObjectInstance() = default;
    CEPFLineObjectInstance(const CEPFLineObjectInstance&) = delete;
    CEPFLineObjectInstance& operator=(const CEPFLineObjectInstance&) = delete;

    virtual bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader);
    // The names of the new object point into arena, which it keeps.
    bool CreateComObject(const StringArenaRef& arena, IVMXLineObjectInstance** out) const;
    // The drawing part that lines and boxes share.
    void FillDrawingRecord(DrawingRecord& record) const noexcept;

    LONG startX = 0;
    LONG startY = 0;
    LONG endX = 0;
    LONG endY = 0;
    const CEPFAdornment* adornment = nullptr;
    const CEPFObjectFormat* objectFormat = nullptr;
    const CEPFReportObject* definition = nullptr;
};
