// The border of report objects, and the style, colours and thickness of lines and boxes
// (tag 15), read once per stream and shared by index. After the stream is read it becomes one
// border object.
#pragma once

#include <windows.h>

#include "Orvane.h"

struct CEPFAdornment {
    LONG leftLineStyle = 0;
    LONG rightLineStyle = 0;
    LONG topLineStyle = 0;
    LONG bottomLineStyle = 0;
    BYTE flags = 0;  // bit 0 tight horizontal, bit 2 drop shadow
    ULONG borderColor = 0;
    ULONG backgroundColor = 0;
    LONG lineThickness = 0;
    LONG unusedEnums[2] = {};
    LONG unusedMeasures[5] = {};
    LONG cornerEllipseWidth = 0;
    LONG cornerEllipseHeight = 0;
    ULONG overriddenInfo = 0;

    bool TightHorizontal() const noexcept { return (flags & 0x1) != 0; }
    bool DropShadow() const noexcept { return (flags & 0x4) != 0; }

    bool ReadFromStream(ITSLVReader* reader);
    // A new border with one reference; false for a null out pointer.
    bool CreateComObject(IVMXRuntimeBorder** out) const;
};
