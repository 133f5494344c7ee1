// A place-holder of a page (tag 83): a place, a size and a tool tip. The page record keeps it;
// nothing builds an object of it.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

struct CEPFPlaceHolderObjectInstance {
    LONG offsetX = -1;
    LONG offsetY = -1;
    LONG width = -1;
    LONG height = -1;
    LPWSTR toolTipText = nullptr;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
};
