/*
 * Reads a grid cell's field in stream order: common part, field part, row and column, then tail.
 * The affix flag found in the field part later chooses the numeric or the plain in-grid object.
 */
#include "EPFFieldInstanceInGridObject.h"

#include "CFieldObjectInstanceInGrid.h"
#include "CNumericFieldObjectInstanceInGrid.h"
#include "RecordReads.h"

bool CEPFFieldInstanceInGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!ReadCommonPart(owner, reader, arena) || !ReadFieldPart(reader, arena))
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFFieldInstanceInGridObject");
    if (!read.Index(cell.rowNumber, 124) || !read.Index(cell.columnNumber, 127) || !ReadTail(reader, arena))
        return false;
    // Taken now because later records can change the current grid; a field at x 500 in a grid at x
    // 300 is later placed at 200.
    cell.TakeGridOffset(*factory);
    return true;
}

bool CEPFFieldInstanceInGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (hasAffixes)
        return Build<CNumericFieldObjectInstanceInGrid>(arena, 67, out, [&](auto& record) {
            FillAffixes(record);
            cell.Place(record);
        });
    return Build<CFieldObjectInstanceInGrid>(arena, 82, out, [&](auto& record) { cell.Place(record); });
}
