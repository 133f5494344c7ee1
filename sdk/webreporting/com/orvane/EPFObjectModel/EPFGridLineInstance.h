// A line drawn in a cross-tab (tag 88), kept by its grid instance record in stream order: its start
// and end on the page and the grid-line style it names by index in the factory's grid-line table.
#pragma once

#include <windows.h>

#include "Orvane.h"

class CEPFFactory;
class CEPFGridObjectInstance;
struct CEPFGridLine;

class CEPFGridLineInstance {
public:
    // False when the index names no grid line.
    bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader);
    // The grid line's object with one reference, placed relative to the grid's current offset;
    // E_INVALIDARG for a null grid record or out-pointer, or without a grid-line style.
    HRESULT CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridLineInstance** out) const;

    LONG startX = 0;
    LONG startY = 0;
    LONG endX = 0;
    LONG endY = 0;
    const CEPFGridLine* gridLine = nullptr;  // the factory's record
};
