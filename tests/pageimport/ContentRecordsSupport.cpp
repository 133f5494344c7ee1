/*
 * Builds model pages of fields, images and texts, writes each as a record stream, and works out
 * from the model what the imported page must show. Each kind of content has a builder and a writer
 * that must agree: instances name definitions, formats and font colours by position, so the order
 * in which a writer emits them decides what an index means. Shared formats come first, then
 * definitions, then one page with one section of instances. The same model serves as the
 * expectation after the import, so a change to a builder changes both the stream and the checks
 * against it.
 */
#include "ContentRecordsSupport.h"

#include "ComClient.h"
#include "HostSaveContext.h"
#include "ObjectChecks.h"
#include "PageImportSupport.h"
#include "RegisteredClassFactory.h"

using namespace stream_records;

// A page without a first section gives null instead of a crash, so callers have to test the
// result.
CComPtr<IVMXReportObjectInstances> ObjectsOf(IVMXPageObjectInstance* page)
{
    CComPtr<IVMXSectionInstance> section = SectionAt(page, 0);
    CComPtr<IVMXReportObjectInstances> objects;
    if (section) {
        EXPECT_EQ(S_OK, section->get_ReportObjectInstances(&objects));
    }
    return objects;
}

void ExpectCopiesAt(const char* file, int line, IVMXPageObjectInstance* page)
{
    testing::ScopedTrace trace(file, line, "ExpectCopies");
    ASSERT_TRUE(page);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &clone));
    // Compared from both sides, since each object answers with its own comparison and one could
    // overlook what the other notices.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, clone.p));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, page));
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    // Attach takes over the reference without adding one. The raw pointer is kept because the
    // factory is set on the concrete class, and it stays valid as long as context holds the
    // object.
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    CComPtr<IVMXPageObjectInstance> loaded = CreateAs<IVMXPageObjectInstance>(L"VelmoraDadided.PageObjectInstance");
    ExpectRoundTrip(page, loaded.p, L"Page", context);
}

// What is not set here keeps its default: no raw value, no affixes and no tool tip of its own.
// Callers add those afterwards, so assigning a new On(...) to an instance also clears them.
stream_records::FieldInstanceFields On(std::uint16_t definition, std::vector<std::wstring> strings)
{
    FieldInstanceFields r;
    r.common.definition = definition;
    r.strings = std::move(strings);
    return r;
}

// Gives 18 fields: 15 with a raw value at indexes 0 to 14, then the plain one at 15, the numeric
// one at 16 and the empty numeric one at 17. FieldRecordsTest.cpp picks some by position, so new
// entries in the middle would change what its tests examine.
FieldPage FullFieldPage()
{
    FieldPage p;
    p.fontColors[0].color = 0x112233;
    p.fontColors[1].color = 0x445566;
    // Each entry holds the type, then the integer, the number or the text that this type uses.
    // Several values test sign and width: 4000000000 does not fit a signed 32-bit integer, nor
    // 60000 a signed 16-bit one.
    const FieldValue values[] = {
        {0, -5},          {1, 200},          {2, -30000},   {3, 60000},       {4, -2000000000},
        {5, 4000000000LL}, {6, 0, 12.5},      {7, 0, -3.25}, {8, 1},           {9, 0, 45000.0},
        {10, 0, 0.75},    {15, 0, 45000.5},  {11, 0, 0, L"Tokyo"}, {12, 0, 0, L""}, {13, 0, 0, L"memo\r\ntext"},
    };
    // Counts definitions and instances together: each case adds one of both, so the index handed
    // to On names the definition of the same case.
    std::uint16_t index = 0;
    for (const FieldValue& v : values) {
        FieldCase c;
        c.definition.fieldName = L"{Orders.F" + std::to_wstring(v.type) + L"}";
        c.definition.valueType = v.type;
        // The low four bits become the field type, 0x10 marks a constant field and 0x20 a
        // print-time field. Type 3 gives 0x13 and type 10 gives 0x22, so odd and even types cover
        // one mark each.
        c.definition.flags = static_cast<std::uint8_t>((v.type % 8) | (v.type % 2 ? 0x10 : 0x20));
        // Numbers that grow with the index make the definitions differ, so an instance joined to
        // the wrong one shows up in its position or size.
        c.definition.common = {10 * index, 20, 300, 40 + index};
        c.definition.displayName = L"Field " + std::to_wstring(v.type);
        // The empty string in the middle must be missing from the list read back. It also tells
        // joined text from single text: type 11 shows "first 11" and "third" on two lines, type 6
        // just "first 6".
        c.instance = On(index, {L"first " + std::to_wstring(v.type), L"", L"third"});
        c.instance.fontColor = index % 2;
        c.instance.fieldFormat = index % 2;
        // The mask keeps the three bits that ExpectFieldAt reads back. Index 7 gives 3, which sets
        // both alignment flags.
        c.instance.flags = static_cast<std::uint8_t>(index & 0x13);
        c.instance.value = v;
        p.fields.push_back(c);
        ++index;
    }
    FieldCase plain;
    plain.definition.valueType = 6;
    plain.instance = On(index++, {L"no value"});
    // Must win over the display name, which is otherwise the tool tip of a field.
    plain.instance.toolTipText = L"own tip";
    p.fields.push_back(plain);
    FieldCase numeric;
    numeric.definition.valueType = 11;  // the value type plays no part in the choice
    numeric.instance = On(index++, {L"1,234.50"});
    // Ten different strings in stream order, so that two swapped affixes cannot go unnoticed.
    numeric.instance.affixes = std::array<std::wstring, 10>{L"$", L"$$", L"-", L"--", L"[", L"[[", L"]", L"]]", L"*", L"#"};
    numeric.instance.value = FieldValue{11, 0, 0, L"1234.5"};
    p.fields.push_back(numeric);
    FieldCase empty = numeric;
    empty.instance = On(index++, {});
    // Ten empty affixes are not the same as none: their presence keeps the field numeric. The new
    // instance above has already dropped the strings and the raw value copied from the numeric
    // case.
    empty.instance.affixes = std::array<std::wstring, 10>{};
    p.fields.push_back(empty);
    return p;
}

StreamBytes WriteFieldPage(const FieldPage& p)
{
    TestStreamWriter w;
    Report(w, {});
    for (const auto& r : p.fontColors)
        FontColor(w, r);
    ObjectFormat(w, {});
    Adornment(w, {});
    for (const auto& r : p.stringFormats) {
        // A string format belongs to the field format written just before it, so the pair must
        // stay together. The two default entries give the valid field-format indexes 0 and 1.
        FieldFormat(w);
        StringFormat(w, r);
    }
    for (const auto& c : p.fields)
        FieldDefinition(w, c.definition);
    Page(w, {});
    Section(w, {});
    for (const auto& c : p.fields)
        FieldInstance(w, c.instance);
    SectionEnd(w);
    End(w);
    return w.Bytes();
}


namespace {

// Byte i is seed + 7 * i, cut to eight bits: Bytes(3, 7) is 7, 14, 21. Different seeds and lengths
// let a comparison tell one image from another.
StreamBytes Bytes(std::size_t n, std::uint8_t seed)
{
    StreamBytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Tag and definition are set independently, which allows an instance record on a definition of
// another kind.
ImageCase Shows(std::uint16_t tag, std::uint16_t definition, std::uint16_t id)
{
    ImageCase c;
    c.tag = tag;
    c.instance.common.definition = definition;
    c.instance.imageId = id;
    return c;
}

// The default branch takes the blob field records, which come under more than one tag; the tag is
// therefore passed on.
void WriteImageInstance(TestStreamWriter& w, const ImageCase& c)
{
    switch (c.tag) {
    case page_tags::kChartInstance: ChartInstance(w, c.instance); break;
    case page_tags::kMapInstance: MapInstance(w, c.instance); break;
    case page_tags::kOleInstance: OleInstance(w, c.instance); break;
    case page_tags::kGraphicInstance: GraphicInstance(w, c.instance); break;
    default: BlobFieldInstance(w, c.instance, c.tag); break;
    }
}

}  // namespace

ImagePage FullImagePage()
{
    using namespace page_tags;
    ImagePage p;
    // Ids 1 and 2 return in the second report with other bytes. Id 2 is a metafile here and a JPEG
    // there, so a lookup that mixed the reports would prefer the wrong one.
    p.firstReportImages = {{kDibImage, {1, Bytes(40, 0x90)}}, {kMetafileImage, {2, Bytes(9, 0x10)}}};
    p.images = {
        {kDibImage, {1, Bytes(64, 1)}},        {kJpegImage, {2, Bytes(300, 2)}}, {kDibImage, {3, Bytes(5, 3)}},
        {kMetafileImage, {3, Bytes(77, 4)}},  // the metafile wins over the picture of its id
        {kJpegImage, {4, Bytes(10, 5)}},       {kDibImage, {4, Bytes(12, 6)}},  // the later replaces the earlier
        {kDibImage, {5, {}}},                  // no bytes
        {kMetafileImage, {32766, Bytes(3, 7)}},
    };
    // Movie 9 is in both reports with different bytes; the embedded flash object below names that
    // id.
    p.firstReportMovies = {{9, Bytes(6, 0xA0)}};
    p.movies = {{9, Bytes(20, 8)}, {10, Bytes(1, 9)}};
    p.embeddedFlash.flags = 1;
    p.embeddedFlash.graph.displayName = L"Intro";
    p.linkedFlash.flags = 0;
    FlashInstanceFields embedded;
    embedded.common.definition = ImagePage::kEmbeddedFlash;
    embedded.swfImageId = 9;
    // Two complete pairs, and two in which either the name or the value is empty; the latter are
    // labelled as dropped in their other half.
    embedded.parameters = {{L"loop", L"true"}, {L"", L"dropped"}, {L"quality", L"high"}, {L"dropped", L""}};
    FlashInstanceFields linked;
    linked.common.definition = ImagePage::kLinkedFlash;
    linked.swfImageId = 77;  // no movie: it is not embedded
    linked.swfLocation = L"http://example.com/movie.swf";
    p.flashes = {embedded, linked};
    p.graph.displayName = L"Logo";
    p.ole.objectName = L"Embedded";
    p.chart.flags = 4;
    p.chart.displayName = L"Sales chart";
    // 0x18 & 0x0F is 8; the bit 0x10 lies outside the kind and must not disturb it.
    p.map.flags = 0x18;  // the low four bits: OLAP
    p.blobField.fieldName = L"{Employee.Photo}";
    // By ShownImage, id 1 is the 64-byte DIB, 2 the JPEG, 3 the metafile, 4 the 12-byte DIB, 5 an
    // image without bytes and 32766 the last metafile. The graphic names id 0, which no image has.
    p.objects = {
        Shows(kOleInstance, ImagePage::kOle, 1),
        Shows(kChartInstance, ImagePage::kChart, 2),
        Shows(kMapInstance, ImagePage::kMap, 32766),
        Shows(kBlobFieldInstance, ImagePage::kBlobField, 3),
        Shows(kBlobFieldInstance + 1, ImagePage::kBlobField, 4),
        Shows(kOleInstance, ImagePage::kOle, 1),  // shares the stream of the first
        Shows(kChartInstance, ImagePage::kMap, 5),  // a chart on a map definition
        Shows(kGraphicInstance, ImagePage::kGraph, 0),
    };
    p.objects[0].instance.oleValue = 7;
    p.objects[1].instance.toolTipText = L"own tip";
    // The two maps name ids without an image. The OLE object names an existing image, so nothing
    // but the suppressing records around it can keep it off the page.
    p.dropped = {Shows(kMapInstance, ImagePage::kMap, 32767), Shows(kMapInstance, ImagePage::kMap, 40000),
                 Shows(kOleInstance, ImagePage::kOle, 1)};
    return p;
}

// The first report with its images and movies comes before the two separating records, the second
// after them. The definitions must follow the order of ImagePage::Definition, as its values are
// used as indexes.
StreamBytes WriteImagePage(const ImagePage& p)
{
    using namespace page_tags;
    TestStreamWriter w;
    Report(w, {});
    for (const auto& [tag, image] : p.firstReportImages)
        Image(w, tag, image);
    for (const auto& movie : p.firstReportMovies)
        Image(w, kMovieImage, movie);
    Record(w, kNextImageReport, {1, 2});
    Record(w, kNextMovieReport);
    Report(w, {});
    for (const auto& movie : p.movies)
        Image(w, kMovieImage, movie);
    FontColor(w, {});
    ObjectFormat(w, {});
    Adornment(w, {});
    for (const auto& [tag, image] : p.images)
        Image(w, tag, image);
    GraphDefinition(w, p.graph);
    // Were the suppressed definition counted, it would take index 1 from p.ole and move each later
    // definition by one.
    Record(w, kOleDefinitionsOff);
    OleDefinition(w, {});  // suppressed: takes no index
    Record(w, kOleDefinitionsOn);
    OleDefinition(w, p.ole);
    ChartDefinition(w, p.chart);
    MapDefinition(w, p.map);
    BlobFieldDefinition(w, p.blobField);
    FlashDefinition(w, p.embeddedFlash);
    FlashDefinition(w, p.linkedFlash);
    Page(w, {});
    Section(w, {});
    for (const auto& c : p.objects)
        WriteImageInstance(w, c);
    for (const auto& flash : p.flashes)
        FlashInstance(w, flash);
    for (const auto& c : p.dropped) {
        // Suppression is switched on and off around each OLE object, so the dropped maps stay
        // outside it and must be left out for their missing image alone.
        if (c.tag == kOleInstance)
            Record(w, kOleInstancesOff);
        WriteImageInstance(w, c);
        if (c.tag == kOleInstance)
            Record(w, kOleInstancesOn);
    }
    SectionEnd(w);
    End(w);
    return w.Bytes();
}

// Searches twice, first the metafiles and then the other pictures. Neither pass stops at a match,
// so the last one under an id wins: id 4 gives the 12-byte DIB, not the JPEG before it, while id 3
// gives the metafile although a DIB has that id too. The result points into p, and tag is written
// only when an image is found.
const ImageFields* ShownImage(const ImagePage& p, std::uint16_t id, std::uint16_t* tag)
{
    const ImageFields* shown = nullptr;
    for (const bool metafiles : {true, false}) {
        for (const auto& [kind, image] : p.images) {
            if (image.imageId == id && (kind == page_tags::kMetafileImage) == metafiles) {
                shown = &image;
                if (tag)
                    *tag = kind;
            }
        }
        if (shown)
            return shown;
    }
    return nullptr;
}

namespace {

ElementModel Run(std::uint16_t fontColor, std::wstring text)
{
    ElementModel e;
    e.text.fontColor = fontColor;
    e.text.text = std::move(text);
    return e;
}

ElementModel TabRun(std::uint16_t fontColor)
{
    ElementModel e;
    e.tab = true;
    e.text.fontColor = fontColor;
    return e;
}

// Two paragraphs: one with every optional field, two lines (the second with tab units) and tab
// stops; one with the fields that must be there only.
std::vector<ParagraphModel> Paragraphs(const std::wstring& word)
{
    ParagraphModel first;
    // Every optional field is given here, while the second paragraph keeps the defaults; together
    // they cover the presence and the absence of each.
    first.fields = {1, 100, 200, 300, std::make_pair(1, 4000000000u), std::int32_t{-200}, std::uint8_t{1}};
    first.tabStops = {{720, 0}, {1440, 2}};
    LineModel plain;
    // The tabbed line below leaves its base line unset, so both forms of the line record are
    // written.
    plain.baseLine = 180;
    ElementModel flagged = Run(1, word + L" flagged");
    flagged.text.characterSpacing = 3;
    flagged.text.flags = 1;
    flagged.text.joins = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // the edge case of the bytes 0xFE, 0x03
    flagged.text.whiteSpaces = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    flagged.text.hyperlink = L"http://example.com/" + word;
    ElementModel spaced = Run(0, L" spaced");
    spaced.text.characterSpacing = 0;
    plain.elements = {Run(0, word), flagged, spaced};
    LineModel tabbed;
    tabbed.elements = {Run(1, L"before")};
    TabUnitModel unit;
    unit.fields = {2, 1440, 1, 4, {2, 0, 1}};
    unit.elements = {TabRun(1), Run(0, L"after tab")};
    // A tab unit without runs: its record is directly followed by the next paragraph.
    TabUnitModel empty;
    tabbed.tabUnits = {unit, empty};
    first.lines = {plain, tabbed};
    ParagraphModel second;
    // Short enough to stand alone: FullTextPage takes this paragraph by its index 1 wherever one
    // simple paragraph will do.
    second.lines = {LineModel{}};
    second.lines[0].elements = {Run(0, L"last " + word)};
    return {first, second};
}

void WriteElements(TestStreamWriter& w, const std::vector<ElementModel>& elements)
{
    for (const ElementModel& e : elements) {
        if (e.tab)
            TabElement(w, e.text.fontColor);
        else
            TextElement(w, e.text);
    }
}

// The nesting is carried by order alone: tab stops before lines, a line's own runs before its tab
// units, the runs of a unit right after it. No end record is written here; the caller adds the one
// that fits a definition or an instance.
void WriteParagraphs(TestStreamWriter& w, const std::vector<ParagraphModel>& paragraphs)
{
    for (const ParagraphModel& p : paragraphs) {
        Paragraph(w, p.fields);
        for (const auto& stop : p.tabStops)
            stream_records::TabStop(w, stop);
        for (const LineModel& line : p.lines) {
            stream_records::TextLine(w, line.baseLine);
            WriteElements(w, line.elements);
            for (const TabUnitModel& unit : line.tabUnits) {
                stream_records::TabUnit(w, unit.fields);
                WriteElements(w, unit.elements);
            }
        }
    }
}

TextCase TextOn(std::uint16_t definition)
{
    TextCase c;
    c.instance.common.definition = definition;
    return c;
}

}  // namespace

TextPage FullTextPage()
{
    TextPage p;
    // Two entries, because the runs built by Paragraphs use the font colour indexes 0 and 1.
    p.fontColors = {{}, {}};
    p.fontColors[0].color = 0x0000FF;
    p.fontColors[1].color = 0x00FF00;
    p.definitionParagraphs = Paragraphs(L"shared");
    p.field.fieldName = L"{Customer.Name}";
    p.field.valueType = 11;
    p.field.flags = 0x13;
    // Has no paragraphs of its own and so shows those of its definition. It is put on the page
    // twice, so two instances draw on the same shared paragraphs.
    TextCase shared = TextOn(TextPage::kTextWithParagraphs);
    shared.instance.startLineNumber = 2;
    shared.instance.endLineNumber = 5;
    shared.instance.verticalStartOffset = 120;
    TextCase own = TextOn(TextPage::kText);
    own.paragraphs = Paragraphs(L"own");
    // Its definition has paragraphs too, but its own one takes precedence.
    TextCase ignoring = TextOn(TextPage::kTextWithParagraphs);
    ignoring.paragraphs = {Paragraphs(L"mine")[1]};
    TextCase stringField = TextOn(TextPage::kStringField);
    stringField.paragraphs = {Paragraphs(L"value")[1]};
    stringField.instance.value = FieldValue{11, 0, 0, L"read and dropped"};
    p.texts = {shared, shared, own, ignoring, stringField};
    return p;
}

StreamBytes WriteTextPage(const TextPage& p)
{
    TestStreamWriter w;
    Report(w, {});
    for (const auto& r : p.fontColors)
        FontColor(w, r);
    ObjectFormat(w, {});
    Adornment(w, {});
    FieldFormat(w);
    // The flag announces the paragraphs and the end record closes them. The three definitions must
    // keep the order of TextPage::Definition.
    TextDefinition(w, {}, true);
    WriteParagraphs(w, p.definitionParagraphs);
    Record(w, page_tags::kDefinitionParagraphsEnd);
    TextDefinition(w, {}, false);
    FieldDefinition(w, p.field);
    Page(w, {});
    Section(w, {});
    for (const TextCase& c : p.texts) {
        // The flag and the block below depend on the same condition; if they differed, the
        // announced form of the record would not match what follows.
        TextInstance(w, c.instance, !c.paragraphs.empty());
        if (!c.paragraphs.empty()) {
            WriteParagraphs(w, c.paragraphs);
            Record(w, page_tags::kInstanceParagraphsEnd);
        }
    }
    SectionEnd(w);
    End(w);
    return w.Bytes();
}

// Returns a reference into p or c, so both must outlive its use. The empty list is static for the
// same reason: a local one would be gone on return.
const std::vector<ParagraphModel>& ShownParagraphs(const TextPage& p, const TextCase& c)
{
    static const std::vector<ParagraphModel> none;
    if (!c.paragraphs.empty())
        return c.paragraphs;
    return c.instance.common.definition == TextPage::kTextWithParagraphs ? p.definitionParagraphs : none;
}
