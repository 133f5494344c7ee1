/*
 * Reads a field value that stands in a grid cell by reusing the base class's steps, with the row
 * and column read between the field part and the tail. Building then chooses the numeric or the
 * plain in-grid class by hasAffixes.
 */
#include "EPFFieldInstanceInGridObject.h"

#include "CFieldObjectInstanceInGrid.h"
#include "CNumericFieldObjectInstanceInGrid.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFieldInstanceInGridObject";
constexpr long kRowNumberLine = 124;
constexpr long kColumnNumberLine = 127;
}  // namespace

bool CEPFFieldInstanceInGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!ReadCommonPart(owner, reader, arena) || !ReadFieldPart(reader, arena))
        return false;
    RecordReads read(reader, kFile);
    if (!read.Index(cell.rowNumber, kRowNumberLine) || !read.Index(cell.columnNumber, kColumnNumberLine) ||
        !ReadTail(reader, arena))
        return false;
    // The current grid is known only while reading, so its offset is kept for Place, which
    // subtracts it: an offsetX of 500 in a grid at 200 becomes 300.
    cell.TakeGridOffset(*factory);
    return true;
}

bool CEPFFieldInstanceInGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (hasAffixes)
        return Build<CNumericFieldObjectInstanceInGrid>(arena, 67, out, [&](auto& record) {
            // Place adjusts the offsets already in the record, so it must run after the common
            // values are filled, which Build ensures.
            FillAffixes(record);
            cell.Place(record);
        });
    return Build<CFieldObjectInstanceInGrid>(arena, 82, out, [&](auto& record) { cell.Place(record); });
}
