// Pages of the records that fill report objects with content (fields, and what joins them),
// written from a model with the record layer, for the content tests and the hostile streams.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Orvane.h"
#include "PageStreamRecords.h"
#include "TestStreamWriter.h"
#include "atl/CComPtr.h"

// The getter's value, expected to be answered with S_OK.
template <class T, class I>
T Read(I* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*))
{
    T value{};
    EXPECT_EQ(S_OK, (object->*getter)(&value));
    return value;
}

// The report objects of the page's first section.
CComPtr<IVMXReportObjectInstances> ObjectsOf(IVMXPageObjectInstance* page);

// A deep clone of the page equals it both ways; saved to XML and loaded through the registered
// classes it equals it both ways and saves the same text again. Reported at the caller's line.
void ExpectCopiesAt(const char* file, int line, IVMXPageObjectInstance* page);
#define ExpectCopies(page) ExpectCopiesAt(__FILE__, __LINE__, (page))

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

// One image-carrying object on the page: the tag of its instance record and its fields.
struct ImageCase {
    std::uint16_t tag = 0;
    stream_records::ImageInstanceFields instance;
};

// Images (tag with fields) of two reports, the definitions of a picture, an OLE object, a chart, a
// map and a blob field (at these indexes), the objects on the page, and objects that the stream
// holds but the page must not: suppressed OLE records and maps without an image.
struct ImagePage {
    enum Definition : std::uint16_t { kGraph, kOle, kChart, kMap, kBlobField, kEmbeddedFlash, kLinkedFlash };
    std::vector<std::pair<std::uint16_t, stream_records::ImageFields>> firstReportImages;
    std::vector<std::pair<std::uint16_t, stream_records::ImageFields>> images;
    std::vector<stream_records::ImageFields> firstReportMovies;
    std::vector<stream_records::ImageFields> movies;
    stream_records::FlashDefinitionFields embeddedFlash;
    stream_records::FlashDefinitionFields linkedFlash;
    std::vector<stream_records::FlashInstanceFields> flashes;  // after the objects
    stream_records::GraphDefinitionFields graph;
    stream_records::GraphDefinitionFields ole;
    stream_records::AnalysisDefinitionFields chart;
    stream_records::AnalysisDefinitionFields map;
    stream_records::BlobFieldDefinitionFields blobField;
    std::vector<ImageCase> objects;
    std::vector<ImageCase> dropped;
};

ImagePage FullImagePage();
StreamBytes WriteImagePage(const ImagePage& p);
// The image an object of the page shows: the last metafile under its id, else the last picture;
// null for none.
const stream_records::ImageFields* ShownImage(const ImagePage& p, std::uint16_t id, std::uint16_t* tag = nullptr);

// A run of a line or tab unit: a text run, or a tab run of the font colour.
struct ElementModel {
    bool tab = false;
    stream_records::TextElementFields text;
};
struct TabUnitModel {
    stream_records::TabUnitFields fields;
    std::vector<ElementModel> elements;
};
struct LineModel {
    std::optional<std::int32_t> baseLine;
    std::vector<ElementModel> elements;  // written before the tab units
    std::vector<TabUnitModel> tabUnits;
};
struct ParagraphModel {
    stream_records::ParagraphFields fields;
    std::vector<stream_records::TabStopFields> tabStops;
    std::vector<LineModel> lines;
};
struct TextCase {
    stream_records::TextInstanceFields instance;
    std::vector<ParagraphModel> paragraphs;  // its own: written as a tag-49 instance
};

// Definitions: 0 a text with paragraphs, 1 a text without, 2 a string field; text instances on
// them.
struct TextPage {
    enum Definition : std::uint16_t { kTextWithParagraphs, kText, kStringField };
    std::vector<stream_records::FontColorFields> fontColors;
    std::vector<ParagraphModel> definitionParagraphs;
    stream_records::FieldDefinitionFields field;
    std::vector<TextCase> texts;
};

TextPage FullTextPage();
StreamBytes WriteTextPage(const TextPage& p);
// The paragraphs an instance shows: its own, else its text definition's (none for a string
// field's).
const std::vector<ParagraphModel>& ShownParagraphs(const TextPage& p, const TextCase& c);
