/*
 * Reads a text placed in a grid cell and builds the in-grid object that suits its definition. The
 * read repeats the steps of the base text instance, with the cell's row and column between the
 * line numbers and the shared tail. Building goes through the base class's Build, whose callback
 * puts the cell's placement in the import record before the import.
 */
#include "EPFTextInstanceInGridObject.h"

#include "CStringFieldObjectInstanceInGrid.h"
#include "CTextObjectInstanceInGrid.h"
#include "EPFFactory.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTextInstanceInGridObject";
constexpr long kStartLineNumberLine = 149;
constexpr long kEndLineNumberLine = 151;
constexpr long kRowNumberLine = 153;
constexpr long kColumnNumberLine = 155;
constexpr long kVerticalOffsetBytesLeftLine = 165;
constexpr long kVerticalOffsetLine = 169;
}  // namespace

bool CEPFTextInstanceInGridObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    // The direct base's read is passed over because it goes from the line numbers straight to the
    // tail, which would take the row and column for tail data.
    if (!CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    RecordReads read(reader, kFile, arena);
    if (!read.Index(startLineNumber, kStartLineNumberLine) || !read.Index(endLineNumber, kEndLineNumberLine) ||
        !read.Index(cell.rowNumber, kRowNumberLine) || !read.Index(cell.columnNumber, kColumnNumberLine) ||
        !ReadTail(reader, arena, kVerticalOffsetBytesLeftLine, kVerticalOffsetLine))
        return false;
    cell.TakeGridOffset(*factory);
    return true;
}

bool CEPFTextInstanceInGridObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    // Unlike the plain text instance, one without a definition is refused here.
    if (!definition)
        return false;
    if (definition->definitionKind == DefinitionKind::Field)
        return Build<CStringFieldObjectInstanceInGrid>(arena, 77, out, [&](auto& record) {
            FillFieldDescription(record);
            cell.Place(record);
        });
    if (definition->definitionKind == DefinitionKind::Text)
        return Build<CTextObjectInstanceInGrid>(arena, 98, out, [&](auto& record) { cell.Place(record); });
    return false;
}
