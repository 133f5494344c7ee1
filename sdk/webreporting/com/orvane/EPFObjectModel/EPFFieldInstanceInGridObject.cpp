#include "EPFFieldInstanceInGridObject.h"

#include "CFieldObjectInstanceInGrid.h"
#include "CNumericFieldObjectInstanceInGrid.h"
#include "RecordReads.h"

bool CEPFFieldInstanceInGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!ReadCommonPart(owner, reader, arena) || !ReadFieldPart(reader, arena))
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFFieldInstanceInGridObject");
    if (!read.Index(rowNumber, 124) || !read.Index(columnNumber, 127) || !ReadTail(reader, arena))
        return false;
    factory->GetCurrentGridOffset(gridOffsetX, gridOffsetY);
    return true;
}

bool CEPFFieldInstanceInGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    auto cell = [&](auto& record) {
        record.rowNumber = rowNumber;
        record.columnNumber = columnNumber;
        record.offsetX = OffsetInGrid(offsetX, gridOffsetX);
        record.offsetY = OffsetInGrid(offsetY, gridOffsetY);
    };
    if (hasAffixes)
        return Build<CNumericFieldObjectInstanceInGrid>(arena, 67, out, [&](auto& record) {
            FillAffixes(record);
            cell(record);
        });
    return Build<CFieldObjectInstanceInGrid>(arena, 82, out, cell);
}
