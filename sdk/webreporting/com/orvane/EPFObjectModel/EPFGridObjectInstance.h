// A cross-tab or OLAP grid on a page (tag 52): the common instance part, then the records that
// follow it in its section: its rows, columns and labels, its grid lines and its cells, each in
// stream order, and the OLAP section head that follows it, if any. Without a head it builds a
// cross-tab object; with one an OLAP grid object that holds the head and the cross-tab, moved to
// the grid's label origin.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFGridArea.h"
#include "EPFGridLineInstance.h"
#include "EPFOlapGridSectionHeadInstance.h"
#include "EPFReportObjectInstance.h"
#include "Orvane.h"
#include "RecordPool.h"
#include "StringArenaRef.h"

class CEPFGridObjectInstance : public CEPFReportObjectInstance {
public:
    CEPFGridObjectInstance() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindCrossTabObject) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    // The OLAP build moves this record to its label origin: the grid is built once per request.
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;
    // Builds every area, grid line and cell into the cross-tab's collections.
    bool BuildGridChildren(const StringArenaRef& arena, IVMXCrossTabObjectInstance* crossTab);
    // The grid's offset, with y taken from the last label that spans row 0 only and x from the
    // last label that spans column 0 only.
    POINT GetLabelOrigin() const noexcept;

    std::vector<RecordPtr<CEPFGridArea>> gridAreas;
    std::vector<RecordPtr<CEPFGridLineInstance>> gridLineInstances;
    CellRecords cells;
    RecordPtr<CEPFOlapGridSectionHeadInstance> olapHead;

private:
    bool CreateCrossTab(const StringArenaRef& arena, CComPtr<IVMXCrossTabObjectInstance>& crossTab);
    bool CreateOlapGrid(const StringArenaRef& arena, IVMXReportObjectInstance** out);
};
