// A column of a cross-tab (tag 55): the area part, the column number and whether it is a grand-total
// column.
#pragma once

#include "EPFGridArea.h"

class CEPFGridColumn : public CEPFGridArea {
public:
    HRESULT CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const override;
    bool ReadFromStream(ITSLVReader* reader) override;

    USHORT columnNumber = 0;
    bool grandTotal = false;
};
