// A Flash movie on a section (tag 112): the common instance part, a 16-bit value that is not
// kept, the tool tip and hyperlink, the id of its embedded movie, where it is loaded from, its
// parameters as two parallel string lists and the bookmark. Its definition must be a Flash
// definition, which says whether the movie is embedded: then the movie is the report's SWF image
// of that id.
#pragma once

#include <windows.h>

#include "EPFReport.h"
#include "EPFReportObjectInstance.h"
#include "Orvane.h"

class CEPFFlashObjectInstance : public CEPFReportObjectInstance {
public:
    CEPFFlashObjectInstance() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindFlashObject) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    LPWSTR swfLocation = nullptr;
    USHORT swfImageId = 0;
    _VXStringListNode* paramNames = nullptr;
    _VXStringListNode* paramValues = nullptr;
    CEPFReport* report = nullptr;
};
