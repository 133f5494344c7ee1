// Options shared by index by sections (tag 92): a style-sheet name and the section's
// OverriddenInfo.
#pragma once

#include <windows.h>

#include "Orvane.h"

class CEPFFactory;
struct CEPFStyleSheetName;

struct CEPFSectionOptionsInstance {
    const CEPFStyleSheetName* styleSheetName = nullptr;  // the factory's record, not owned
    ULONG overriddenInfo = 0;

    bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader);
};
