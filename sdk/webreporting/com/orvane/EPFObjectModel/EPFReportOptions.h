// The report options of a page stream (tag 82): whether the viewer shows the group tree.
#pragma once

#include <windows.h>

#include "Orvane.h"

struct CEPFReportOptions {
    SHORT value = 0;
    USHORT showGroupTree = 0;

    bool ReadFromStream(ITSLVReader* reader);
};
