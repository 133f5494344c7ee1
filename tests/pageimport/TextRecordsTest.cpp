// Text records through the registered page factory: texts with their own and with their
// definition's paragraphs, lines, tab stops, tab units and runs with packed per-character flags,
// and string fields; each object compared with the records it was written from, its runs through
// the hidden interfaces; cloned, compared, saved and loaded; a kept line after the page; the
// records' rules as a table.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "ContentRecordsSupport.h"
#include "ObjectChecks.h"
#include "PageImportSupport.h"

using namespace stream_records;

namespace {

// Walks the expected runs and the linked chain in step. The file and line are those of the calling
// check, so a failure in this shared helper points at the place that asked. Fatal checks end only
// this helper; the caller carries on with its next check. Optional fields absent from the model
// are expected as zero or as empty text.
void ExpectElementsAt(const char* file, int line, const TextPage& p, const std::vector<ElementModel>& model,
                      const _VXParagraphElement* element)
{
    testing::ScopedTrace trace(file, line, "ExpectElements");
    for (const ElementModel& e : model) {
        // Fatal because the element is read right after: a chain shorter than the model ends here.
        ASSERT_TRUE(element);
        EXPECT_EQ(e.tab ? 1 : 0, element->isTabElement);
        EXPECT_EQ(e.text.text, element->pText ? element->pText : L"");
        EXPECT_EQ(static_cast<ULONG>(e.text.characterSpacing.value_or(0)), element->CharacterSpacing);
        EXPECT_EQ(e.text.flags.value_or(0) & 1, element->RightToLeftReading);
        // The size is checked before the loop because it bounds both flag arrays of the element.
        // The model's whiteSpaces is indexed by the count of joins, so a model must give the two
        // the same length.
        ASSERT_EQ(e.text.joins.size(), element->arraySize);
        for (std::size_t i = 0; i < e.text.joins.size(); ++i) {
            EXPECT_EQ(e.text.joins[i], element->pNeedsToJoinTheNext[i]) << i;
            EXPECT_EQ(e.text.whiteSpaces[i], element->pIsWhiteSpace[i]) << i;
        }
        EXPECT_EQ(e.text.hyperlink.value_or(L""), element->pEmbeddedHyperlink ? element->pEmbeddedHyperlink : L"");
        ASSERT_TRUE(element->pFontColor);
        // The run names its font colour by index into the page's list, and the element holds the
        // built object; the two are matched by colour value.
        EXPECT_EQ(p.fontColors[e.text.fontColor].color, Read(element->pFontColor, &IVMXRuntimeFontColor::get_Color));
        element = element->pNext;
    }
    // The chain has to end with the model, so a surplus run fails. For an empty model this means
    // there is no first element at all.
    EXPECT_FALSE(element);
}
#define ExpectElements(p, model, first) ExpectElementsAt(__FILE__, __LINE__, (p), (model), (first))

// Checks a line's own runs first and then its tab units, which carry runs of their own. Both kinds
// of run are reachable only through the hidden interfaces and go through the same chain
// comparison.
void ExpectLineAt(const char* file, int line, const TextPage& p, const LineModel& model, IVMXTextLine* textLine)
{
    testing::ScopedTrace trace(file, line, "ExpectLine");
    ASSERT_TRUE(textLine);
    EXPECT_EQ(model.baseLine.value_or(0), Read(textLine, &IVMXTextLine::get_BaseLine));
    _VXParagraphElement* first = nullptr;
    ASSERT_EQ(S_OK, As<IVMXTextLineEx>(textLine)->getParagraphElements(&first));
    ExpectElements(p, model.elements, first);
    CComPtr<IVMXTabUnits> units;
    ASSERT_EQ(S_OK, textLine->get_TabUnits(&units));
    // The counts are compared fatally first, so that the indexes used in the loop exist in the
    // collection.
    ASSERT_EQ(static_cast<long>(model.tabUnits.size()), CountOf(units.p));
    for (std::size_t i = 0; i < model.tabUnits.size(); ++i) {
        const TabUnitModel& m = model.tabUnits[i];
        CComPtr<IVMXTabUnit> unit = ItemOf<IVMXTabUnit>(units.p, static_cast<long>(i));
        EXPECT_EQ(m.fields.alignment, Read(unit.p, &IVMXTabUnit::get_Alignment));
        EXPECT_EQ(m.fields.position, Read(unit.p, &IVMXTabUnit::get_Position));
        EXPECT_EQ(m.fields.alignRunIndex, Read(unit.p, &IVMXTabUnit::get_AlignRunIndex));
        EXPECT_EQ(m.fields.alignCharIndex, Read(unit.p, &IVMXTabUnit::get_AlignCharIndex));
        // The run count of a tab unit is the length of its visual to logical order, not the number
        // of its elements; the elements are compared separately below.
        EXPECT_EQ(static_cast<long>(m.fields.visualToLogical.size()), Read(unit.p, &IVMXTabUnit::get_RunCount));
        CComPtr<IVMXTabUnitEx> ex = As<IVMXTabUnitEx>(unit.p);
        unsigned long size = 0;
        long* order = nullptr;
        ASSERT_EQ(S_OK, ex->getVisualToLogical(&size, &order));
        // The returned size has to match before the loop, which reads the raw array up to it.
        ASSERT_EQ(m.fields.visualToLogical.size(), size);
        for (unsigned long k = 0; k < size; ++k)
            EXPECT_EQ(m.fields.visualToLogical[k], order[k]);
        _VXParagraphElement* runs = nullptr;
        ASSERT_EQ(S_OK, ex->getParagraphElements(&runs));
        ExpectElements(p, m.elements, runs);
    }
}
#define ExpectTextLine(p, model, line) ExpectLineAt(__FILE__, __LINE__, (p), (model), (line))

// Goes down the tree of a text: paragraphs, their indents and tab stops, then their lines. At each
// level the count is asserted before the items are fetched by index.
void ExpectParagraphsAt(const char* file, int line, const TextPage& p, const std::vector<ParagraphModel>& model,
                        IVMXTextObjectInstance* text)
{
    testing::ScopedTrace trace(file, line, "ExpectParagraphs");
    CComPtr<IVMXRuntimeParagraphs> paragraphs;
    ASSERT_EQ(S_OK, text->get_Paragraphs(&paragraphs));
    ASSERT_EQ(static_cast<long>(model.size()), CountOf(paragraphs.p));
    for (std::size_t i = 0; i < model.size(); ++i) {
        const ParagraphModel& m = model[i];
        CComPtr<IVMXRuntimeParagraph> paragraph = ItemOf<IVMXRuntimeParagraph>(paragraphs.p, static_cast<long>(i));
        using P = IVMXRuntimeParagraph;
        EXPECT_EQ(m.fields.horizontalAlignment, Read(paragraph.p, &P::get_HorizontalAlignment));
        EXPECT_EQ((m.fields.flags.value_or(0) & 1) ? VARIANT_TRUE : VARIANT_FALSE,
                  Read(paragraph.p, &P::get_RightToLeftReading));
        CComPtr<IVMXIndentAndSpacingFormat> format;
        ASSERT_EQ(S_OK, paragraph->get_IndentAndSpacingFormat(&format));
        ASSERT_TRUE(format);
        using F = IVMXIndentAndSpacingFormat;
        // When a paragraph gives a signed first line indent, it wins over the plain one; the plain
        // field counts only in its absence.
        EXPECT_EQ(m.fields.signedFirstLineIndent.value_or(m.fields.firstLineIndent), Read(format.p, &F::get_FirstLineIndent));
        EXPECT_EQ(m.fields.leftIndent, Read(format.p, &F::get_LeftIndent));
        EXPECT_EQ(m.fields.rightIndent, Read(format.p, &F::get_RightIndent));
        // A paragraph without a line spacing is expected to show 1.0. Where one is given, only the
        // second member of the pair is the spacing shown.
        EXPECT_EQ(m.fields.lineSpacing ? static_cast<double>(m.fields.lineSpacing->second) : 1.0,
                  Read(format.p, &F::get_LineSpacing));
        CComPtr<IVMXTabStops> stops;
        ASSERT_EQ(S_OK, paragraph->get_TabStops(&stops));
        ASSERT_EQ(static_cast<long>(m.tabStops.size()), CountOf(stops.p));
        for (std::size_t k = 0; k < m.tabStops.size(); ++k) {
            CComPtr<IVMXTabStop> stop = ItemOf<IVMXTabStop>(stops.p, static_cast<long>(k));
            EXPECT_EQ(m.tabStops[k].xOffset, Read(stop.p, &IVMXTabStop::get_XOffset));
            EXPECT_EQ(m.tabStops[k].alignment, Read(stop.p, &IVMXTabStop::get_Alignment));
        }
        CComPtr<IVMXTextLines> lines;
        ASSERT_EQ(S_OK, paragraph->get_TextLines(&lines));
        ASSERT_EQ(static_cast<long>(m.lines.size()), CountOf(lines.p));
        for (std::size_t k = 0; k < m.lines.size(); ++k)
            ExpectTextLine(p, m.lines[k], ItemOf<IVMXTextLine>(lines.p, static_cast<long>(k)));
    }
}

// The text of the runs: lines of a paragraph joined by "\r\n", paragraphs run together; a line
// without runs gives the runs of its tab units.
std::wstring ExpectedText(const std::vector<ParagraphModel>& paragraphs)
{
    auto runs = [](const std::vector<ElementModel>& elements) {
        std::wstring text;
        for (const ElementModel& e : elements)
            text += e.text.text;
        return text;
    };
    std::wstring text;
    for (const ParagraphModel& paragraph : paragraphs) {
        for (std::size_t i = 0; i < paragraph.lines.size(); ++i) {
            const LineModel& line = paragraph.lines[i];
            // The break goes before a line and not after it, so the first line of a paragraph gets
            // none. Lines "ab" and "cd" followed by a paragraph "ef" give "ab\r\ncdef".
            text += i ? L"\r\n" : L"";
            // A line that has runs of its own contributes only those, even when it also has tab
            // units; their text is not added a second time.
            if (!line.elements.empty()) {
                text += runs(line.elements);
            } else {
                for (const TabUnitModel& unit : line.tabUnits)
                    text += runs(unit.elements);
            }
        }
    }
    return text;
}

// Compares one built object with its case. The definition index decides which kind of object is
// expected, and the string field properties are checked only for that kind. The paragraphs shown
// for the case are used twice, once against the object tree and once against the text the object
// gives as a whole.
void ExpectTextAt(const char* file, int line, const TextPage& p, const TextCase& c, IVMXReportObjectInstance* object)
{
    testing::ScopedTrace trace(file, line, "ExpectText");
    ASSERT_TRUE(object);
    const bool stringField = c.instance.common.definition == TextPage::kStringField;
    EXPECT_EQ(stringField ? vxObjectInstanceKindStringFieldObject : vxObjectInstanceKindTextObject,
              Read(object, &IVMXReportObjectInstance::get_Kind));
    CComPtr<IVMXTextObjectInstance> text = As<IVMXTextObjectInstance>(object);
    ASSERT_TRUE(text);
    using T = IVMXTextObjectInstance;
    EXPECT_EQ(c.instance.startLineNumber, Read(text.p, &T::get_StartLineNumber));
    EXPECT_EQ(c.instance.endLineNumber, Read(text.p, &T::get_EndLineNumber));
    EXPECT_EQ(c.instance.verticalStartOffset.value_or(0), Read(text.p, &T::get_VerticalStartOffset));
    ExpectParagraphsAt(file, line, p, ShownParagraphs(p, c), text);
    CComBSTR shown;
    EXPECT_EQ(S_OK, object->GetObjectText(&shown));
    EXPECT_EQ(ExpectedText(ShownParagraphs(p, c)), Text(shown));
    if (stringField) {
        CComPtr<IVMXStringFieldObjectInstance> field = As<IVMXStringFieldObjectInstance>(object);
        using S = IVMXStringFieldObjectInstance;
        CComBSTR name;
        EXPECT_EQ(S_OK, field->get_FieldName(&name));
        EXPECT_EQ(p.field.fieldName, Text(name));
        // The field's flags byte is split: the low four bits are the field type and bit 0x10 marks
        // a constant field. Flags of 0x13 would mean type 3 and constant.
        EXPECT_EQ(p.field.flags & 0x0F, Read(field.p, &S::get_FieldType));
        EXPECT_EQ(p.field.valueType, Read(field.p, &S::get_FieldValueType));
        EXPECT_EQ((p.field.flags & 0x10) ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &S::get_IsConstantField));
    }
}
#define ExpectText(p, c, object) ExpectTextAt(__FILE__, __LINE__, (p), (c), (object))

// Writes a fixed set of valid records, then the body's records and the end, and returns the answer
// to the request. The order matters, since records refer to earlier ones by index: the text
// definition comes first and has index 0, the field definition has index 1. A new factory is used
// for each call, so one failed request cannot affect the next.
HRESULT AnswerTo(const std::function<void(TestStreamWriter&)>& body)
{
    TestStreamWriter w;
    Report(w, {});
    FontColor(w, {});
    ObjectFormat(w, {});
    FieldFormat(w);
    TextDefinition(w, {}, false);
    FieldDefinition(w, {});
    Page(w, {});
    Section(w, {});
    body(w);
    End(w);
    HRESULT hr = S_OK;
    ImportPage(NewPageFactory(), w.Bytes(), &hr);
    return hr;
}

}  // namespace

TEST(TextRecords, BuildTheTextsTheStreamDescribes)
{
    const TextPage p = FullTextPage();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteTextPage(p));
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> objects = ObjectsOf(page);
    // Fatal, because the loop fetches one object for each expected text by its index.
    ASSERT_EQ(static_cast<long>(p.texts.size()), CountOf(objects.p));
    for (std::size_t i = 0; i < p.texts.size(); ++i)
        ExpectText(p, p.texts[i], ItemOf<IVMXReportObjectInstance>(objects.p, static_cast<long>(i)));
}

TEST(TextRecords, InstancesOfOneDefinitionBuildParagraphsOfTheirOwn)
{
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteTextPage(FullTextPage()));
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> objects = ObjectsOf(page);
    CComPtr<IVMXRuntimeParagraphs> first, second;
    ASSERT_EQ(S_OK, As<IVMXTextObjectInstance>(ItemOf<IVMXReportObjectInstance>(objects.p, 0).p)->get_Paragraphs(&first));
    ASSERT_EQ(S_OK, As<IVMXTextObjectInstance>(ItemOf<IVMXReportObjectInstance>(objects.p, 1).p)->get_Paragraphs(&second));
    CComPtr<IVMXRuntimeParagraph> a = ItemOf<IVMXRuntimeParagraph>(first.p, 0);
    CComPtr<IVMXRuntimeParagraph> b = ItemOf<IVMXRuntimeParagraph>(second.p, 0);
    // The two texts show equal paragraphs but must not share the object, or a change made through
    // one text would appear in the other.
    EXPECT_NE(a.p, b.p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b.p));
}

TEST(TextRecords, ImportedTextsCloneCompareSaveAndLoad)
{
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteTextPage(FullTextPage()));
    ASSERT_TRUE(page);
    ExpectCopies(page);
}

// A line's tab units and a paragraph's tab stops that the stream left empty are made when first
// needed: unread, a page clones, compares and saves as one whose collections were all read; a load
// replaces them as it replaces made ones.
TEST(TextRecords, EmptyTabUnitsAndStopsLeftUnmadeCopyAndSaveAsMadeOnes)
{
    // The stream is imported anew for the steps below, because reading a page makes its empty
    // collections and so uses up the unread state under test.
    const StreamBytes stream = WriteTextPage(FullTextPage());
    // Goes only as far as the line itself and never asks for its tab units, so a line from a fresh
    // import is still unread when it is returned.
    auto firstLineOf = [](IVMXPageObjectInstance* page, long object) {
        CComPtr<IVMXRuntimeParagraphs> paragraphs;
        EXPECT_EQ(S_OK, As<IVMXTextObjectInstance>(ItemOf<IVMXReportObjectInstance>(ObjectsOf(page).p, object).p)
                            ->get_Paragraphs(&paragraphs));
        CComPtr<IVMXTextLines> lines;
        EXPECT_EQ(S_OK, ItemOf<IVMXRuntimeParagraph>(paragraphs.p, 0)->get_TextLines(&lines));
        return ItemOf<IVMXTextLine>(lines.p, 0);
    };
    const TextPage p = FullTextPage();
    CComPtr<IVMXPageObjectInstance> read = ImportPage(NewPageFactory(), stream);
    ASSERT_TRUE(read);
    CComPtr<IVMXReportObjectInstances> objects = ObjectsOf(read);
    // This comparison asks for the tab stops of the paragraphs and the tab units of the lines,
    // which leaves a page with its collections made.
    for (std::size_t i = 0; i < p.texts.size(); ++i)  // every collection read
        ExpectText(p, p.texts[i], ItemOf<IVMXReportObjectInstance>(objects.p, static_cast<long>(i)));
    CComPtr<IVMXPageObjectInstance> unread = ImportPage(NewPageFactory(), stream);
    EXPECT_EQ(test_support::SavedTextAt(__FILE__, __LINE__, read, L"Page", nullptr),
              test_support::SavedTextAt(__FILE__, __LINE__, unread, L"Page", nullptr));
    // The page just saved is not used again, since saving may already have made what was left
    // open.
    unread = ImportPage(NewPageFactory(), stream);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, unread->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(read, clone.p));

    // The form of a line nobody filled, loaded onto an unread imported line: the line saves as that
    // form does, without the tab units it was left to make.
    auto savedText = [](IUnknown* object) {
        return test_support::SavedTextAt(__FILE__, __LINE__, object, L"Line", nullptr);
    };
    // A line created directly, outside an import, supplies both the form to load and the text
    // expected after the load.
    CComPtr<IVMXTextLine> bare = CreateAs<IVMXTextLine>(L"VelmoraDadided.TextLine");
    CComPtr<IXMLDOMElement> form = SavedAndParsed(bare, L"Line");
    ASSERT_TRUE(form);
    unread = ImportPage(NewPageFactory(), stream);
    CComPtr<IVMXTextLine> line = firstLineOf(unread, 2);
    ASSERT_TRUE(line);
    // If the load left the line's pending tab units in place, they would be made at the next save
    // and the two texts would differ.
    ASSERT_EQ(S_OK, PersistOf(line)->LoadXml(form, nullptr));
    EXPECT_EQ(savedText(bare), savedText(line));

    // Set before any read, the setter's value is what the line holds, as on a line whose tab units
    // were read.
    unread = ImportPage(NewPageFactory(), stream);
    line = firstLineOf(unread, 2);
    CComPtr<IVMXTextLine> readLine = firstLineOf(read, 2);
    // One line comes from a fresh import, the other from the page whose collections were read.
    // After the same null is set on both, a save must not bring back an empty collection on the
    // unread one.
    for (IVMXTextLine* each : {line.p, readLine.p})
        ASSERT_EQ(S_OK, each->put_TabUnits(nullptr));
    EXPECT_EQ(savedText(readLine), savedText(line));
}

TEST(TextRecords, KeptLineReadsItsRunsAndFontColoursAfterThePage)
{
    const TextPage p = FullTextPage();
    CComPtr<IVMXTextLine> kept;
    {
        CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteTextPage(p));
        ASSERT_TRUE(page);
        CComPtr<IVMXRuntimeParagraphs> paragraphs;
        ASSERT_EQ(S_OK, As<IVMXTextObjectInstance>(ItemOf<IVMXReportObjectInstance>(ObjectsOf(page).p, 2).p)
                            ->get_Paragraphs(&paragraphs));
        CComPtr<IVMXTextLines> lines;
        ASSERT_EQ(S_OK, ItemOf<IVMXRuntimeParagraph>(paragraphs.p, 0)->get_TextLines(&lines));
        // Only this pointer leaves the block. The page, its factory and the collections in between
        // are released at the closing brace, so the line has to keep its runs and their font
        // colours alive by itself.
        kept = ItemOf<IVMXTextLine>(lines.p, 0);
    }
    ExpectTextLine(p, p.texts[2].paragraphs[0].lines[0], kept);
}

TEST(TextRecords, RecordsThatFailTheRequest)
{
    // The text is printed when a case fails; the body writes the records that follow the valid
    // ones AnswerTo has already written.
    struct Case {
        const char* what;
        std::function<void(TestStreamWriter&)> body;
    };
    // Records nest as text, paragraph, line, then run or tab unit. The first cases leave out one
    // link of that chain; the later ones keep it whole and spoil the contents of a single record
    // instead.
    const Case cases[] = {
        {"a paragraph with no container", [](TestStreamWriter& w) { stream_records::Paragraph(w, {}); }},
        {"a paragraph after the end of the paragraphs",
         [](TestStreamWriter& w) {
             // The text is opened properly here, so what fails is the paragraph arriving after its
             // container was closed.
             TextInstance(w, {}, true);
             Record(w, page_tags::kInstanceParagraphsEnd);
             stream_records::Paragraph(w, {});
         }},
        {"a line with no paragraph", [](TestStreamWriter& w) { TextInstance(w, {}, true); stream_records::TextLine(w, 1); }},
        {"a tab stop with no paragraph", [](TestStreamWriter& w) { TextInstance(w, {}, true); stream_records::TabStop(w, {}); }},
        {"a tab unit with no line",
         [](TestStreamWriter& w) {
             TextInstance(w, {}, true);
             stream_records::Paragraph(w, {});
             stream_records::TabUnit(w, {});
         }},
        {"a run with no line",
         [](TestStreamWriter& w) {
             TextInstance(w, {}, true);
             stream_records::Paragraph(w, {});
             TextElement(w, {});
         }},
        {"a tab run whose head is cut",
         [](TestStreamWriter& w) {
             // The parents are complete and the tab run holds a single byte, so the failure comes
             // from reading past the end of its head.
             TextInstance(w, {}, true);
             stream_records::Paragraph(w, {});
             stream_records::TextLine(w, 0);
             w.BeginRecord(page_tags::kTabElement).Byte(1).EndRecord();
         }},
        {"a value on a text definition",
         [](TestStreamWriter& w) {
             // The instance keeps its default definition, the text definition. The same value is
             // accepted by the last check of this test, where the definition is the field's.
             TextInstanceFields r;
             r.value = FieldValue{6, 0, 1.5};
             TextInstance(w, r, false);
         }},
        {"a value of a type without a reading",
         [](TestStreamWriter& w) {
             TextInstanceFields r;
             // The field definition does accept values, so the type 14 is the only thing left to
             // fail.
             r.common.definition = 1;
             r.value = FieldValue{14};
             TextInstance(w, r, false);
         }},
        {"flags that claim more characters than the record holds",
         [](TestStreamWriter& w) {
             // The run claims flags for 0xFFFF characters while its text has one and a single byte
             // follows the count. The count has to be held against what remains in the record
             // before anything is read or allocated by it.
             TextInstance(w, {}, true);
             stream_records::Paragraph(w, {});
             stream_records::TextLine(w, 0);
             w.BeginRecord(page_tags::kTextElement).Index(0).String(L"x").Long(0).Byte(0).Index(0xFFFF).Byte(0).EndRecord();
         }},
        {"a run count larger than the record",
         [](TestStreamWriter& w) {
             // The tab unit announces 5000 runs but carries one index, so the count must be
             // refused and not followed past the record.
             TextInstance(w, {}, true);
             stream_records::Paragraph(w, {});
             stream_records::TextLine(w, 0);
             w.BeginRecord(page_tags::kTabUnit).Enum(1).Measure(0).Index(0).Long(0).Index(5000).Index(1).EndRecord();
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(E_FAIL, AnswerTo(c.body)) << c.what;
    // The counterpart to the failures: the same leading records with a valid body give S_OK, which
    // shows that the E_FAIL answers above come from the bodies and not from what AnswerTo writes
    // first.
    EXPECT_EQ(S_OK, AnswerTo([](TestStreamWriter& w) {
        TextInstanceFields r;
        r.common.definition = 1;  // the field definition: its value is read and dropped
        r.value = FieldValue{6, 0, 1.5};
        TextInstance(w, r, false);
    }));
}
