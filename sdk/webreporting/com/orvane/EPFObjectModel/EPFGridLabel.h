// A label of a cross-tab (tag 56): the area part, the rows and columns it spans and whether it
// shows text (not without the record's trailing byte).
#pragma once

#include "EPFGridArea.h"

class CEPFGridLabel : public CEPFGridArea {
public:
    CEPFGridLabel() noexcept : CEPFGridArea(true) {}
    HRESULT CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const override;
    bool ReadFromStream(ITSLVReader* reader) override;

    USHORT startRow = 0;
    USHORT endRow = 0;
    USHORT startColumn = 0;
    USHORT endColumn = 0;
    bool hasText = false;
};
