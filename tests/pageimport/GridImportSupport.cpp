/*
 * Builds one fixed model of grids, turns it into the bytes of a page stream, and checks the
 * imported COM objects against that model. The writer and the checks meet only in the model, so an
 * index stored in an instance has to mean the same to both: a position in the model's vectors. The
 * expected values are worked out again from the raw fields, with geometry from the instance or its
 * definition and positions relative to the grid. ExpectGridsAt walks the section's objects in
 * model order and hands each to ExpectGrid, which takes the cross-tab or the OLAP path. A test may
 * change the model first, provided it writes and checks the same one.
 */
#include "GridImportSupport.h"

using namespace stream_records;

GridPageModel FullGridModel()
{
    GridPageModel m;
    // The assignment replaces the vector's default entry, so entry 0 is listed again as {} and the
    // filled entry gets index 1. The first cross-tab uses the filled entries; the other two grids
    // use the defaults.
    m.adornments = {{}, {2, 2, 2, 2, 0, 0x123456, 0xABCDEF, 30}};
    m.objectFormats = {{}, {0x01, 2, std::uint16_t{90}, std::int16_t{-1}, 0x20u}};
    // These take definition indexes 0 and 1, so the first head definition below is index 2. Adding
    // a grid definition shifts the index that every head instance has to name.
    m.gridDefinitions = {
        {{100, 200, 5000, 3000, {1, 2, 3, 4}}, 0x0B, 7, 1, 2, std::wstring(L"Sales by region"),
         std::wstring(L"CrossTab1")},
        {{0, 0, 10, 10}},
    };
    m.headDefinitions = {{{40, 50, 900, 120}, std::wstring(L"Heading"), std::wstring(L"Head1")}};
    m.gridLines = {{1, 0x00FF00}, {3, 0x0000FF}};
    m.section = {0, 1000, 12240, 9000, 0xEEEEEE, 4};

    GridPageModel::Grid crossTab;
    // Flags 0x0F set all four low bits: split at top (0x01), split at bottom (0x02), own geometry
    // (0x04) and visible (0x08). The fourth value, 0, is the definition index.
    crossTab.instance.common = {0x0C | 0x03, 1, 1, 0, 1000, 2000, 4000, 2500};
    crossTab.instance.trailer = {std::wstring(L"own tip"), std::wstring(L"http://example.test/x")};
    using Area = GridPageModel::Area;
    // Area positions are in the same coordinates as the grid's, and the object reports them
    // relative to it: the row at (1000, 2250) is expected at (0, 250). The last column's 0xFE sets
    // every trailing bit except the lowest, so it must not count as a grand total.
    crossTab.areas = {
        {Area::Row, {{1000, 2000, 4000, 250, 0x111111}, 0, std::uint8_t{0}}},  // at the grid's own offset
        {Area::Column, {{1500, 2000, 800, 2500, 0x222222}, 1, std::uint8_t{1}}},
        {Area::Label, {}, {{1000, 2250, 500, 250, 0x333333}, 0, 0, 0, 0, std::uint8_t{0x04}}},
        {Area::Row, {{1000, 2250, 4000, 250, 0x444444}, 2, std::uint8_t{0x01}}},
        {Area::Row, {{1000, 2500, 4000, 250}, 3}},  // without the trailing byte: no grand total
        {Area::Label, {}, {{2000, 2500, 500, 250}, 1, 2, 3, 4}},  // without it: no text
        {Area::Column, {{2500, 2000, 800, 2500}, 65535, std::uint8_t{0xFE}}},
    };
    // The last line makes the subtraction wrap: -2147483643 less the grid's 1000 does not fit 32
    // bits and comes out as 2147482653.
    crossTab.lines = {{1000, 2250, 5000, 2250, 0}, {1500, 2000, 1500, 4500, 1}, {-2147483643, 0, 0x7FFFFFFF, 3, 0}};
    m.grids.push_back(crossTab);

    GridPageModel::Grid empty;
    // Without 0x04 the geometry is that of definition 1: offset (0, 0), size 10 by 10. That
    // definition has no names either, so tip and object name are expected empty.
    empty.instance.common = {0x08, 0, 0, 1};  // the definition's geometry, no tip of its own
    m.grids.push_back(empty);

    // The label-origin example: a label that spans row 0 only 50 below the grid, a later one that
    // spans column 0 only 30 right of it, and labels spanning more that do not count.
    GridPageModel::Grid olap;
    olap.instance.common = {0x0C, 0, 0, 0, 6000, 3000, 3000, 2000};
    olap.instance.pointAndSize = std::array<std::int32_t, 4>{1, 2, 3, 4};
    // One of the two bits in 0x30, at least one of which ExpectGrid requires, besides the bookmark
    // itself, before it expects a bookmark object.
    olap.instance.common.flags |= 0x10;
    // The tip is present but empty, which counts as no tip: the display name of definition 0,
    // "Sales by region", is expected instead. The empty hyperlink has no such fallback.
    olap.instance.trailer = {std::wstring(L""), std::wstring(L""),
                             BookmarkFields{107, L"report://sales", L"Part", L"/Sales"}};
    olap.areas = {
        {Area::Label, {}, {{6000, 3025, 600, 25}, 0, 0, 0, 0, std::uint8_t{0x04}}},
        {Area::Label, {}, {{6000, 3050, 600, 25}, 0, 1, 0, 2}},
        {Area::Label, {}, {{6030, 3300, 600, 25}, 1, 0, 2, 0}},
        {Area::Label, {}, {{6100, 3100, 600, 25}, 0, 0, 1, 0}},  // spans two rows
        {Area::Row, {{6000, 3050, 3000, 250}, 0, std::uint8_t{1}}},
    };
    olap.lines = {{6000, 3050, 9000, 3050, 1}};
    olap.heads = {{{0x08, 1, 0, 2}}};  // the head definition's geometry
    m.grids.push_back(olap);
    return m;
}

StreamBytes WriteGridPage(const GridPageModel& m)
{
    TestStreamWriter w;
    // The report record goes first because grid and head definitions are refused without one.
    Report(w, {});
    for (const auto& r : m.adornments)
        Adornment(w, r);
    for (const auto& r : m.objectFormats)
        ObjectFormat(w, r);
    // Grid definitions are written before head definitions, the order in which DefinitionOf
    // numbers them. Swapping the two loops would make instances name the wrong definitions.
    for (const auto& r : m.gridDefinitions)
        GridDefinition(w, r);
    for (const auto& r : m.headDefinitions)
        OlapHeadDefinition(w, r);
    for (const auto& r : m.gridLines)
        GridLine(w, r);
    Page(w, {});
    Section(w, m.section);
    for (const auto& grid : m.grids) {
        GridInstance(w, grid.instance);
        for (const auto& area : grid.areas) {
            switch (area.kind) {
            case GridPageModel::Area::Row: GridRow(w, area.numbered); break;
            case GridPageModel::Area::Column: GridColumn(w, area.numbered); break;
            case GridPageModel::Area::Label: GridLabel(w, area.label); break;
            }
        }
        for (const auto& line : grid.lines)
            GridLineInstanceRecord(w, line);
        GridEnd(w);
        // Heads follow the grid's end and come before the next grid, because a head belongs to the
        // grid just before it in the section.
        for (const auto& head : grid.heads) {
            OlapHeadInstance(w, head);
            OlapHeadEnd(w);
        }
    }
    SectionEnd(w);
    End(w);
    return w.Bytes();
}

namespace {

struct Point {
    std::int32_t x;
    std::int32_t y;
};

// Subtracts in unsigned arithmetic so that the result wraps modulo 2^32. A plain signed
// subtraction would be undefined behaviour for the extreme coordinates in the model.
std::int32_t Minus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// What an instance of the model takes from its definition.
struct DefinitionView {
    // The pointers lead into the model, so a view must not outlive it or be kept across a change
    // to its definition vectors.
    const DefinitionFields* common;
    const std::optional<std::wstring>* displayName;
    const std::optional<std::wstring>* objectName;
};

DefinitionView DefinitionOf(const GridPageModel& m, std::uint16_t index)
{
    // One index runs over both vectors, grid definitions first. With two grid definitions, index 1
    // is the second of them and index 2 is head definition 0.
    if (index < m.gridDefinitions.size()) {
        const auto& d = m.gridDefinitions[index];
        return {&d.common, &d.displayName, &d.objectName};
    }
    // An index past both vectors makes at() throw, which ends the test instead of comparing with
    // stray memory.
    const auto& d = m.headDefinitions.at(index - m.gridDefinitions.size());
    return {&d.common, &d.displayName, &d.objectName};
}

struct Geometry {
    Point offset;
    std::int32_t width;
    std::int32_t height;
};

Geometry GeometryOf(const GridPageModel& m, const InstanceFields& r)
{
    // Flag 0x04 says that the instance carries its own geometry. Otherwise all four values come
    // from the definition; the two sources are not mixed.
    if (r.flags & 0x04)
        return {{r.offsetX, r.offsetY}, r.width, r.height};
    const DefinitionFields& d = *DefinitionOf(m, r.definition).common;
    return {{d.offsetX, d.offsetY}, d.width, d.height};
}

// The last label spanning row 0 only gives y, the last spanning column 0 only gives x.
Point LabelOrigin(const GridPageModel::Grid& grid, Point origin)
{
    // Each coordinate starts at the grid's own offset and is overwritten by each matching label,
    // so the last match wins and a coordinate without a match stays. With the grid at y 3000 and
    // row-0 labels at y 3025 and then 3050, y ends as 3050.
    for (const auto& area : grid.areas) {
        if (area.kind != GridPageModel::Area::Label)
            continue;
        const GridLabelFields& l = area.label;
        if (l.startRow == 0 && l.endRow == 0)
            origin.y = l.area.offsetY;
        if (l.startColumn == 0 && l.endColumn == 0)
            origin.x = l.area.offsetX;
    }
    return origin;
}

// The common layer of a built object: its geometry (given), flags, texts and kind.
void ExpectCommon(const GridPageModel& m, const InstanceFields& r, const InstanceTrailer& t,
                  IVMXReportObjectInstance* object, const Geometry& geometry, VxObjectInstanceKindEnum kind)
{
    using R = IVMXReportObjectInstance;
    EXPECT_EQ(kind, Get(object, &R::get_Kind));
    EXPECT_EQ(geometry.offset.x, Get(object, &R::get_OffsetX));
    EXPECT_EQ(geometry.offset.y, Get(object, &R::get_OffsetY));
    EXPECT_EQ(geometry.width, Get(object, &R::get_Width));
    EXPECT_EQ(geometry.height, Get(object, &R::get_Height));
    EXPECT_EQ(Bool(r.flags & 0x08), Get(object, &R::get_Visible));
    EXPECT_EQ(Bool(r.flags & 0x01), Get(object, &R::get_SplitAtTop));
    EXPECT_EQ(Bool(r.flags & 0x02), Get(object, &R::get_SplitAtBottom));
    const DefinitionView definition = DefinitionOf(m, r.definition);
    // A missing tip and an empty one are treated alike; both fall back to the definition's display
    // name, or to empty text if that is missing too.
    const std::wstring tip = t.toolTipText.value_or(L"");
    EXPECT_EQ(tip.empty() ? definition.displayName->value_or(L"") : tip, GetText(object, &R::get_ToolTipText));
    EXPECT_EQ(t.hyperlink.value_or(L""), GetText(object, &R::get_HyperLink));
    EXPECT_EQ(definition.objectName->value_or(L""), GetText(object, &R::get_ReportObjectName));
    // The border colour shows that the instance's border index was resolved to the right
    // adornment, since the two entries of the model differ.
    const AdornmentFields& adornment = m.adornments.at(r.border);
    CComPtr<IVMXRuntimeBorder> border;
    EXPECT_EQ(S_OK, object->get_Border(&border));
    ASSERT_TRUE(border);
    EXPECT_EQ(adornment.borderColor, Get(border.p, &IVMXRuntimeBorder::get_BorderColor));
}

void ExpectAreas(const GridPageModel::Grid& grid, IVMXGridAreaInstances* areas, Point origin)
{
    // Stops here on a different count, so the loop does not ask the collection for items it may
    // not have.
    ASSERT_EQ(static_cast<long>(grid.areas.size()), CountOf(areas));
    for (std::size_t i = 0; i < grid.areas.size(); ++i) {
        SCOPED_TRACE("area " + std::to_string(i));
        const GridPageModel::Area& a = grid.areas[i];
        CComPtr<IVMXGridAreaInstance> object = ItemOf<IVMXGridAreaInstance>(areas, static_cast<long>(i));
        ASSERT_TRUE(object);
        // Only one of the two members is filled for a given kind; the other keeps its defaults, so
        // the area has to be read from the matching one.
        const GridAreaFields& r = a.kind == GridPageModel::Area::Label ? a.label.area : a.numbered.area;
        using A = IVMXGridAreaInstance;
        EXPECT_EQ(Minus(r.offsetX, origin.x), Get(object.p, &A::get_OffsetX));
        EXPECT_EQ(Minus(r.offsetY, origin.y), Get(object.p, &A::get_OffsetY));
        EXPECT_EQ(r.width, Get(object.p, &A::get_Width));
        EXPECT_EQ(r.height, Get(object.p, &A::get_Height));
        EXPECT_EQ(r.backgroundColor, Get(object.p, &A::get_BackgroundColor));
        // A record without the trailing byte must look like one with the byte 0: no grand total
        // and no text. Rows and columns use bit 0x01, labels bit 0x04.
        const std::uint8_t trailing = (a.kind == GridPageModel::Area::Label ? a.label.trailing : a.numbered.trailing)
                                          .value_or(0);
        switch (a.kind) {
        case GridPageModel::Area::Row: {
            CComPtr<IVMXGridRowInstance> row = As<IVMXGridRowInstance>(object.p);
            EXPECT_EQ(a.numbered.number, Get(row.p, &IVMXGridRowInstance::get_RowNumber));
            EXPECT_EQ(Bool(trailing & 1), Get(row.p, &IVMXGridRowInstance::get_IsGrandTotalRow));
            break;
        }
        case GridPageModel::Area::Column: {
            CComPtr<IVMXGridColumnInstance> column = As<IVMXGridColumnInstance>(object.p);
            EXPECT_EQ(a.numbered.number, Get(column.p, &IVMXGridColumnInstance::get_ColumnNumber));
            EXPECT_EQ(Bool(trailing & 1), Get(column.p, &IVMXGridColumnInstance::get_IsGrandTotalColumn));
            break;
        }
        case GridPageModel::Area::Label: {
            CComPtr<IVMXGridLabelInstance> label = As<IVMXGridLabelInstance>(object.p);
            using L = IVMXGridLabelInstance;
            EXPECT_EQ(a.label.startRow, Get(label.p, &L::get_StartRowNumber));
            EXPECT_EQ(a.label.endRow, Get(label.p, &L::get_EndRowNumber));
            EXPECT_EQ(a.label.startColumn, Get(label.p, &L::get_StartColumnNumber));
            EXPECT_EQ(a.label.endColumn, Get(label.p, &L::get_EndColumnNumber));
            EXPECT_EQ(Bool(trailing & 4), Get(label.p, &L::get_HasText));
            break;
        }
        }
    }
}

void ExpectLines(const GridPageModel& m, const GridPageModel::Grid& grid, IVMXGridLineInstances* lines, Point origin)
{
    ASSERT_EQ(static_cast<long>(grid.lines.size()), CountOf(lines));
    for (std::size_t i = 0; i < grid.lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const GridLineInstanceFields& r = grid.lines[i];
        CComPtr<IVMXGridLineInstance> line = ItemOf<IVMXGridLineInstance>(lines, static_cast<long>(i));
        ASSERT_TRUE(line);
        using D = IVMXDrawingObjectInstance;
        // The coordinates are read through the drawing-object interface D, and both ends are moved
        // by the same origin as the areas. The line from (1000, 2250) to (5000, 2250) becomes (0,
        // 250) to (4000, 250).
        EXPECT_EQ(Minus(r.startX, origin.x), Get<D>(line.p, &D::get_StartX));
        EXPECT_EQ(Minus(r.startY, origin.y), Get<D>(line.p, &D::get_StartY));
        EXPECT_EQ(Minus(r.endX, origin.x), Get<D>(line.p, &D::get_EndX));
        EXPECT_EQ(Minus(r.endY, origin.y), Get<D>(line.p, &D::get_EndY));
        // The line record holds only an index into the grid-line styles; colour and style number
        // come from that entry.
        const GridLineFields& style = m.gridLines.at(r.gridLine);
        EXPECT_EQ(style.lineColor, Get<D>(line.p, &D::get_LineColor));
        EXPECT_EQ(style.lineStyle, Get<D>(line.p, &D::get_LineStyle));
        EXPECT_EQ(vxGridLineUndefined, Get(line.p, &IVMXGridLineInstance::get_GridLineType));
    }
}

// The cross-tab's children, placed relative to origin; cells come from no record kind here.
void ExpectCrossTab(const GridPageModel& m, const GridPageModel::Grid& grid, IVMXCrossTabObjectInstance* crossTab,
                    Point origin)
{
    CComPtr<IVMXGridAreaInstances> areas;
    CComPtr<IVMXGridLineInstances> lines;
    CComPtr<IVMXReportObjectInstances> cells;
    ASSERT_EQ(S_OK, crossTab->get_GridAreas(&areas));
    ASSERT_EQ(S_OK, crossTab->get_GridLines(&lines));
    ASSERT_EQ(S_OK, crossTab->get_InGridReportObjectInstances(&cells));
    ExpectAreas(grid, areas, origin);
    ExpectLines(m, grid, lines, origin);
    EXPECT_EQ(0, CountOf(cells.p));
}

void ExpectGrid(const GridPageModel& m, const GridPageModel::Grid& grid, IVMXReportObjectInstance* object)
{
    // A failed ASSERT leaves only the function it stands in, so the remaining grids are still
    // checked by the caller.
    ASSERT_TRUE(object);
    const Geometry read = GeometryOf(m, grid.instance.common);
    // Heads alone decide the kind: a grid without one is a plain cross-tab, placed from its own
    // offset with no label origin applied.
    if (grid.heads.empty()) {
        ExpectCommon(m, grid.instance.common, grid.instance.trailer, object, read, vxObjectInstanceKindCrossTabObject);
        ExpectCrossTab(m, grid, As<IVMXCrossTabObjectInstance>(object), read.offset);
        return;
    }
    ExpectCommon(m, grid.instance.common, grid.instance.trailer, object, read, vxObjectInstanceKindOlapObject);
    CComPtr<IVMXReportPartBookmark> bookmark;
    EXPECT_EQ(S_OK, object->get_ReportPartBookmark(&bookmark));
    EXPECT_EQ(grid.instance.trailer.bookmark && (grid.instance.common.flags & 0x30), bookmark != nullptr);
    CComPtr<IVMXOlapObjectInstance> olap = As<IVMXOlapObjectInstance>(object);
    CComPtr<IVMXCrossTabObjectInstance> crossTab;
    CComPtr<IVMXOlapSectHeadObjectInstance> head;
    ASSERT_EQ(S_OK, olap->get_GridObjectInstance(&crossTab));
    ASSERT_EQ(S_OK, olap->get_SectionHeadingInstance(&head));
    ASSERT_TRUE(crossTab);
    ASSERT_TRUE(head);
    // The cross-tab moves to the label origin, relative to the OLAP grid, and shrinks by the move.
    const Point origin = LabelOrigin(grid, read.offset);
    // For the model's OLAP grid, y moves from 3000 to 3050, so the inner cross-tab is expected at
    // y 50 with height 2000 - 50 = 1950. The right and bottom edges stay where they were.
    const Geometry moved{{Minus(origin.x, read.offset.x), Minus(origin.y, read.offset.y)},
                         Minus(read.width, Minus(origin.x, read.offset.x)),
                         Minus(read.height, Minus(origin.y, read.offset.y))};
    // The same instance record describes both the OLAP object and the cross-tab inside it, so
    // flags, texts and border are expected on both; only geometry and kind differ.
    ExpectCommon(m, grid.instance.common, grid.instance.trailer, As<IVMXReportObjectInstance>(crossTab.p), moved,
                 vxObjectInstanceKindCrossTabObject);
    // The children are measured from the label origin, not from the OLAP grid's offset as in the
    // plain case.
    ExpectCrossTab(m, grid, crossTab, origin);
    // The head is placed relative to the OLAP grid; the last head read is the one built.
    const OlapHeadInstanceFields& lastHead = grid.heads.back();
    const InstanceFields& h = lastHead.common;
    const Geometry headRead = GeometryOf(m, h);
    // The head takes the grid's read offset, not the label origin, and keeps its size. The model's
    // head, at (40, 50) from its definition, lands at (40 - 6000, 50 - 3000) = (-5960, -2950).
    const Geometry headPlaced{{Minus(headRead.offset.x, read.offset.x), Minus(headRead.offset.y, read.offset.y)},
                              headRead.width, headRead.height};
    ExpectCommon(m, h, lastHead.trailer, As<IVMXReportObjectInstance>(head.p), headPlaced,
                 vxObjectInstanceKindOlapSectionHead);
    CComPtr<IVMXReportObjectInstances> inHead;
    ASSERT_EQ(S_OK, head->get_InSectHeadObjectInstances(&inHead));
    EXPECT_EQ(0, CountOf(inHead.p));
}

}  // namespace

void ExpectGridsAt(const char* file, int line, const GridPageModel& m, IVMXSectionInstance* section)
{
    // Adds the caller's file and line to every failure reported below, which would otherwise show
    // only the line inside a shared helper.
    testing::ScopedTrace trace(file, line, "ExpectGrids");
    ASSERT_TRUE(section);
    CComPtr<IVMXReportObjectInstances> objects;
    ASSERT_EQ(S_OK, section->get_ReportObjectInstances(&objects));
    ASSERT_EQ(static_cast<long>(m.grids.size()), CountOf(objects.p));
    for (std::size_t i = 0; i < m.grids.size(); ++i) {
        SCOPED_TRACE("grid " + std::to_string(i));
        ExpectGrid(m, m.grids[i], ItemOf<IVMXReportObjectInstance>(objects.p, static_cast<long>(i)));
    }
}
