// The section head of an OLAP grid (tag 85): the common instance part and the cells (in-head
// report object records) that arrive while it is current and no grid is. It attaches itself to
// the cross-tab grid record that is the last object of its section, which builds it; a head that
// attaches to no grid is never built.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFReportObjectInstance.h"
#include "Orvane.h"
#include "RecordPool.h"
#include "StringArenaRef.h"
#include "atl/CComObject.h"

using CellRecords = std::vector<RecordPtr<CEPFReportObjectInstance>>;

// Builds every cell record in order and adds its object to the collection; false when a cell
// cannot be built. The builds and adds are raised with file and the lines given.
bool BuildCells(const CellRecords& cells, const StringArenaRef& arena, IVMXReportObjectInstances* collection,
                const wchar_t* file, long addLine);

// The common layer of a new object of class Object filled from record.
template <class Object>
void ImportCommonLayer(CEPFReportObjectInstance& record, CComObject<Object>& object, const StringArenaRef& arena)
{
    typename Object::ImportRecord values;
    CEPFReportObjectInstance::CommonParts parts;
    record.FillCommonProperties(values, parts);
    object.Import(values, arena);
}

class CEPFOlapGridSectionHeadInstance : public CEPFReportObjectInstance {
public:
    CEPFOlapGridSectionHeadInstance() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindOlapSectionHead) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    CellRecords cells;
};
