// The style of the lines of cross-tabs (tag 87), kept in the factory's grid-line table and named by
// index from grid line instances: the line's colour and style.
#pragma once

#include <windows.h>

#include "Orvane.h"

struct CEPFGridLine {
    ULONG lineColor = 0xFFFFFFFF;
    LONG lineStyle = 0;

    bool ReadFromStream(ITSLVReader* reader);
};
