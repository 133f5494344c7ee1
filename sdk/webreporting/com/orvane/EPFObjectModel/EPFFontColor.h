// A font with its colour (tag 13), read once per stream and shared by index: after the stream is
// read it becomes one font-colour object with its font.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

struct CEPFFontColor {
    ULONG firstValue = 0;
    LPWSTR faceName = nullptr;
    LPWSTR secondName = nullptr;
    BYTE charset = 0;
    BYTE unusedByte = 0;
    ULONG secondValue = 0;
    LONG size = 0;  // ten-thousandths of a point
    LONG secondSize = 0;
    ULONG styleBits = 0;  // bit 1 italic, bit 2 underline, bit 3 strikethrough
    ULONG weight = 0;
    ULONG color = 0;
    bool flag = false;
    ULONG overriddenInfo = 0;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    // A new font colour holding a new font, with one reference; false for a null out pointer.
    bool CreateComObject(IVMXRuntimeFontColor** out) const;
};
