#include "EPFTextInstanceInGridObject.h"

#include "CStringFieldObjectInstanceInGrid.h"
#include "CTextObjectInstanceInGrid.h"
#include "EPFFactory.h"
#include "EPFFieldInstanceInGridObject.h"
#include "RecordReads.h"

bool CEPFTextInstanceInGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFTextInstanceInGridObject", arena);
    if (!read.Index(startLineNumber, 149) || !read.Index(endLineNumber, 151) || !read.Index(rowNumber, 153) ||
        !read.Index(columnNumber, 155) || !ReadTail(reader, arena, 165, 169))
        return false;
    factory->GetCurrentGridOffset(gridOffsetX, gridOffsetY);
    return true;
}

bool CEPFTextInstanceInGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    auto cell = [&](auto& record) {
        record.rowNumber = rowNumber;
        record.columnNumber = columnNumber;
        record.offsetX = OffsetInGrid(offsetX, gridOffsetX);
        record.offsetY = OffsetInGrid(offsetY, gridOffsetY);
    };
    if (!definition)
        return false;
    if (definition->definitionKind == DefinitionKind::Field)
        return Build<CStringFieldObjectInstanceInGrid>(arena, 77, out, [&](auto& record) {
            FillFieldDescription(record);
            cell(record);
        });
    if (definition->definitionKind == DefinitionKind::Text)
        return Build<CTextObjectInstanceInGrid>(arena, 98, out, cell);
    return false;
}
