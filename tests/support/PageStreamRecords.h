// The records of a page stream, one function per record kind with the fields in the order the
// import reads them and sensible defaults, so that a fixture reads like the page it describes:
//
//     TestStreamWriter w;
//     stream_records::Report(w, {});
//     stream_records::Page(w, {});
//     stream_records::Section(w, {});
//     stream_records::End(w);
//
// An optional field that is not given is left out of the record, together with every optional
// field after it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StreamRecords.h"
#include "TestStreamWriter.h"

namespace stream_records {

namespace page_tags {
constexpr std::uint16_t kReport = 3;
constexpr std::uint16_t kSubreportReport = 5;
constexpr std::uint16_t kPage = 9;
constexpr std::uint16_t kEmptyPage = 11;
constexpr std::uint16_t kFontColor = 13;
constexpr std::uint16_t kObjectFormat = 14;
constexpr std::uint16_t kAdornment = 15;
constexpr std::uint16_t kFieldFormat = 16;
constexpr std::uint16_t kStringFormat = 21;
constexpr std::uint16_t kFieldDefinition = 26;
constexpr std::uint16_t kSubreportDefinition = 42;
constexpr std::uint16_t kFieldInstance = 48;
constexpr std::uint16_t kTextDefinition = 27;
constexpr std::uint16_t kTextDefinitionWithParagraphs = 28;
constexpr std::uint16_t kDefinitionParagraphsEnd = 29;
constexpr std::uint16_t kParagraph = 30;
constexpr std::uint16_t kTextLine = 32;
constexpr std::uint16_t kTabStop = 34;
constexpr std::uint16_t kTextElement = 35;
constexpr std::uint16_t kTabElement = 36;
constexpr std::uint16_t kTextInstanceWithParagraphs = 49;
constexpr std::uint16_t kInstanceParagraphsEnd = 50;
constexpr std::uint16_t kTextInstance = 51;
constexpr std::uint16_t kTabUnit = 95;
constexpr std::uint16_t kFieldInGridInstance = 58;
constexpr std::uint16_t kTextInGridWithParagraphs = 59;
constexpr std::uint16_t kGridParagraphsEnd = 60;
constexpr std::uint16_t kTextInGridInstance = 61;
constexpr std::uint16_t kGraphDefinition = 39;
constexpr std::uint16_t kChartDefinition = 40;
constexpr std::uint16_t kBlobFieldDefinition = 41;
constexpr std::uint16_t kOleDefinition = 45;
constexpr std::uint16_t kGraphicInstance = 62;
constexpr std::uint16_t kChartInstance = 63;
constexpr std::uint16_t kBlobFieldInstance = 64;  // 65 reads the same
constexpr std::uint16_t kOleInstance = 69;
constexpr std::uint16_t kNextImageReport = 71;
constexpr std::uint16_t kDibImage = 72;
constexpr std::uint16_t kJpegImage = 73;
constexpr std::uint16_t kMapDefinition = 78;
constexpr std::uint16_t kMapInstance = 79;
constexpr std::uint16_t kMetafileImage = 106;
constexpr std::uint16_t kNextMovieReport = 111;
constexpr std::uint16_t kMovieImage = 113;
constexpr std::uint16_t kFlashDefinition = 109;
constexpr std::uint16_t kFlashInstance = 112;
constexpr std::uint16_t kOleDefinitionsOff = 114;
constexpr std::uint16_t kOleDefinitionsOn = 115;
constexpr std::uint16_t kOleInstancesOff = 116;
constexpr std::uint16_t kOleInstancesOn = 117;
constexpr std::uint16_t kLineDefinition = 43;
constexpr std::uint16_t kBoxDefinition = 44;
constexpr std::uint16_t kSection = 46;
constexpr std::uint16_t kSectionEnd = 47;
constexpr std::uint16_t kSubreportInstance = 66;
constexpr std::uint16_t kLineInstance = 67;
constexpr std::uint16_t kBoxInstance = 68;
constexpr std::uint16_t kTotallerNodeID = 76;
constexpr std::uint16_t kOnDemandSubreportInstance = 80;
constexpr std::uint16_t kPrinterInfo = 81;
constexpr std::uint16_t kReportOptions = 82;
constexpr std::uint16_t kPlaceHolder = 83;
constexpr std::uint16_t kSectionObject = 91;
constexpr std::uint16_t kSectionOptions = 92;
constexpr std::uint16_t kStyleSheetName = 93;
constexpr std::uint16_t kViewContext = 94;
constexpr std::uint16_t kDebugInformation = 105;
}  // namespace page_tags

struct ReportFields {
    bool subreport = false;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
};
void Report(TestStreamWriter& w, const ReportFields& r);

struct PageFields {
    std::int32_t pageWidth = 12240;
    std::int32_t pageHeight = 15840;
    std::int32_t topMargin = 1440;  // the reader's Rect order: top, bottom, left, right
    std::int32_t bottomMargin = 1200;
    std::int32_t leftMargin = 1080;
    std::int32_t rightMargin = 900;
    std::int32_t pageNumber = 1;
    std::int32_t lastPageNumber = 1;
    std::uint8_t flags = 0x07;  // bit 0 last page, bit 1 last page known, bits 2 and 3 complete
    std::uint16_t value = 0;
    std::int32_t secondWidth = 0;
    std::int32_t secondHeight = 0;
};
void Page(TestStreamWriter& w, const PageFields& r);
// A page record of tag 11: no body.
void EmptyPage(TestStreamWriter& w);

struct FontColorFields {
    std::uint32_t firstValue = 0;
    std::wstring faceName = L"Arial";
    std::wstring secondName;
    std::uint8_t charset = 0;
    std::uint8_t unusedByte = 0;
    std::uint32_t secondValue = 0;
    std::int32_t size = 100000;  // ten-thousandths of a point
    std::int32_t secondSize = 0;
    std::uint32_t styleBits = 0;  // bit 1 italic, bit 2 underline, bit 3 strikethrough
    std::uint32_t weight = 400;
    std::uint32_t color = 0;
    std::optional<std::uint8_t> flagByte;
    std::optional<std::uint32_t> overriddenInfo;
};
void FontColor(TestStreamWriter& w, const FontColorFields& r);

struct ObjectFormatFields {
    std::uint8_t flags = 0;
    std::int32_t horizontalAlignment = 0;
    std::optional<std::uint16_t> rotation;
    std::optional<std::int16_t> styleSheetIndex;
    std::optional<std::uint32_t> overriddenInfo;
};
void ObjectFormat(TestStreamWriter& w, const ObjectFormatFields& r);

struct AdornmentFields {
    std::int32_t leftLineStyle = 1;
    std::int32_t rightLineStyle = 1;
    std::int32_t topLineStyle = 1;
    std::int32_t bottomLineStyle = 1;
    std::uint8_t flags = 0;  // bit 0 tight horizontal, bit 2 drop shadow
    std::uint32_t borderColor = 0;
    std::uint32_t backgroundColor = 0xFFFFFF;
    std::int32_t lineThickness = 20;
    std::array<std::int32_t, 2> unusedEnums{};
    std::array<std::int32_t, 5> unusedMeasures{};
    std::optional<std::array<std::int32_t, 2>> cornerEllipse;  // width, height
    std::optional<std::uint32_t> overriddenInfo;
};
void Adornment(TestStreamWriter& w, const AdornmentFields& r);

// A field-format record: its body is not read.
void FieldFormat(TestStreamWriter& w, const StreamBytes& body = {1, 2, 3});

struct StringFormatFields {
    std::int32_t firstValue = 0;
    std::int32_t leftIndent = 0;
    std::int32_t rightIndent = 0;
    std::optional<std::int32_t> firstLineIndent;
};
void StringFormat(TestStreamWriter& w, const StringFormatFields& r);

void StyleSheetName(TestStreamWriter& w, const std::wstring& name);

struct SectionFields {
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t width = 12240;
    std::int32_t height = 1440;
    std::uint32_t backgroundColor = 0xFFFFFF;
    std::uint8_t code = 4;  // a single bit names the kind; bit 7 the underlay
    std::optional<std::uint16_t> totallerNodeID;  // written for the two group kinds only
    std::optional<std::uint16_t> sectionObject;
    std::optional<std::uint16_t> sectionOptions;
    std::optional<std::uint16_t> unusedIndex;
    std::optional<std::uint8_t> optionByte;
    std::optional<std::uint16_t> optionNodeID;       // with option bit 0
    std::optional<std::uint16_t> replacingNodeID;    // with option bit 1
};
void Section(TestStreamWriter& w, const SectionFields& r);
void SectionEnd(TestStreamWriter& w);

struct TotallerNodeIDFields {
    std::vector<std::int32_t> path;
    std::wstring groupName;
    std::optional<std::wstring> groupNamePath;
};
void TotallerNodeID(TestStreamWriter& w, const TotallerNodeIDFields& r);

void SectionObject(TestStreamWriter& w, const std::wstring& name);

struct SectionOptionsFields {
    std::int16_t styleSheetIndex = -1;
    std::uint32_t overriddenInfo = 0;
};
void SectionOptions(TestStreamWriter& w, const SectionOptionsFields& r);

struct PrinterInfoFields {
    std::wstring driverName = L"winspool";
    std::wstring secondString;
    std::wstring thirdString;
    std::uint16_t paperOrientation = 1;
    std::uint16_t paperSize = 1;
    std::uint16_t paperLength = 1100;
    std::uint16_t paperWidth = 850;
    std::optional<std::uint8_t> flags;  // bit 0 default printer, bit 1 its settings
};
void PrinterInfo(TestStreamWriter& w, const PrinterInfoFields& r);

struct ReportOptionsFields {
    std::uint8_t flags = 1;  // bit 0 shows the group tree
    std::int16_t value = 0;
};
void ReportOptions(TestStreamWriter& w, const ReportOptionsFields& r);

// The common part of a definition record.
struct DefinitionFields {
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<std::int32_t, 4> frame{};  // in the reader's output order
};
struct DrawingDefinitionFields {
    DefinitionFields common;
    std::uint8_t flags = 0;
    std::optional<std::wstring> objectName;
};
struct SubreportDefinitionFields {
    DefinitionFields common;
    std::wstring subreportName = L"Orders";
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;  // written only after a display name
};
void SubreportDefinition(TestStreamWriter& w, const SubreportDefinitionFields& r);
void LineDefinition(TestStreamWriter& w, const DrawingDefinitionFields& r);
void BoxDefinition(TestStreamWriter& w, const DrawingDefinitionFields& r);

struct LineInstanceFields {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
    std::uint16_t definition = 0;
    std::uint16_t objectFormat = 0;
    std::uint16_t adornment = 0;
};
void LineInstance(TestStreamWriter& w, const LineInstanceFields& r);
struct BoxInstanceFields {
    LineInstanceFields line;
    std::uint8_t flags = 0;  // bit 0 top closed, bit 1 bottom closed
};
void BoxInstance(TestStreamWriter& w, const BoxInstanceFields& r);

struct PlaceHolderFields {
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::optional<std::wstring> toolTipText;
};
void PlaceHolder(TestStreamWriter& w, const PlaceHolderFields& r);

// The common part of an object-instance record.
struct InstanceFields {
    std::uint8_t flags = 0x08;  // bits 0, 1 split at top and bottom, 2 own geometry, 3 visible,
                                // 4 bookmark, 5 parts drilldown
    std::uint16_t objectFormat = 0;
    std::uint16_t border = 0;
    std::uint16_t definition = 0;
    std::int32_t offsetX = 0;  // the own geometry, written with flag bit 2
    std::int32_t offsetY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct FieldDefinitionFields {
    DefinitionFields common;
    std::wstring fieldName = L"{Orders.Amount}";
    std::int32_t valueType = 6;
    std::uint8_t flags = 1;  // bits 0 to 3 the field kind, bit 4 constant, bit 5 print time
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void FieldDefinition(TestStreamWriter& w, const FieldDefinitionFields& r);

// A raw value as the value type of its definition writes it: integer for types 0 to 5 and 8,
// number for 6, 7 (double) and 9, 10, 15 (dates), text for 11 to 13.
struct FieldValue {
    std::int32_t type = 6;
    std::int64_t integer = 0;
    double number = 0;
    std::wstring text;
};
void WriteFieldValue(TestStreamWriter& w, const FieldValue& value);

struct FieldInstanceFields {
    InstanceFields common;
    std::uint16_t fieldFormat = 0;
    std::uint16_t fontColor = 0;
    // bit 0 left-align fixed left, bit 1 right-align fixed right, bit 4 allow clipping; bits 2
    // (affixes) and 3 (raw value) are added when they are given
    std::uint8_t flags = 0;
    // prefix, prefix reserve, suffix, suffix reserve, fixed left, fixed-left reserve, fixed right,
    // fixed-right reserve, left fill, right fill
    std::optional<std::array<std::wstring, 10>> affixes;
    std::vector<std::wstring> strings;  // an empty one reads as none
    std::optional<std::wstring> toolTipText;  // written (empty) when a later part is given
    std::optional<std::wstring> hyperlink;
    std::optional<FieldValue> value;
};
void FieldInstance(TestStreamWriter& w, const FieldInstanceFields& r);

// The cell of a grid that holds a field (tag 58) or a text (tag 59 with paragraphs, ended by tag
// 60; tag 61 without): the instance with its row and column.
struct FieldInGridFields {
    FieldInstanceFields field;
    std::uint16_t rowNumber = 0;
    std::uint16_t columnNumber = 0;
};
void FieldInGridInstance(TestStreamWriter& w, const FieldInGridFields& r);
struct TextInGridFields;
void TextInGridInstance(TestStreamWriter& w, const TextInGridFields& r, bool withParagraphs);

// A text definition: tag 27, or with paragraphs tag 28 (the paragraph records follow it, ended by
// tag 29).
struct TextDefinitionFields {
    DefinitionFields common;
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void TextDefinition(TestStreamWriter& w, const TextDefinitionFields& r, bool withParagraphs);

struct ParagraphFields {
    std::int32_t horizontalAlignment = 0;
    std::int32_t firstLineIndent = 0;
    std::int32_t leftIndent = 0;
    std::int32_t rightIndent = 0;
    std::optional<std::pair<std::int32_t, std::uint32_t>> lineSpacing;  // type, spacing
    std::optional<std::int32_t> signedFirstLineIndent;
    std::optional<std::uint8_t> flags;  // bit 0 right-to-left reading
};
void Paragraph(TestStreamWriter& w, const ParagraphFields& r);

void TextLine(TestStreamWriter& w, std::optional<std::int32_t> baseLine);

struct TabStopFields {
    std::int32_t xOffset = 0;
    std::int32_t alignment = 1;
};
void TabStop(TestStreamWriter& w, const TabStopFields& r);

struct TabUnitFields {
    std::int32_t alignment = 1;
    std::int32_t position = 0;
    std::uint16_t alignRunIndex = 0;
    std::int32_t alignCharIndex = 0;
    std::vector<std::uint16_t> visualToLogical;  // its length is the run count
};
void TabUnit(TestStreamWriter& w, const TabUnitFields& r);

// A text run; the per-character flags are given as they read (1: joined to the next, white
// space) and packed by the writer, one bit per character, set where the flag is 0.
struct TextElementFields {
    std::uint16_t fontColor = 0;
    std::wstring text;
    std::optional<std::int32_t> characterSpacing;
    std::optional<std::uint8_t> flags;  // bit 0 right to left; the flag arrays follow it
    std::vector<std::uint8_t> joins;
    std::vector<std::uint8_t> whiteSpaces;  // as many as joins
    std::optional<std::wstring> hyperlink;
};
void TextElement(TestStreamWriter& w, const TextElementFields& r);
void TabElement(TestStreamWriter& w, std::uint16_t fontColor);

// A text instance: tag 51, or with paragraphs tag 49 (ended by tag 50).
struct TextInstanceFields {
    InstanceFields common;
    std::uint16_t startLineNumber = 1;
    std::uint16_t endLineNumber = 1;
    std::optional<std::wstring> toolTipText;  // written (empty) when a later part is given
    std::optional<std::wstring> hyperlink;
    std::optional<std::int32_t> verticalStartOffset;
    std::optional<FieldValue> value;
};
void TextInstance(TestStreamWriter& w, const TextInstanceFields& r, bool withParagraphs);
struct TextInGridFields {
    TextInstanceFields text;
    std::uint16_t rowNumber = 0;
    std::uint16_t columnNumber = 0;
};

// The definitions of pictures (tag 39) and OLE objects (tag 45).
struct GraphDefinitionFields {
    DefinitionFields common;
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void GraphDefinition(TestStreamWriter& w, const GraphDefinitionFields& r);
void OleDefinition(TestStreamWriter& w, const GraphDefinitionFields& r);

// The definitions of charts (tag 40) and maps (tag 78).
struct AnalysisDefinitionFields {
    DefinitionFields common;
    std::uint8_t flags = 1;  // low four bits: 1 group, 2 detail, 4 cross-tab, 8 OLAP
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void ChartDefinition(TestStreamWriter& w, const AnalysisDefinitionFields& r);
void MapDefinition(TestStreamWriter& w, const AnalysisDefinitionFields& r);

struct BlobFieldDefinitionFields {
    DefinitionFields common;
    std::wstring fieldName = L"{Images.Photo}";
    std::optional<std::wstring> displayName;
    std::optional<std::wstring> objectName;
};
void BlobFieldDefinition(TestStreamWriter& w, const BlobFieldDefinitionFields& r);

// The instances that show an image by its id: charts, maps, blob fields (tag 64, or 65) and OLE
// objects, which may end with a 16-bit value before the bookmark.
struct ImageInstanceFields {
    InstanceFields common;
    std::uint16_t imageId = 0;
    std::optional<std::wstring> toolTipText;
    std::optional<std::wstring> hyperlink;
    std::optional<std::int16_t> oleValue;
};
void ChartInstance(TestStreamWriter& w, const ImageInstanceFields& r);
void MapInstance(TestStreamWriter& w, const ImageInstanceFields& r);
void BlobFieldInstance(TestStreamWriter& w, const ImageInstanceFields& r, std::uint16_t tag = page_tags::kBlobFieldInstance);
void OleInstance(TestStreamWriter& w, const ImageInstanceFields& r);
// A picture instance (tag 62): no image id.
void GraphicInstance(TestStreamWriter& w, const ImageInstanceFields& r);

// A Flash definition (tag 109): a picture definition and, when given, the flag byte (bit 0
// embedded).
struct FlashDefinitionFields {
    GraphDefinitionFields graph;
    std::optional<std::uint8_t> flags;
};
void FlashDefinition(TestStreamWriter& w, const FlashDefinitionFields& r);

struct FlashInstanceFields {
    InstanceFields common;
    std::uint16_t unused = 0;
    std::wstring toolTipText;
    std::wstring hyperlink;
    std::uint16_t swfImageId = 0;
    std::wstring swfLocation = L"movie.swf";
    std::vector<std::pair<std::wstring, std::wstring>> parameters;  // name, value
};
void FlashInstance(TestStreamWriter& w, const FlashInstanceFields& r);

// An image record of tag 72, 73, 106 or 113: the id, then the bytes.
struct ImageFields {
    std::uint16_t imageId = 0;
    StreamBytes bytes;
};
void Image(TestStreamWriter& w, std::uint16_t tag, const ImageFields& r);

struct BookmarkFields {
    std::uint16_t tag = 107;
    std::wstring reportURI;
    std::wstring partName;
    std::wstring dataContext;
};
// The optional parts that end an instance record, each written only after the ones before it.
struct InstanceTrailer {
    std::optional<std::wstring> toolTipText;
    std::optional<std::wstring> hyperlink;
    std::optional<BookmarkFields> bookmark;
};

struct SubreportInstanceFields {
    InstanceFields common;
    std::uint16_t fontColor = 0;
    std::uint16_t pageIndex = 0;  // the subreport's page is the page record at this index plus one
    InstanceTrailer trailer;      // the tab text comes between the hyperlink and the bookmark
    std::optional<std::wstring> tabText;
};
void SubreportInstance(TestStreamWriter& w, const SubreportInstanceFields& r);

struct OnDemandSubreportFields {
    InstanceFields common;
    std::uint16_t fontColor = 0;
    std::wstring displayString = L"Show details";
    std::wstring tabText = L"Details";
    InstanceTrailer trailer;
};
void OnDemandSubreportInstance(TestStreamWriter& w, const OnDemandSubreportFields& r);

// The pieces that the records of several kinds share.
void DefinitionCommon(TestStreamWriter& w, const DefinitionFields& c);
void InstanceCommon(TestStreamWriter& w, const InstanceFields& r);
void Bookmark(TestStreamWriter& w, const std::optional<BookmarkFields>& bookmark);

// A record of any tag with the body given.
void Record(TestStreamWriter& w, std::uint16_t tag, const StreamBytes& body = {});

}  // namespace stream_records
