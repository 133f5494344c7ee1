#include "EPFGridObjectInstance.h"

#include "CCrossTabObjectInstance.h"
#include "COlapObjectInstance.h"
#include "EPFGridLabel.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridObjectInstance";
constexpr long kUnusedBytesLeftLine = 123;
constexpr long kUnusedPointLine = 128;
constexpr long kUnusedSizeLine = 131;
}

bool CEPFGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObjectInstance::ReadFromStream(owner, reader, arena) || !ReadToolTip(reader, arena) ||
        !ReadHyperlink(reader, arena))
        return false;
    RecordReads read(reader, kFile);
    if (read.BytesLeft(kUnusedBytesLeftLine) > 0) {
        LONG unused[4] = {};
        if (!read.Point(unused[0], unused[1], kUnusedPointLine) || !read.Size(unused[2], unused[3], kUnusedSizeLine))
            return false;
    }
    return ReadReportPartBookmark(reader, arena);
}

// Starts at the grid's own offset and lets labels replace each coordinate separately: one lying
// wholly in row 0 gives y, one wholly in column 0 gives x. A later match overwrites an earlier
// one, and a coordinate without a match stays the grid's.
POINT CEPFGridObjectInstance::GetLabelOrigin() const noexcept
{
    POINT origin{offsetX, offsetY};
    for (const auto& area : gridAreas) {
        if (!area || !area->isLabel)
            continue;
        const auto& label = static_cast<const CEPFGridLabel&>(*area);
        if (label.startRow == 0 && label.endRow == 0)
            origin.y = label.offsetY;
        if (label.startColumn == 0 && label.endColumn == 0)
            origin.x = label.offsetX;
    }
    return origin;
}

bool CEPFGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (!out)
        return false;
    if (olapHead)
        return CreateOlapGrid(arena, out);
    CComPtr<IVMXCrossTabObjectInstance> crossTab;
    if (!CreateCrossTab(arena, crossTab))
        return false;
    CComPtr<IVMXReportObjectInstance> object;
    CheckHResult(kFile, 160, object.QueryFrom(crossTab));
    *out = object.Detach();
    return true;
}

// A cross-tab with the record's current geometry and its children.
bool CEPFGridObjectInstance::CreateCrossTab(const StringArenaRef& arena, CComPtr<IVMXCrossTabObjectInstance>& crossTab)
{
    CComPtr<CComObject<CCrossTabObjectInstance>> object;
    // The reported line tells which path failed: 180 inside an OLAP grid, 151 for a plain
    // cross-tab.
    CheckHResult(kFile, olapHead ? 180 : 151, CreateObject<CCrossTabObjectInstance>(object));
    ImportCommonLayer(*this, *object, arena);
    if (!BuildGridChildren(arena, object))
        return false;
    crossTab = object;
    return true;
}

bool CEPFGridObjectInstance::CreateOlapGrid(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    const POINT old{offsetX, offsetY};
    CComPtr<CComObject<COlapObjectInstance>> olap;
    CheckHResult(kFile, 168, CreateObject<COlapObjectInstance>(olap));
    // Done before the move, so the outer object takes the grid's place and size from before it.
    ImportCommonLayer(*this, *olap, arena);
    // The grid moves to its label origin and shrinks by the move.
    const POINT moved = GetLabelOrigin();
    // With a grid at x 1000, width 5000, and its label origin at 1200, dx is 200 and the width
    // becomes 4800, leaving the right edge at 6000.
    const LONG dx = OffsetDifference(moved.x, old.x);
    const LONG dy = OffsetDifference(moved.y, old.y);
    offsetX = moved.x;
    offsetY = moved.y;
    width = OffsetDifference(width, dx);
    height = OffsetDifference(height, dy);

    CComPtr<IVMXCrossTabObjectInstance> crossTab;
    if (!CreateCrossTab(arena, crossTab))
        return false;
    // The cross-tab sits inside the OLAP object, so its offset becomes the move itself, replacing
    // the position imported from the record.
    CheckHResult(kFile, 194, crossTab->put_OffsetX(dx));
    CheckHResult(kFile, 195, crossTab->put_OffsetY(dy));
    CComPtr<IVMXReportObjectInstances> inGrid;
    CheckHResult(kFile, 199, crossTab->get_InGridReportObjectInstances(&inGrid));
    long count = 0;
    CheckHResult(kFile, 202, inGrid->get_Count(&count));
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXReportObjectInstance> cell;
        CheckHResult(kFile, 207, inGrid->get_Item(i, &cell));
        LONG x = 0, y = 0;
        CheckHResult(kFile, 212, cell->get_OffsetX(&x));
        CheckHResult(kFile, 213, cell->get_OffsetY(&y));
        // The grid's move is taken off each cell's offset: x 500 with dx 200 becomes 300.
        CheckHResult(kFile, 215, cell->put_OffsetX(OffsetDifference(x, dx)));
        CheckHResult(kFile, 216, cell->put_OffsetY(OffsetDifference(y, dy)));
    }

    CComPtr<IVMXReportObjectInstance> headObject;
    if (!olapHead->CreateComObject(arena, &headObject) || !headObject)
        return false;
    CComPtr<IVMXOlapSectHeadObjectInstance> head;
    if (FAILED(head.QueryFrom(headObject)))
        return false;
    // The heading is placed from the old grid corner, since the outer object did not move.
    CheckHResult(kFile, 230, head->put_OffsetX(OffsetDifference(olapHead->offsetX, old.x)));
    CheckHResult(kFile, 231, head->put_OffsetY(OffsetDifference(olapHead->offsetY, old.y)));
    CheckHResult(kFile, 234, olap->put_SectionHeadingInstance(head));
    CheckHResult(kFile, 235, olap->put_GridObjectInstance(crossTab));
    CComPtr<IVMXReportObjectInstance> object;
    CheckHResult(kFile, 237, object.QueryFrom(olap->GetMainInterface()));
    if (!object)
        return false;
    *out = object.Detach();
    return true;
}

// Fills the collections the cross-tab itself supplies, so all three have to exist before anything
// is added. Areas and lines take their offsets from this record as it is now, which is why an OLAP
// grid is moved beforehand.
bool CEPFGridObjectInstance::BuildGridChildren(const StringArenaRef& arena, IVMXCrossTabObjectInstance* crossTab)
{
    if (!crossTab)
        return false;
    CComPtr<IVMXGridAreaInstances> areas;
    CComPtr<IVMXGridLineInstances> lines;
    CComPtr<IVMXReportObjectInstances> inGrid;
    CheckHResult(kFile, 289, crossTab->get_GridAreas(&areas));
    CheckHResult(kFile, 293, crossTab->get_GridLines(&lines));
    CheckHResult(kFile, 297, crossTab->get_InGridReportObjectInstances(&inGrid));
    if (!areas || !lines || !inGrid)
        return false;
    for (const auto& area : gridAreas) {
        if (!area)
            continue;
        CComPtr<IVMXGridAreaInstance> object;
        CheckHResult(kFile, 310, area->CreateComObject(this, &object));
        CheckHResult(kFile, 311, areas->Add(object));
    }
    for (const auto& line : gridLineInstances) {
        CComPtr<IVMXGridLineInstance> object;
        CheckHResult(kFile, 323, line->CreateComObject(this, &object));
        CheckHResult(kFile, 324, lines->Add(object));
    }
    return BuildCells(cells, arena, inGrid, kFile, 337);
}
