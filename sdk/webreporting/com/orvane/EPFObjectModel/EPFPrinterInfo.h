// The printer settings of a page stream (tag 81): driver name, paper orientation, size, length
// and width, and whether the default printer and its settings are used.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

struct CEPFPrinterInfo {
    LPWSTR driverName = nullptr;
    LPWSTR secondString = nullptr;
    LPWSTR thirdString = nullptr;
    long paperOrientation = 0;
    long paperSize = 0;
    USHORT paperLength = 0;
    USHORT paperWidth = 0;
    BYTE useDefaultPrinter = 0;
    BYTE useDefaultPrinterSettings = 0;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
};
