// A field value in a cell of a cross-tab or OLAP section head (tag 58): the field instance's parts
// with the cell's row and column after the field part. It becomes an in-grid field or numeric
// field object placed relative to the grid it stands in, whose offset the record keeps when it
// is read.
#pragma once

#include "EPFFieldObjectInstance.h"

class CEPFFieldInstanceInGridObjectInstance : public CEPFFieldObjectInstance {
public:
    CEPFFieldInstanceInGridObjectInstance() noexcept : CEPFFieldObjectInstance(vxObjectInstanceKindFieldObjectInGrid) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    USHORT rowNumber = 0;
    USHORT columnNumber = 0;
    LONG gridOffsetX = 0;
    LONG gridOffsetY = 0;
};

// The offset of a cell relative to its grid, in wrapping 32-bit arithmetic.
inline LONG OffsetInGrid(LONG own, LONG grid) noexcept
{
    return static_cast<LONG>(static_cast<ULONG>(own) - static_cast<ULONG>(grid));
}
