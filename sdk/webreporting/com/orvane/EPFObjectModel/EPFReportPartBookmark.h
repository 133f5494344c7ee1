// The report-part bookmark of a report object (sub-record 107 of an instance record): the report's
// URI, the part's name and its data context. It becomes an object of the outside report-part
// bookmark class holding one of the report-part id class.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

struct CEPFReportPartBookmark {
    LPWSTR reportURI = nullptr;
    LPWSTR partName = nullptr;
    LPWSTR dataContext = nullptr;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    bool CreateComObject(IVMXReportPartBookmark** out) const;
};
