/*
 * Reads a text that stands in a grid cell and builds the in-grid object its definition's kind
 * calls for. The base class's ReadTail and Build do the shared work, and the cell adds its place
 * to the import record through the callback.
 */
#include "EPFTextInstanceInGridObject.h"

#include "CStringFieldObjectInstanceInGrid.h"
#include "CTextObjectInstanceInGrid.h"
#include "EPFFactory.h"
#include "RecordReads.h"

bool CEPFTextInstanceInGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFTextInstanceInGridObject", arena);
    // Row and column lie between the line numbers and the tail, so the plain text instance's
    // ReadFromStream cannot be reused here.
    if (!read.Index(startLineNumber, 149) || !read.Index(endLineNumber, 151) || !read.Index(cell.rowNumber, 153) ||
        !read.Index(cell.columnNumber, 155) || !ReadTail(reader, arena, 165, 169))
        return false;
    cell.TakeGridOffset(*factory);
    return true;
}

bool CEPFTextInstanceInGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (!definition)
        return false;
    // The kind is tested first because FillFieldDescription casts the definition to a field.
    if (definition->definitionKind == DefinitionKind::Field)
        return Build<CStringFieldObjectInstanceInGrid>(arena, 77, out, [&](auto& record) {
            FillFieldDescription(record);
            cell.Place(record);
        });
    if (definition->definitionKind == DefinitionKind::Text)
        return Build<CTextObjectInstanceInGrid>(arena, 98, out, [&](auto& record) { cell.Place(record); });
    // Unlike the plain text instance, other kinds are refused.
    return false;
}
