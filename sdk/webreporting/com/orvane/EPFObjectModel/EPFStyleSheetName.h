// A style-sheet (CSS class) name of a page stream (tag 93), shared by index by object formats and
// section options. The name stays in the request's arena.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

struct CEPFStyleSheetName {
    LPWSTR name = nullptr;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
};
