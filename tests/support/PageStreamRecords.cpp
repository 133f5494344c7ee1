/*
 * Builds the records of a page stream through a TestStreamWriter, turning plain field structs into
 * tagged bodies. A public function opens a record with its tag, writes the fields in a fixed order
 * and closes it, and kinds with the same layout go through one shared helper that takes the tag.
 * The shared pieces write into a record the caller has already opened, so they must run between
 * BeginRecord and EndRecord. Nothing is kept here between calls; the writer carries all the state,
 * and the stream holds the records in the order of the calls.
 */
#include "PageStreamRecords.h"

namespace stream_records {

using namespace page_tags;

// Both kinds of report record have the same body of two indexes; only the tag differs, 5 for a
// subreport and 3 otherwise.
void Report(TestStreamWriter& w, const ReportFields& r)
{
    w.BeginRecord(r.subreport ? kSubreportReport : kReport).Index(r.first).Index(r.second).EndRecord();
}

void Page(TestStreamWriter& w, const PageFields& r)
{
    w.BeginRecord(kPage)
        .Size(r.pageWidth, r.pageHeight)
        .Rect(r.topMargin, r.bottomMargin, r.leftMargin, r.rightMargin)
        .Long(r.pageNumber)
        .Long(r.lastPageNumber)
        .Byte(r.flags)
        .Index(r.value)
        .Size(r.secondWidth, r.secondHeight)
        .EndRecord();
}

void EmptyPage(TestStreamWriter& w)
{
    w.BeginRecord(kEmptyPage).EndRecord();
}

void FontColor(TestStreamWriter& w, const FontColorFields& r)
{
    w.BeginRecord(kFontColor)
        .UInt32(r.firstValue)
        .String(r.faceName)
        .String(r.secondName)
        .Byte(r.charset)
        .Byte(r.unusedByte)
        .UInt32(r.secondValue)
        .Measure(r.size)
        .Measure(r.secondSize)
        .UInt32(r.styleBits)
        .UInt32(r.weight)
        .UInt32(r.color);
    // These two can't be told apart by tag or flag, only by being there, so overriddenInfo goes
    // out only behind flagByte. Given alone it is dropped without any sign.
    if (r.flagByte) {
        w.Byte(*r.flagByte);
        if (r.overriddenInfo)
            w.UInt32(*r.overriddenInfo);
    }
    w.EndRecord();
}

void ObjectFormat(TestStreamWriter& w, const ObjectFormatFields& r)
{
    w.BeginRecord(kObjectFormat).Byte(r.flags).Enum(r.horizontalAlignment);
    // The nesting keeps the optional fields a prefix of the full list. With rotation and
    // overriddenInfo set but no styleSheetIndex, the record ends after rotation. A rotation of 0
    // still counts as given, since the test is on the optional and not on its value.
    if (r.rotation) {
        w.Index(*r.rotation);
        if (r.styleSheetIndex) {
            w.Int16(*r.styleSheetIndex);
            if (r.overriddenInfo)
                w.UInt32(*r.overriddenInfo);
        }
    }
    w.EndRecord();
}

void Adornment(TestStreamWriter& w, const AdornmentFields& r)
{
    w.BeginRecord(kAdornment)
        .Enum(r.leftLineStyle)
        .Enum(r.rightLineStyle)
        .Enum(r.topLineStyle)
        .Enum(r.bottomLineStyle)
        .Byte(r.flags)
        .UInt32(r.borderColor)
        .UInt32(r.backgroundColor)
        .Measure(r.lineThickness);
    // The two enums and five measures are written even when they are all zero, because they hold
    // the place between the line thickness and the corner ellipse. Skipping them would shift what
    // follows.
    for (std::int32_t v : r.unusedEnums)
        w.Enum(v);
    for (std::int32_t v : r.unusedMeasures)
        w.Measure(v);
    // The ellipse is one unit of two measures, width first, and overriddenInfo can only follow it.
    if (r.cornerEllipse) {
        w.Measure((*r.cornerEllipse)[0]).Measure((*r.cornerEllipse)[1]);
        if (r.overriddenInfo)
            w.UInt32(*r.overriddenInfo);
    }
    w.EndRecord();
}

// Hands the body on unparsed, so a fixture may pass any bytes, or none, for this kind.
void FieldFormat(TestStreamWriter& w, const StreamBytes& body)
{
    Record(w, kFieldFormat, body);
}

void StringFormat(TestStreamWriter& w, const StringFormatFields& r)
{
    w.BeginRecord(kStringFormat).Long(r.firstValue).Long(r.leftIndent).Long(r.rightIndent);
    if (r.firstLineIndent)
        w.Int32(*r.firstLineIndent);
    w.EndRecord();
}

void StyleSheetName(TestStreamWriter& w, const std::wstring& name)
{
    w.BeginRecord(kStyleSheetName).String(name).EndRecord();
}

void Section(TestStreamWriter& w, const SectionFields& r)
{
    w.BeginRecord(kSection)
        .Point(r.offsetX, r.offsetY)
        .Size(r.width, r.height)
        .UInt32(r.backgroundColor)
        .Byte(r.code);
    // Masks off bit 7, the underlay, before the kind is compared. A code of 0x81 gives kind 1 and
    // so still gets its totaller index, while the default 4 gets none.
    const std::uint8_t kind = r.code & 0x7F;
    // For kinds 1 and 2 the index is a fixed part of the body, so an absent ID is written as 0
    // rather than left out. For other kinds a given totallerNodeID is ignored.
    if (kind == 1 || kind == 2)
        w.Index(r.totallerNodeID.value_or(0));
    // Each level opens only when the one before it was given. To reach optionByte a fixture must
    // therefore also set sectionObject, sectionOptions and unusedIndex.
    if (r.sectionObject) {
        w.Index(*r.sectionObject);
        if (r.sectionOptions) {
            w.Index(*r.sectionOptions);
            if (r.unusedIndex) {
                w.Index(*r.unusedIndex);
                if (r.optionByte) {
                    w.Byte(*r.optionByte);
                    // The bits of the option byte decide which node IDs follow, not whether the
                    // IDs were given. With optionByte 3 and only replacingNodeID 7, the record
                    // gets 0 and then 7; with optionByte 0 neither is written, even if both are
                    // set.
                    if (*r.optionByte & 1)
                        w.Index(r.optionNodeID.value_or(0));
                    if (*r.optionByte & 2)
                        w.Index(r.replacingNodeID.value_or(0));
                }
            }
        }
    }
    w.EndRecord();
}

void SectionEnd(TestStreamWriter& w)
{
    w.BeginRecord(kSectionEnd).EndRecord();
}

void TotallerNodeID(TestStreamWriter& w, const TotallerNodeIDFields& r)
{
    // The entry count goes ahead of the entries. It is cut to 16 bits, so a path must stay within
    // 65535 entries for the count to match what follows. An empty path writes a count of 0 and
    // goes straight to the group name.
    w.BeginRecord(kTotallerNodeID).Index(static_cast<std::uint16_t>(r.path.size()));
    for (std::int32_t entry : r.path)
        w.Long(entry);
    w.String(r.groupName);
    if (r.groupNamePath)
        w.String(*r.groupNamePath);
    w.EndRecord();
}

void SectionObject(TestStreamWriter& w, const std::wstring& name)
{
    w.BeginRecord(kSectionObject).String(name).EndRecord();
}

void SectionOptions(TestStreamWriter& w, const SectionOptionsFields& r)
{
    w.BeginRecord(kSectionOptions).Int16(r.styleSheetIndex).UInt32(r.overriddenInfo).EndRecord();
}

void PrinterInfo(TestStreamWriter& w, const PrinterInfoFields& r)
{
    w.BeginRecord(kPrinterInfo)
        .String(r.driverName)
        .String(r.secondString)
        .String(r.thirdString)
        .UInt16(r.paperOrientation)
        .UInt16(r.paperSize)
        .UInt16(r.paperLength)
        .UInt16(r.paperWidth);
    if (r.flags)
        w.Byte(*r.flags);
    w.EndRecord();
}

void ReportOptions(TestStreamWriter& w, const ReportOptionsFields& r)
{
    w.BeginRecord(kReportOptions).Byte(r.flags).Int16(r.value).EndRecord();
}

// Writes offset, size and frame into the open record, without opening or closing it. The frame
// values go out in array order.
void DefinitionCommon(TestStreamWriter& w, const DefinitionFields& c)
{
    w.Point(c.offsetX, c.offsetY).Size(c.width, c.height).Rect(c.frame[0], c.frame[1], c.frame[2], c.frame[3]);
}

namespace {
// Lines and boxes share this layout and differ only in the tag. The flag byte is always written;
// the object name stands alone here, with no display name before it.
void DrawingDefinition(TestStreamWriter& w, std::uint16_t tag, const DrawingDefinitionFields& r)
{
    w.BeginRecord(tag);
    DefinitionCommon(w, r.common);
    w.Byte(r.flags);
    if (r.objectName)
        w.String(*r.objectName);
    w.EndRecord();
}

// Leaves the record open, so that BoxInstance can add its flag byte after the same fields a line
// has.
void LineInstanceBody(TestStreamWriter& w, const LineInstanceFields& r)
{
    w.Point(r.startX, r.startY).Point(r.endX, r.endY).Index(r.definition).Index(r.objectFormat).Index(r.adornment);
}
}  // namespace

// The flag byte goes out as given and nothing here derives its bits from other fields. Offset and
// size count only with bit 2: flags 0x08 drops them, 0x0C writes them. A fixture that sets a width
// must set that bit too.
void InstanceCommon(TestStreamWriter& w, const InstanceFields& r)
{
    w.Byte(r.flags).Index(r.objectFormat).Index(r.border).Index(r.definition);
    if (r.flags & 0x04)
        w.Point(r.offsetX, r.offsetY).Size(r.width, r.height);
}

// Writes a sub-record inside the record that is still open, so it has to be called before
// EndRecord. Without a bookmark it writes nothing.
void Bookmark(TestStreamWriter& w, const std::optional<BookmarkFields>& bookmark)
{
    if (!bookmark)
        return;
    w.BeginSubRecord(bookmark->tag)
        .String(bookmark->reportURI)
        .String(bookmark->partName)
        .String(bookmark->dataContext)
        .EndSubRecord();
}

// The tool tip and the hyperlink; empty ones are written when more follows.
void ToolTipAndHyperlink(TestStreamWriter& w, const std::optional<std::wstring>& toolTipText,
                         const std::optional<std::wstring>& hyperlink, bool more)
{
    // Strings here are known by position alone, so an empty tool tip must hold the first place
    // whenever a hyperlink or later part follows. A hyperlink alone gives an empty string and then
    // the link; a tool tip alone gives one string; with nothing given and more false, nothing is
    // written.
    if (toolTipText || hyperlink || more)
        w.String(toolTipText.value_or(L""));
    if (hyperlink || more)
        w.String(hyperlink.value_or(L""));
}

void FieldDefinition(TestStreamWriter& w, const FieldDefinitionFields& r)
{
    w.BeginRecord(kFieldDefinition);
    DefinitionCommon(w, r.common);
    w.String(r.fieldName).Enum(r.valueType).Byte(r.flags);
    // An object name without a display name is kept, behind an empty display name. This differs
    // from SubreportDefinition, which drops it.
    if (r.displayName || r.objectName) {
        w.String(r.displayName.value_or(L""));
        if (r.objectName)
            w.String(*r.objectName);
    }
    w.EndRecord();
}

// The type picks the width, and the value is cast down to it: an integer of 300 is written as 300
// for type 2, but as 44 for type 0, where only the low byte stays. The type itself is not written,
// so it has to agree with the definition the value belongs to.
void WriteFieldValue(TestStreamWriter& w, const FieldValue& v)
{
    switch (v.type) {
    case 0: case 1: case 8: w.Byte(static_cast<std::uint8_t>(v.integer)); break;
    case 2: case 3: w.Int16(static_cast<std::int16_t>(v.integer)); break;
    case 4: case 5: w.Int32(static_cast<std::int32_t>(v.integer)); break;
    case 6: case 7: case 9: case 10: case 15: w.Double(v.number); break;
    case 11: case 12: case 13: w.String(v.text); break;
    default: break;  // no reading: nothing written
    }
}

namespace {
// A field instance's record; the cell's row and column, when given, follow the field part.
void FieldRecord(TestStreamWriter& w, std::uint16_t tag, const FieldInstanceFields& r, const std::uint16_t* cell)
{
    // Adds the bits for the parts that are present, so flags 0x01 with affixes and a value becomes
    // 0x0D. Bits the caller set are kept, so 0x04 or 0x08 set by hand without its part would
    // announce something that isn't written.
    const std::uint8_t flags = r.flags | (r.affixes ? 0x04 : 0) | (r.value ? 0x08 : 0);
    w.BeginRecord(tag);
    InstanceCommon(w, r.common);
    // The string count sits before the flag byte, while the strings themselves come after the
    // affixes. The affixes are not part of this count, as their number is fixed at ten.
    w.Index(r.fieldFormat).Index(r.fontColor).UInt16(static_cast<std::uint16_t>(r.strings.size())).Byte(flags);
    if (r.affixes)
        for (const std::wstring& affix : *r.affixes)
            w.String(affix);
    for (const std::wstring& text : r.strings)
        w.String(text);
    if (cell)
        w.Index(cell[0]).Index(cell[1]);
    // A raw value forces both strings out. With only a value given, the record carries two empty
    // strings and then the value.
    ToolTipAndHyperlink(w, r.toolTipText, r.hyperlink, r.value.has_value());
    if (r.value)
        WriteFieldValue(w, *r.value);
    w.EndRecord();
}
}  // namespace

void FieldInstance(TestStreamWriter& w, const FieldInstanceFields& r)
{
    FieldRecord(w, kFieldInstance, r, nullptr);
}

void FieldInGridInstance(TestStreamWriter& w, const FieldInGridFields& r)
{
    // Row first, then column; FieldRecord reads the pair by position. The array only has to live
    // through the call.
    const std::uint16_t cell[2] = {r.rowNumber, r.columnNumber};
    FieldRecord(w, kFieldInGridInstance, r.field, cell);
}

namespace {
// Writes the names and also closes the record. Callers must write all their other fields first and
// must not call EndRecord after it.
void NamedDefinition(TestStreamWriter& w, const std::optional<std::wstring>& displayName,
                     const std::optional<std::wstring>& objectName)
{
    if (displayName || objectName) {
        w.String(displayName.value_or(L""));
        if (objectName)
            w.String(*objectName);
    }
    w.EndRecord();
}

void GraphRecord(TestStreamWriter& w, std::uint16_t tag, const GraphDefinitionFields& r)
{
    w.BeginRecord(tag);
    DefinitionCommon(w, r.common);
    NamedDefinition(w, r.displayName, r.objectName);
}

void AnalysisRecord(TestStreamWriter& w, std::uint16_t tag, const AnalysisDefinitionFields& r)
{
    w.BeginRecord(tag);
    DefinitionCommon(w, r.common);
    w.Byte(r.flags);
    NamedDefinition(w, r.displayName, r.objectName);
}

// The id is left out for picture instances, so their imageId has no effect. A given oleValue, even
// 0, makes the tool tip and hyperlink appear as empty strings if they are absent.
void ImageInstanceRecord(TestStreamWriter& w, std::uint16_t tag, const ImageInstanceFields& r, bool withId)
{
    w.BeginRecord(tag);
    InstanceCommon(w, r.common);
    if (withId)
        w.Index(r.imageId);
    ToolTipAndHyperlink(w, r.toolTipText, r.hyperlink, r.oleValue.has_value());
    if (r.oleValue)
        w.Int16(*r.oleValue);
    w.EndRecord();
}
}  // namespace

void TextDefinition(TestStreamWriter& w, const TextDefinitionFields& r, bool withParagraphs)
{
    w.BeginRecord(withParagraphs ? kTextDefinitionWithParagraphs : kTextDefinition);
    DefinitionCommon(w, r.common);
    NamedDefinition(w, r.displayName, r.objectName);
}

void Paragraph(TestStreamWriter& w, const ParagraphFields& r)
{
    w.BeginRecord(kParagraph).Enum(r.horizontalAlignment).Measure(r.firstLineIndent).Measure(r.leftIndent).Measure(
        r.rightIndent);
    // Type and spacing travel as a pair. A signed first-line indent needs them before it, and the
    // flag byte needs both.
    if (r.lineSpacing) {
        w.Enum(r.lineSpacing->first).UInt32(r.lineSpacing->second);
        if (r.signedFirstLineIndent) {
            w.Int32(*r.signedFirstLineIndent);
            if (r.flags)
                w.Byte(*r.flags);
        }
    }
    w.EndRecord();
}

// A base line of 0 is still written; only an empty optional leaves the body empty.
void TextLine(TestStreamWriter& w, std::optional<std::int32_t> baseLine)
{
    w.BeginRecord(kTextLine);
    if (baseLine)
        w.Long(*baseLine);
    w.EndRecord();
}

void TabStop(TestStreamWriter& w, const TabStopFields& r)
{
    w.BeginRecord(kTabStop).Long(r.xOffset).Enum(r.alignment).EndRecord();
}

void TabUnit(TestStreamWriter& w, const TabUnitFields& r)
{
    // The length of visualToLogical is written as the run count, so the two can't disagree as long
    // as it fits in 16 bits.
    w.BeginRecord(kTabUnit)
        .Enum(r.alignment)
        .Measure(r.position)
        .Index(r.alignRunIndex)
        .Long(r.alignCharIndex)
        .Index(static_cast<std::uint16_t>(r.visualToLogical.size()));
    for (std::uint16_t entry : r.visualToLogical)
        w.Index(entry);
    w.EndRecord();
}

namespace {
// Writes one byte for every eight flags or part of eight, lowest bit first, and nothing for an
// empty list. Flags 1, 0, 0 give 0x06: bits 1 and 2 are set for the zeros, and the bits past the
// end stay 0. Ten flags give two bytes.
void PackedFlags(TestStreamWriter& w, const std::vector<std::uint8_t>& flags)
{
    for (std::size_t i = 0; i < flags.size(); i += 8) {
        std::uint8_t packed = 0;
        for (std::size_t k = 0; k < 8 && i + k < flags.size(); ++k)
            packed |= flags[i + k] ? 0 : static_cast<std::uint8_t>(1u << k);
        w.Byte(packed);
    }
}
}  // namespace

void TextElement(TestStreamWriter& w, const TextElementFields& r)
{
    w.BeginRecord(kTextElement).Index(r.fontColor).String(r.text);
    if (r.characterSpacing) {
        w.Long(*r.characterSpacing);
        if (r.flags) {
            // One count, taken from joins, serves both arrays. whiteSpaces must have the same
            // length, or the bytes after it no longer line up with the count.
            w.Byte(*r.flags).Index(static_cast<std::uint16_t>(r.joins.size()));
            PackedFlags(w, r.joins);
            PackedFlags(w, r.whiteSpaces);
            if (r.hyperlink)
                w.String(*r.hyperlink);
        }
    }
    w.EndRecord();
}

void TabElement(TestStreamWriter& w, std::uint16_t fontColor)
{
    w.BeginRecord(kTabElement).Index(fontColor).EndRecord();
}

namespace {
void TextRecord(TestStreamWriter& w, std::uint16_t tag, const TextInstanceFields& r, const std::uint16_t* cell)
{
    w.BeginRecord(tag);
    InstanceCommon(w, r.common);
    w.Index(r.startLineNumber).Index(r.endLineNumber);
    if (cell)
        w.Index(cell[0]).Index(cell[1]);
    // The test is on presence, so an offset of 0 counts as given. With only a value set, the
    // record gets two empty strings, an offset of 0, the byte 1 and then the value.
    const bool more = r.verticalStartOffset || r.value;
    ToolTipAndHyperlink(w, r.toolTipText, r.hyperlink, more);
    if (more)
        w.Measure(r.verticalStartOffset.value_or(0));
    if (r.value) {
        w.Byte(1);
        WriteFieldValue(w, *r.value);
    }
    w.EndRecord();
}
}  // namespace

void TextInstance(TestStreamWriter& w, const TextInstanceFields& r, bool withParagraphs)
{
    TextRecord(w, withParagraphs ? kTextInstanceWithParagraphs : kTextInstance, r, nullptr);
}

void TextInGridInstance(TestStreamWriter& w, const TextInGridFields& r, bool withParagraphs)
{
    const std::uint16_t cell[2] = {r.rowNumber, r.columnNumber};
    TextRecord(w, withParagraphs ? kTextInGridWithParagraphs : kTextInGridInstance, r.text, cell);
}

void GraphDefinition(TestStreamWriter& w, const GraphDefinitionFields& r) { GraphRecord(w, kGraphDefinition, r); }
void OleDefinition(TestStreamWriter& w, const GraphDefinitionFields& r) { GraphRecord(w, kOleDefinition, r); }
void ChartDefinition(TestStreamWriter& w, const AnalysisDefinitionFields& r) { AnalysisRecord(w, kChartDefinition, r); }
void MapDefinition(TestStreamWriter& w, const AnalysisDefinitionFields& r) { AnalysisRecord(w, kMapDefinition, r); }

void BlobFieldDefinition(TestStreamWriter& w, const BlobFieldDefinitionFields& r)
{
    w.BeginRecord(kBlobFieldDefinition);
    DefinitionCommon(w, r.common);
    w.String(r.fieldName);
    NamedDefinition(w, r.displayName, r.objectName);
}

void ChartInstance(TestStreamWriter& w, const ImageInstanceFields& r) { ImageInstanceRecord(w, kChartInstance, r, true); }
void MapInstance(TestStreamWriter& w, const ImageInstanceFields& r) { ImageInstanceRecord(w, kMapInstance, r, true); }
// The tag is a parameter because two tags share this layout; the default is 64.
void BlobFieldInstance(TestStreamWriter& w, const ImageInstanceFields& r, std::uint16_t tag)
{
    ImageInstanceRecord(w, tag, r, true);
}
void OleInstance(TestStreamWriter& w, const ImageInstanceFields& r) { ImageInstanceRecord(w, kOleInstance, r, true); }
void GraphicInstance(TestStreamWriter& w, const ImageInstanceFields& r)
{
    ImageInstanceRecord(w, kGraphicInstance, r, false);
}

void FlashDefinition(TestStreamWriter& w, const FlashDefinitionFields& r)
{
    w.BeginRecord(kFlashDefinition);
    DefinitionCommon(w, r.graph.common);
    // The flag byte comes after both names, so both must be written here, empty if absent. This
    // path closes the record itself and returns, since NamedDefinition would leave out absent
    // names and close it before the byte.
    if (r.flags) {  // the names come first
        w.String(r.graph.displayName.value_or(L"")).String(r.graph.objectName.value_or(L"")).Byte(*r.flags);
        w.EndRecord();
        return;
    }
    NamedDefinition(w, r.graph.displayName, r.graph.objectName);
}

void FlashInstance(TestStreamWriter& w, const FlashInstanceFields& r)
{
    w.BeginRecord(kFlashInstance);
    InstanceCommon(w, r.common);
    // The tool tip and hyperlink are plain strings here and are written even when empty. The count
    // is of pairs: two parameters give a count of 2 and then four strings, name before value.
    w.Index(r.unused).String(r.toolTipText).String(r.hyperlink).Index(r.swfImageId).String(r.swfLocation).Index(
        static_cast<std::uint16_t>(r.parameters.size()));
    for (const auto& [name, value] : r.parameters)
        w.String(name).String(value);
    w.EndRecord();
}

void Image(TestStreamWriter& w, std::uint16_t tag, const ImageFields& r)
{
    w.BeginRecord(tag).Index(r.imageId).Raw(r.bytes).EndRecord();
}

void SubreportDefinition(TestStreamWriter& w, const SubreportDefinitionFields& r)
{
    w.BeginRecord(kSubreportDefinition);
    DefinitionCommon(w, r.common);
    w.String(r.subreportName);
    // An object name without a display name is dropped here; to write one, give an empty display
    // name with it.
    if (r.displayName) {
        w.String(*r.displayName);
        if (r.objectName)
            w.String(*r.objectName);
    }
    w.EndRecord();
}

void LineDefinition(TestStreamWriter& w, const DrawingDefinitionFields& r)
{
    DrawingDefinition(w, kLineDefinition, r);
}

void BoxDefinition(TestStreamWriter& w, const DrawingDefinitionFields& r)
{
    DrawingDefinition(w, kBoxDefinition, r);
}

void LineInstance(TestStreamWriter& w, const LineInstanceFields& r)
{
    w.BeginRecord(kLineInstance);
    LineInstanceBody(w, r);
    w.EndRecord();
}

void BoxInstance(TestStreamWriter& w, const BoxInstanceFields& r)
{
    w.BeginRecord(kBoxInstance);
    LineInstanceBody(w, r.line);
    w.Byte(r.flags).EndRecord();
}

void PlaceHolder(TestStreamWriter& w, const PlaceHolderFields& r)
{
    w.BeginRecord(kPlaceHolder).Point(r.offsetX, r.offsetY).Size(r.width, r.height);
    if (r.toolTipText)
        w.String(*r.toolTipText);
    w.EndRecord();
}


void SubreportInstance(TestStreamWriter& w, const SubreportInstanceFields& r)
{
    w.BeginRecord(kSubreportInstance);
    InstanceCommon(w, r.common);
    w.Index(r.fontColor).Index(r.pageIndex);
    const InstanceTrailer& t = r.trailer;
    // A bookmark needs tool tip, hyperlink and tab text all given, because the tab text lies
    // between the link and the bookmark. Empty strings are enough to fill those places.
    if (t.toolTipText) {
        w.String(*t.toolTipText);
        if (t.hyperlink) {
            w.String(*t.hyperlink);
            if (r.tabText) {
                w.String(*r.tabText);
                Bookmark(w, t.bookmark);
            }
        }
    }
    w.EndRecord();
}

void OnDemandSubreportInstance(TestStreamWriter& w, const OnDemandSubreportFields& r)
{
    w.BeginRecord(kOnDemandSubreportInstance);
    InstanceCommon(w, r.common);
    w.Index(r.fontColor).String(r.displayString).String(r.tabText);
    const InstanceTrailer& t = r.trailer;
    // The tab text is already written in the fixed part, so here the bookmark depends on the tool
    // tip and hyperlink alone.
    if (t.toolTipText) {
        w.String(*t.toolTipText);
        if (t.hyperlink) {
            w.String(*t.hyperlink);
            Bookmark(w, t.bookmark);
        }
    }
    w.EndRecord();
}

// Takes any tag and adds nothing to the body, which makes it the way to write kinds that have a
// tag but no function of their own, such as the records that end a run of paragraphs.
void Record(TestStreamWriter& w, std::uint16_t tag, const StreamBytes& body)
{
    w.BeginRecord(tag).Raw(body).EndRecord();
}

}  // namespace stream_records
