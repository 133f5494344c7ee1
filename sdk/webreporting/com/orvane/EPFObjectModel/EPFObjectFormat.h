// The object format shared by index by report objects, lines and boxes (tag 14): horizontal
// alignment, rotation, style-sheet name and the override bits.
#pragma once

#include <windows.h>

#include "Orvane.h"

class CEPFFactory;
struct CEPFStyleSheetName;

struct CEPFObjectFormat {
    bool flags[3] = {};
    LONG horizontalAlignment = 0;
    USHORT rotationDegrees = 0;
    const CEPFStyleSheetName* styleSheetName = nullptr;  // the factory's record, not owned
    ULONG overriddenInfo = 0;

    // The style-sheet index is looked up at once in the factory's table; an index that names
    // nothing fails the record (a negative one means none).
    bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader);
    // The style-sheet name, or null.
    const wchar_t* StyleSheetNameText() const noexcept;
};

// The Rotation property of degrees: 90 gives 1, 270 gives 2, anything else 0.
RdmTextRotationAngle RotationFromDegrees(USHORT degrees) noexcept;
