// Pages of the records that fill report objects with content (fields, and what joins them),
// written from a model with the record layer, for the content tests and the hostile streams.
#pragma once

#include <vector>

#include "PageStreamRecords.h"
#include "TestStreamWriter.h"

// One field on the page: its definition and its instance.
struct FieldCase {
    stream_records::FieldDefinitionFields definition;
    stream_records::FieldInstanceFields instance;
};

struct FieldPage {
    std::vector<stream_records::FontColorFields> fontColors = {{}, {}};
    std::vector<stream_records::StringFormatFields> stringFormats = {{1, 2, 3, std::int32_t{-4}}, {5, 6, 7}};
    std::vector<FieldCase> fields;
};

// An instance on the definition at the index with the field strings given.
stream_records::FieldInstanceFields On(std::uint16_t definition, std::vector<std::wstring> strings);

// A field of every raw-value type, one without a value, numeric fields and a null field string.
FieldPage FullFieldPage();

// The stream of the page: a report, the shared formats, the definitions, a page with one section
// holding the instances, ended by a record of tag 0.
StreamBytes WriteFieldPage(const FieldPage& p);
