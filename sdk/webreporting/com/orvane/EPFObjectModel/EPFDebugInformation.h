// The debug-information record of both streams (tag 105 of a page stream, 405 of a group-tree
// stream): print job, process, debug record and the time stamp of the report's data.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "StringArenaRef.h"

struct CEPFDebugInformation {
    long PrintJobID = 0;
    long ProcessID = 0;
    long DebugRecordID = 0;
    LPWSTR DataDateTimeStamp = nullptr;

    // All four fields (the time stamp comes before the debug record id); false when the record
    // ends before them. Reader failures are raised.
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    // A new debug information holding the values and a reference to the arena the time stamp
    // lives in.
    HRESULT CreateComObject(const StringArenaRef& arena, IVXDebugInformation** out) const;
};
