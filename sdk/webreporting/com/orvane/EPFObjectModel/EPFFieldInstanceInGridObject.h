// A field value in a cell of a cross-tab or OLAP section head (tag 58): the field instance's parts
// with the cell's row and column after the field part. It becomes an in-grid field or numeric
// field object placed relative to the grid it stands in, whose offset the record keeps when it
// is read.
#pragma once

#include "EPFFieldObjectInstance.h"

// What a record of a grid cell adds: the cell's row and column, and the offset of the grid it
// stands in (the current grid or OLAP head when the record was read; 0, 0 for none), from which
// the built object is placed.
struct GridCell {
    USHORT rowNumber = 0;
    USHORT columnNumber = 0;
    LONG gridOffsetX = 0;
    LONG gridOffsetY = 0;

    void TakeGridOffset(const CEPFFactory& factory) noexcept { factory.GetCurrentGridOffset(gridOffsetX, gridOffsetY); }
    // The row, the column and the offset relative to the grid (wrapping 32-bit arithmetic).
    template <class Record>
    void Place(Record& record) const noexcept
    {
        record.rowNumber = rowNumber;
        record.columnNumber = columnNumber;
        record.offsetX = static_cast<LONG>(static_cast<ULONG>(record.offsetX) - static_cast<ULONG>(gridOffsetX));
        record.offsetY = static_cast<LONG>(static_cast<ULONG>(record.offsetY) - static_cast<ULONG>(gridOffsetY));
    }
};

class CEPFFieldInstanceInGridObjectInstance : public CEPFFieldObjectInstance {
public:
    CEPFFieldInstanceInGridObjectInstance() noexcept : CEPFFieldObjectInstance(vxObjectInstanceKindFieldObjectInGrid) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    GridCell cell;
};
