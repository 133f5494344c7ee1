// Pages with cross-tabs and OLAP grids as a client sees them: a model of the grids in stream
// order, the stream written from it with the writer's grid records, and the checks that compare
// the imported grid objects with the model.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <vector>

#include "GridStreamRecords.h"
#include "PageImportSupport.h"

struct GridPageModel {
    struct Area {
        enum Kind { Row, Column, Label } kind = Row;
        stream_records::GridRowFields numbered;  // row or column
        stream_records::GridLabelFields label;
    };
    struct Grid {
        stream_records::GridInstanceFields instance;
        std::vector<Area> areas;
        std::vector<stream_records::GridLineInstanceFields> lines;
        std::vector<stream_records::OlapHeadInstanceFields> heads;  // after the grid's end; the last one holds
    };
    std::vector<stream_records::AdornmentFields> adornments{{}};
    std::vector<stream_records::ObjectFormatFields> objectFormats{{}};
    // The report's definitions: the grid definitions, then the head definitions.
    std::vector<stream_records::GridDefinitionFields> gridDefinitions{{}};
    std::vector<stream_records::OlapHeadDefinitionFields> headDefinitions{{}};
    std::vector<stream_records::GridLineFields> gridLines;
    stream_records::SectionFields section;
    std::vector<Grid> grids;
};

// A section with a cross-tab of every area kind, grid lines and the trailing-byte cases, an empty
// cross-tab, and an OLAP grid whose labels move its cross-tab to the label origin.
GridPageModel FullGridModel();

// The stream of the model, ended by a record of tag 0.
StreamBytes WriteGridPage(const GridPageModel& model);

// Compares the section's report objects with the model's grids, reported at the caller's line.
void ExpectGridsAt(const char* file, int line, const GridPageModel& model, IVMXSectionInstance* section);
#define ExpectGrids(model, section) ExpectGridsAt(__FILE__, __LINE__, (model), (section))
