// The records of a page stream that describe cross-tabs and OLAP grids, one function per record
// kind with the fields in the order the import reads them and sensible defaults:
//
//     GridDefinition(w, {});
//     GridInstance(w, {});
//     GridRow(w, {{0, 0, 500, 200}, 0});
//     GridEnd(w);
//
// An optional field that is not given is left out of the record, together with every optional
// field after it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "PageStreamRecords.h"

namespace stream_records {

namespace grid_tags {
constexpr std::uint16_t kGridDefinition = 38;
constexpr std::uint16_t kGridInstance = 52;
constexpr std::uint16_t kGridEnd = 53;
constexpr std::uint16_t kGridRow = 54;
constexpr std::uint16_t kGridColumn = 55;
constexpr std::uint16_t kGridLabel = 56;
constexpr std::uint16_t kOlapHeadDefinition = 84;
constexpr std::uint16_t kOlapHeadInstance = 85;
constexpr std::uint16_t kOlapHeadEnd = 86;
constexpr std::uint16_t kGridLine = 87;
constexpr std::uint16_t kGridLineInstance = 88;
}  // namespace grid_tags

struct GridDefinitionFields {
    DefinitionFields common;
    std::uint8_t flags = 0;  // bits 0 to 3
    std::uint32_t value = 0xFFFFFFFF;
    std::uint16_t firstIndex = 0;
    std::uint16_t secondIndex = 0;
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void GridDefinition(TestStreamWriter& w, const GridDefinitionFields& r);

struct OlapHeadDefinitionFields {
    DefinitionFields common;
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void OlapHeadDefinition(TestStreamWriter& w, const OlapHeadDefinitionFields& r);

struct GridInstanceFields {
    InstanceFields common;
    InstanceTrailer trailer;  // a point and a size come between the hyperlink and the bookmark
    std::optional<std::array<std::int32_t, 4>> pointAndSize;  // read and not kept
};
void GridInstance(TestStreamWriter& w, const GridInstanceFields& r);
void GridEnd(TestStreamWriter& w);

struct OlapHeadInstanceFields {
    InstanceFields common;
    InstanceTrailer trailer;
};
void OlapHeadInstance(TestStreamWriter& w, const OlapHeadInstanceFields& r);
void OlapHeadEnd(TestStreamWriter& w);

// The part of rows, columns and labels: place on the page, size and background colour.
struct GridAreaFields {
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t width = 1000;
    std::int32_t height = 250;
    std::uint32_t backgroundColor = 0xFFFFFF;
};
struct GridRowFields {
    GridAreaFields area;
    std::uint16_t number = 0;
    std::optional<std::uint8_t> trailing;  // bit 0 grand total
};
void GridRow(TestStreamWriter& w, const GridRowFields& r);
void GridColumn(TestStreamWriter& w, const GridRowFields& r);
struct GridLabelFields {
    GridAreaFields area;
    std::uint16_t startRow = 0;
    std::uint16_t startColumn = 0;
    std::uint16_t endRow = 0;
    std::uint16_t endColumn = 0;
    std::optional<std::uint8_t> trailing;  // bit 2 has text
};
void GridLabel(TestStreamWriter& w, const GridLabelFields& r);

struct GridLineFields {
    std::int32_t lineStyle = 1;
    std::uint32_t lineColor = 0;
};
void GridLine(TestStreamWriter& w, const GridLineFields& r);

// (GridLineInstance names the class of grid-line objects.)
struct GridLineInstanceFields {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
    std::uint16_t gridLine = 0;
};
void GridLineInstanceRecord(TestStreamWriter& w, const GridLineInstanceFields& r);

}  // namespace stream_records
