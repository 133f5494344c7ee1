// Fields and texts in grid cells through the registered page factory: field, numeric field, text
// and string field cells of a cross-tab, placed relative to their grid, with their rows, columns
// and paragraphs; cloned, compared, saved and loaded; a cell with no grid or head is never built.
#include <gtest/gtest.h>

#include <windows.h>

#include "ContentRecordsSupport.h"
#include "GridStreamRecords.h"
#include "ObjectChecks.h"
#include "PageImportSupport.h"

using namespace stream_records;

namespace {

// Definitions: 0 a cross-tab, 1 a field, 2 a text.
struct CellPage {
    GridInstanceFields grid;
    std::vector<FieldInGridFields> fields;
    std::vector<TextInGridFields> texts;  // after the fields; the first with its own paragraphs
    std::vector<ParagraphModel> paragraphs;
};

// The offsets use the same coordinates as the grid's own, not ones relative to it; ExpectCellAt
// subtracts the grid's offset to get what an imported cell must report.
InstanceFields Placed(std::uint16_t definition, std::int32_t x, std::int32_t y)
{
    InstanceFields common;
    common.flags = 0x08 | 0x04;
    common.definition = definition;
    common.offsetX = x;
    common.offsetY = y;
    common.width = 40;
    common.height = 10;
    return common;
}

// The order of the model is the order of the cells on the page: the plain field is cell 0, the
// numeric one 1, the text 2 and the string field 3. The tests index cells by these positions, so a
// new entry here shifts the ones behind it.
CellPage FullCellPage()
{
    CellPage p;
    p.grid.common = Placed(0, 100, 50);
    FieldInGridFields field;
    field.field = On(1, {L"12"});
    field.field.common = Placed(1, 120, 80);
    field.rowNumber = 2;
    field.columnNumber = 3;
    // Both cells use definition 1 and the same string; the affixes alone make this one numeric. A
    // prefix of "$" before "12" gives the object text "$12".
    FieldInGridFields numeric = field;
    numeric.field.affixes = std::array<std::wstring, 10>{L"$"};
    // With the grid at (100, 50), the cell must report offsets of -10 and -10.
    numeric.field.common = Placed(1, 90, 40);  // before the grid: a negative offset in it
    numeric.rowNumber = 4;
    p.fields = {field, numeric};
    TextInGridFields text;
    text.text.common = Placed(2, 150, 60);
    text.rowNumber = 1;
    text.columnNumber = 1;
    TextInGridFields stringField = text;
    // A text cell record on the field definition must arrive as a string field cell. It sits on
    // the grid's corner, so both of its offsets must be 0, and it keeps row 1 and column 1 from
    // the copied text.
    stringField.text.common = Placed(1, 100, 50);
    p.texts = {text, stringField};
    p.paragraphs = {ParagraphModel{}};
    p.paragraphs[0].lines = {LineModel{}};
    ElementModel run;
    run.text.text = L"in a cell";
    p.paragraphs[0].lines[0].elements = {run};
    return p;
}

// The three definitions must be written in this order, because instances name them by position:
// cross-tab 0, field 1, text 2. Without a grid, just the grid instance and its end record are left
// out; the definitions and the cell records stay, so the cells have no grid to belong to.
StreamBytes WriteCellPage(const CellPage& p, bool withGrid = true)
{
    TestStreamWriter w;
    Report(w, {});
    FontColor(w, {});
    ObjectFormat(w, {});
    Adornment(w, {});
    FieldFormat(w);
    GridDefinition(w, {});
    FieldDefinition(w, {});
    TextDefinition(w, {}, false);
    Page(w, {});
    Section(w, {});
    if (withGrid)
        GridInstance(w, p.grid);
    for (const auto& field : p.fields)
        FieldInGridInstance(w, field);
    for (std::size_t i = 0; i < p.texts.size(); ++i) {
        // The flag says that paragraphs follow, so it must agree with the block below: the first
        // text gets one paragraph with one line and one run, closed by the end record. Other
        // paragraphs, lines or runs added to the model would not be written.
        TextInGridInstance(w, p.texts[i], i == 0);
        if (i == 0) {
            Paragraph(w, {});
            stream_records::TextLine(w, 0);
            TextElement(w, p.paragraphs[0].lines[0].elements[0].text);
            Record(w, page_tags::kGridParagraphsEnd);
        }
    }
    if (withGrid)
        GridEnd(w);
    SectionEnd(w);
    End(w);
    return w.Bytes();
}

// Cells are reached through the grid, not through the section: the first object of the section
// must be the cross-tab. The result is null when that object is not one.
CComPtr<IVMXReportObjectInstances> CellsOf(IVMXPageObjectInstance* page)
{
    CComPtr<IVMXReportObjectInstances> objects, cells;
    EXPECT_EQ(S_OK, SectionAt(page, 0)->get_ReportObjectInstances(&objects));
    CComPtr<IVMXCrossTabObjectInstance> grid = As<IVMXCrossTabObjectInstance>(ItemOf<IVMXReportObjectInstance>(objects.p, 0).p);
    if (grid) {
        EXPECT_EQ(S_OK, grid->get_InGridReportObjectInstances(&cells));
    }
    return cells;
}

template <class I>
void ExpectCellAt(const char* file, int line, IVMXReportObjectInstance* object, VxObjectInstanceKindEnum kind,
                  const InstanceFields& common, const CellPage& p, std::uint16_t row, std::uint16_t column)
{
    testing::ScopedTrace trace(file, line, "ExpectCell");
    ASSERT_TRUE(object);
    VxObjectInstanceKindEnum actual{};
    EXPECT_EQ(S_OK, object->get_Kind(&actual));
    EXPECT_EQ(kind, actual);
    long value = 0;
    EXPECT_EQ(S_OK, object->get_OffsetX(&value));
    EXPECT_EQ(common.offsetX - p.grid.common.offsetX, value);
    EXPECT_EQ(S_OK, object->get_OffsetY(&value));
    EXPECT_EQ(common.offsetY - p.grid.common.offsetY, value);
    CComPtr<I> cell = As<I>(object);
    ASSERT_TRUE(cell);
    EXPECT_EQ(S_OK, cell->get_RowNumber(&value));
    EXPECT_EQ(row, value);
    EXPECT_EQ(S_OK, cell->get_ColumnNumber(&value));
    EXPECT_EQ(column, value);
}
// A macro, so that file and line are those of the call and a failure names the cell it concerns.
#define ExpectCell(I, object, kind, common, p, row, column) \
    ExpectCellAt<I>(__FILE__, __LINE__, (object), (kind), (common), (p), (row), (column))

}  // namespace

TEST(CellRecords, FieldsAndTextsInAGridAreItsCells)
{
    const CellPage p = FullCellPage();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteCellPage(p));
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> cells = CellsOf(page);
    ASSERT_TRUE(cells);
    // Stops here on another count, since the fixed indexes 0 to 3 below depend on it.
    ASSERT_EQ(4, CountOf(cells.p));
    auto at = [&](long i) { return ItemOf<IVMXReportObjectInstance>(cells.p, i); };
    const FieldInGridFields& f = p.fields[0];
    const FieldInGridFields& n = p.fields[1];
    ExpectCell(IVMXFieldObjectInstanceInGrid, at(0), vxObjectInstanceKindFieldObjectInGrid, f.field.common, p,
               f.rowNumber, f.columnNumber);
    ExpectCell(IVMXNumericFieldObjectInstanceInGrid, at(1), vxObjectInstanceKindNumericFieldObjectInGrid,
               n.field.common, p, n.rowNumber, n.columnNumber);
    ExpectCell(IVMXTextObjectInstanceInGrid, at(2), vxObjectInstanceKindTextObjectInGrid, p.texts[0].text.common, p,
               p.texts[0].rowNumber, p.texts[0].columnNumber);
    ExpectCell(IVMXStringFieldObjectInstanceInGrid, at(3), vxObjectInstanceKindStringFieldObjectInGrid,
               p.texts[1].text.common, p, p.texts[1].rowNumber, p.texts[1].columnNumber);
    CComBSTR text;
    EXPECT_EQ(S_OK, at(2)->GetObjectText(&text));
    EXPECT_EQ(L"in a cell", Text(text));
    // Frees the first string before the variable is passed again, as the getter overwrites the
    // pointer without releasing what it held.
    text.Empty();
    EXPECT_EQ(S_OK, at(1)->GetObjectText(&text));
    EXPECT_EQ(L"$12", Text(text));
}

TEST(CellRecords, ImportedCellsCloneCompareSaveAndLoad)
{
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteCellPage(FullCellPage()));
    ASSERT_TRUE(page);
    ExpectCopies(page);
}

TEST(CellRecords, CellsWithoutAGridAreAcceptedAndNeverBuilt)
{
    // Starts as a failure code, so that S_OK below can only come from the import.
    HRESULT hr = E_UNEXPECTED;
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteCellPage(FullCellPage(), false), &hr);
    EXPECT_EQ(S_OK, hr);
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> objects;
    EXPECT_EQ(S_OK, SectionAt(page, 0)->get_ReportObjectInstances(&objects));
    // The orphaned cells must not turn up as ordinary objects of the section either.
    EXPECT_EQ(0, CountOf(objects.p));
}

TEST(CellRecords, ATextCellOnADefinitionOfAnotherKindFails)
{
    CellPage p = FullCellPage();
    // Text cells are built on a text or a field definition. Definition 0 exists but is neither, so
    // the whole import fails and no page is returned.
    p.texts[1].text.common.definition = 0;  // the cross-tab definition
    HRESULT hr = S_OK;
    EXPECT_FALSE(ImportPage(NewPageFactory(), WriteCellPage(p), &hr));
    EXPECT_EQ(E_FAIL, hr);
}
