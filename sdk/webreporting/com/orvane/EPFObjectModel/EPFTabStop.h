// A tab stop of a paragraph (tag 34): its x offset and alignment.
#pragma once

#include <windows.h>

#include "Orvane.h"

class CEPFTabStop {
public:
    virtual ~CEPFTabStop() = default;
    virtual bool ReadFromStream(ITSLVReader* reader);
    bool CreateComObject(IVMXTabStop** out) const;

    LONG xOffset = 0;
    LONG alignment = 1;
};
