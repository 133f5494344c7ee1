// A row of a cross-tab (tag 54): the area part, the row number and whether it is a grand-total
// row.
#pragma once

#include "EPFGridArea.h"

class CEPFGridRow : public CEPFGridArea {
public:
    HRESULT CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const override;
    bool ReadFromStream(ITSLVReader* reader) override;

    USHORT rowNumber = 0;
    bool grandTotal = false;
};
