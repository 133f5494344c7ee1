// The view-context record of both streams (tag 94 of a page stream, 404 of a group-tree stream):
// where the viewer stood when the stream was rendered. The strings live in the request's arena.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "StringArenaRef.h"

struct CEPFViewContext {
    LPWSTR GroupPath = nullptr;
    LPWSTR GroupName = nullptr;
    LPWSTR ReportName = nullptr;
    LPWSTR ContainingGroupPath = nullptr;
    LPWSTR ContainingGroupName = nullptr;
    long DrillDownLevel = 0;
    long ContainingPageNumber = 0;
    long XOffset = 0;
    long YOffset = 0;

    // All nine fields; false when the record ends before them. Reader failures are raised.
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    // A new view context holding the values and a reference to the arena the strings live in.
    HRESULT CreateComObject(const StringArenaRef& arena, IVXViewContext** out) const;
};
