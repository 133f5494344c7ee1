/*
 * Writes cross-tab and OLAP grid records into a TestStreamWriter, each opened with its tag and
 * closed by EndRecord. The order of the calls is the format: an optional field carries no marker
 * of its own, so a writer stops at the first missing one rather than skip it. Small helpers write
 * the beginnings that several kinds share, and rows and columns differ in their tag alone.
 */
#include "GridStreamRecords.h"

namespace stream_records {

using namespace grid_tags;

namespace {

// An object name without a display name is dropped: written alone, it would stand where the
// display name belongs.
void Names(TestStreamWriter& w, const std::optional<std::wstring>& displayName,
           const std::optional<std::wstring>& objectName)
{
    if (displayName) {
        w.String(*displayName);
        if (objectName)
            w.String(*objectName);
    }
}

// The common part and the tool tip and hyperlink; true when both strings were written.
bool InstanceAndTexts(TestStreamWriter& w, const InstanceFields& common, const InstanceTrailer& t)
{
    InstanceCommon(w, common);
    // A missing tool tip returns false even when a hyperlink is given, so nothing that comes after
    // the texts is written.
    if (!t.toolTipText)
        return false;
    w.String(*t.toolTipText);
    if (!t.hyperlink)
        return false;
    w.String(*t.hyperlink);
    return true;
}

// Leaves the record open: the caller adds its own fields and must call EndRecord.
void Area(TestStreamWriter& w, std::uint16_t tag, const GridAreaFields& r)
{
    w.BeginRecord(tag).Point(r.offsetX, r.offsetY).Size(r.width, r.height).UInt32(r.backgroundColor);
}

// A row or a column.
void NumberedArea(TestStreamWriter& w, std::uint16_t tag, const GridRowFields& r)
{
    Area(w, tag, r.area);
    w.Index(r.number);
    if (r.trailing)
        w.Byte(*r.trailing);
    w.EndRecord();
}

}  // namespace

void GridDefinition(TestStreamWriter& w, const GridDefinitionFields& r)
{
    w.BeginRecord(kGridDefinition);
    DefinitionCommon(w, r.common);
    w.Byte(r.flags).UInt32(r.value).Index(r.firstIndex).Index(r.secondIndex);
    Names(w, r.displayName, r.objectName);
    w.EndRecord();
}

void OlapHeadDefinition(TestStreamWriter& w, const OlapHeadDefinitionFields& r)
{
    w.BeginRecord(kOlapHeadDefinition);
    DefinitionCommon(w, r.common);
    Names(w, r.displayName, r.objectName);
    w.EndRecord();
}

void GridInstance(TestStreamWriter& w, const GridInstanceFields& r)
{
    w.BeginRecord(kGridInstance);
    // With a tool tip but no hyperlink the record ends after the tool tip, and a given point, size
    // or bookmark is ignored.
    if (InstanceAndTexts(w, r.common, r.trailer) && r.pointAndSize) {
        const auto& v = *r.pointAndSize;
        // The array holds x, y, width and height in that order.
        w.Point(v[0], v[1]).Size(v[2], v[3]);
        Bookmark(w, r.trailer.bookmark);
    }
    w.EndRecord();
}

void GridEnd(TestStreamWriter& w)
{
    w.BeginRecord(kGridEnd).EndRecord();
}

void OlapHeadInstance(TestStreamWriter& w, const OlapHeadInstanceFields& r)
{
    w.BeginRecord(kOlapHeadInstance);
    if (InstanceAndTexts(w, r.common, r.trailer))
        Bookmark(w, r.trailer.bookmark);
    w.EndRecord();
}

void OlapHeadEnd(TestStreamWriter& w)
{
    w.BeginRecord(kOlapHeadEnd).EndRecord();
}

void GridRow(TestStreamWriter& w, const GridRowFields& r)
{
    NumberedArea(w, kGridRow, r);
}

void GridColumn(TestStreamWriter& w, const GridRowFields& r)
{
    NumberedArea(w, kGridColumn, r);
}

void GridLabel(TestStreamWriter& w, const GridLabelFields& r)
{
    Area(w, kGridLabel, r.area);
    w.Index(r.startRow).Index(r.startColumn).Index(r.endRow).Index(r.endColumn);
    if (r.trailing)
        w.Byte(*r.trailing);
    w.EndRecord();
}

void GridLine(TestStreamWriter& w, const GridLineFields& r)
{
    w.BeginRecord(kGridLine).Enum(r.lineStyle).UInt32(r.lineColor).EndRecord();
}

void GridLineInstanceRecord(TestStreamWriter& w, const GridLineInstanceFields& r)
{
    w.BeginRecord(kGridLineInstance).Point(r.startX, r.startY).Point(r.endX, r.endY).Index(r.gridLine).EndRecord();
}

}  // namespace stream_records
