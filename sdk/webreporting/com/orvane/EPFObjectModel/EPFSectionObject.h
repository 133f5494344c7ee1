// The name of a section (tag 91), kept by the current report and named by index from sections.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

struct CEPFSectionObject {
    LPWSTR name = nullptr;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
};
