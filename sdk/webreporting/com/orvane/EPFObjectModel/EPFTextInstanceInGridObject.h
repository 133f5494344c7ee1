// A text in a cell of a cross-tab or OLAP section head (tags 59 with its own paragraphs, 61
// without): the text instance's parts with the cell's row and column after the line numbers. On
// a field definition it becomes an in-grid string field object, on a text definition an in-grid
// text object, placed relative to the grid it stands in.
#pragma once

#include "EPFFieldInstanceInGridObject.h"
#include "EPFTextObjectInstance.h"

class CEPFTextInstanceInGridObjectInstance : public CEPFTextObjectInstance {
public:
    CEPFTextInstanceInGridObjectInstance() noexcept : CEPFTextObjectInstance(vxObjectInstanceKindTextObjectInGrid) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    GridCell cell;
};
