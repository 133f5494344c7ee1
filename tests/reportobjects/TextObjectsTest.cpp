// The text and string-field objects from C++ through the registered server: the object text of
// paragraphs, lines, runs and tab units (one table of cases), when it is built and kept, the
// default content of SetUpDefaultObject and how long its lines can read it, and copies of the
// paragraphs.
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "ComClient.h"
#include "Orvane.h"
#include "ReportObjectTestSupport.h"
#include "TestComObject.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// The source name the server records in its error information. The line numbers compared along
// with it belong to that source, not to this test.
constexpr const wchar_t* kTextLayerFile = L"sdk/webreporting/com/orvane/ivmxtextobjectinstanceimpl";

// One run as the cases state it, in the order text, tab, right-to-left. The text is never copied,
// so it must outlive the records made from it; the cases use literals.
struct Run {
    const wchar_t* text;
    bool tab = false;
    bool rightToLeft = false;
};

// A tab unit of the host: its runs, through an Ex interface it may lack or whose read may fail.
class FakeTabUnit final : public TestComObject<FakeTabUnit, IVMXTabUnit>, public IVMXTabUnitEx {
public:
    bool Answers(REFIID iid) const { return iid == IID_IVMXTabUnit || iid == IID_IDispatch; }
    // Adds the Ex interface to what Answers lists. With withEx off, the request falls through to
    // the base, whose list does not name it, so the unit appears to lack it.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IVMXTabUnitEx && object && withEx) {
            *object = static_cast<IVMXTabUnitEx*>(this);
            AddRef();
            return S_OK;
        }
        return TestComObject::QueryInterface(iid, object);
    }
    // Both base interfaces declare AddRef and Release. Forwarding them to TestComObject keeps one
    // count for the object, whichever interface a client holds.
    STDMETHODIMP_(ULONG) AddRef() override { return TestComObject::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return TestComObject::Release(); }

    // Head of a list owned by the TextBuilder that made it; the builder has to outlive the reads.
    _VXParagraphElement* runs = nullptr;
    bool withEx = true;
    HRESULT readFailure = S_OK;

    STDMETHODIMP getVisualToLogical(unsigned long*, long**) override { return E_NOTIMPL; }
    // Hands the runs out even when it answers a failure, so a caller that overlooked the HRESULT
    // would show up by the extra text.
    STDMETHODIMP getParagraphElements(_VXParagraphElement** out) override
    {
        *out = runs;
        return readFailure;
    }

    // The text is read through getParagraphElements alone. A build that came to depend on one of
    // the members below would get a failure from it.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXTabUnit**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IVMXTabUnit*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXTabUnit*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Alignment(RdmAlignment*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Alignment(RdmAlignment) override { return E_NOTIMPL; }
    STDMETHODIMP get_Position(long*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Position(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_AlignRunIndex(long*) override { return E_NOTIMPL; }
    STDMETHODIMP put_AlignRunIndex(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_AlignCharIndex(long*) override { return E_NOTIMPL; }
    STDMETHODIMP put_AlignCharIndex(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_RunCount(long*) override { return E_NOTIMPL; }
    STDMETHODIMP put_RunCount(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_VisualToLogical(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP put_VisualToLogical(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP get_ParagraphElements(IVMXRuntimeParagraphElements**) override { return E_NOTIMPL; }
    STDMETHODIMP put_ParagraphElements(IVMXRuntimeParagraphElements*) override { return E_NOTIMPL; }
};

// A text line of the host without IVMXTextLineEx: only its tab units reach the text.
class FakeLineWithoutEx final : public TestComObject<FakeLineWithoutEx, IVMXTextLine> {
public:
    bool Answers(REFIID iid) const { return iid == IID_IVMXTextLine || iid == IID_IDispatch; }

    // A real collection of the server, so the builder can add units to the same one that
    // get_TabUnits hands out.
    CComPtr<IVMXTabUnits> tabUnits = CreateAs<IVMXTabUnits>(L"VelmoraDadided.TabUnits");

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXTextLine**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IVMXTextLine*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXTextLine*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ParagraphElements(IVMXRuntimeParagraphElements**) override { return E_NOTIMPL; }
    STDMETHODIMP put_ParagraphElements(IVMXRuntimeParagraphElements*) override { return E_NOTIMPL; }
    STDMETHODIMP get_BaseLine(long*) override { return E_NOTIMPL; }
    STDMETHODIMP put_BaseLine(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_TabUnits(IVMXTabUnits** out) override
    {
        *out = tabUnits;
        // The raw assignment adds no reference, so the caller's is added here. The collection must
        // have been created for this to work.
        tabUnits.p->AddRef();
        return S_OK;
    }
    STDMETHODIMP put_TabUnits(IVMXTabUnits*) override { return E_NOTIMPL; }
};

// One line of a case. The flags come last so that most cases can leave them out; tabUnitsWithoutEx
// applies to all tab units of the line.
struct LineSpec {
    std::vector<Run> runs;                  // the line's own runs
    std::vector<std::vector<Run>> tabUnits;  // the runs of each tab unit of the host
    bool lineWithoutEx = false;
    bool tabUnitsWithoutEx = false;
};

using ParagraphSpec = std::vector<LineSpec>;

// Builds paragraphs of real paragraphs and lines, the runs kept here as the import keeps them in
// its arena.
class TextBuilder {
public:
    // Links the runs in their given order and returns the first: "a" and "b" become a record for
    // "a" whose pNext is the record for "b". No runs give null, which is how a line without runs
    // is stated.
    _VXParagraphElement* Runs(const std::vector<Run>& runs)
    {
        _VXParagraphElement* first = nullptr;
        // Address of the slot that the next record goes into: first to begin with, then the pNext
        // of the record added last. This spares a special case for the first run.
        _VXParagraphElement** link = &first;
        for (const Run& r : runs) {
            // The new record starts zeroed, so the last one in a list ends it with a null pNext.
            _VXParagraphElement& record = records_.emplace_back();
            record.isTabElement = r.tab ? 1 : 0;
            record.RightToLeftReading = r.rightToLeft ? 1 : 0;
            record.pText = const_cast<LPWSTR>(r.text);
            *link = &record;
            link = &record.pNext;
        }
        return first;
    }

    // Makes a server line, or the fake one without the Ex interface, and then fills its tab units
    // the same way for both.
    CComPtr<IVMXTextLine> Line(const LineSpec& spec)
    {
        CComPtr<IVMXTextLine> line;
        CComPtr<IVMXTabUnits> units;
        if (spec.lineWithoutEx) {
            // The spec's own runs are not used on this path, since the fake has no interface to
            // take them through.
            FakeLineWithoutEx* fake = new FakeLineWithoutEx;
            line.Attach(fake);
            units = fake->tabUnits;
        } else {
            line = CreateAs<IVMXTextLine>(L"VelmoraDadided.TextLine");
            CComPtr<IVMXTextLineEx> ex;
            line->QueryInterface(IID_IVMXTextLineEx, reinterpret_cast<void**>(&ex));
            // The line gets a pointer into this builder's records, so the builder must stay alive
            // while the text is built.
            EXPECT_EQ(S_OK, ex->setParagraphElements(Runs(spec.runs)));
            EXPECT_EQ(S_OK, line->get_TabUnits(&units));
        }
        for (const std::vector<Run>& runs : spec.tabUnits) {
            CComPtr<FakeTabUnit> unit;
            unit.Attach(new FakeTabUnit);
            unit->runs = Runs(runs);
            unit->withEx = !spec.tabUnitsWithoutEx;
            EXPECT_EQ(S_OK, units->Add(unit));
        }
        return line;
    }

    // Adds to the collection the object already holds, so a second call extends the text's source
    // instead of replacing it. A failing ASSERT ends only this helper.
    void Append(IVMXTextObjectInstance* object, const std::vector<ParagraphSpec>& paragraphs)
    {
        CComPtr<IVMXRuntimeParagraphs> collection;
        ASSERT_EQ(S_OK, object->get_Paragraphs(&collection));
        for (const ParagraphSpec& p : paragraphs) {
            CComPtr<IVMXRuntimeParagraph> paragraph = CreateAs<IVMXRuntimeParagraph>(L"VelmoraDadided.RuntimeParagraph");
            CComPtr<IVMXTextLines> lines;
            ASSERT_EQ(S_OK, paragraph->get_TextLines(&lines));
            for (const LineSpec& l : p)
                ASSERT_EQ(S_OK, lines->Add(Line(l)));
            ASSERT_EQ(S_OK, collection->Add(paragraph));
        }
    }

private:
    // A deque leaves its elements in place when it grows at the end. In a vector, growth could
    // move the records and break each pNext and each head already handed out.
    std::deque<_VXParagraphElement> records_;
};

CComPtr<IVMXTextObjectInstance> NewText(const wchar_t* progId = L"VelmoraDadided.TextObjectInstance")
{
    return CreateAs<IVMXTextObjectInstance>(progId);
}

// The object text through the Ex interface. The pointer is not freed here: it stays the object's,
// and only the returned string is a copy.
std::wstring PointedText(IVMXReportObjectInstance* object)
{
    LPWSTR text = nullptr;
    EXPECT_EQ(S_OK, ExOf(object)->GetObjectText(&text));
    return text ? text : L"<null>";
}

CComPtr<IVMXTextLine> LineAt(IVMXTextObjectInstance* object, long paragraph, long line)
{
    CComPtr<IVMXRuntimeParagraphs> paragraphs;
    CComPtr<IVMXRuntimeParagraph> p;
    CComPtr<IVMXTextLines> lines;
    CComPtr<IVMXTextLine> l;
    EXPECT_EQ(S_OK, object->get_Paragraphs(&paragraphs));
    EXPECT_EQ(S_OK, paragraphs->get_Item(paragraph, &p));
    EXPECT_EQ(S_OK, p->get_TextLines(&lines));
    EXPECT_EQ(S_OK, lines->get_Item(line, &l));
    return l;
}

// The records belong to the line, so the result may be read only while something still holds the
// line.
_VXParagraphElement* RunsOf(IVMXTextLine* line)
{
    CComPtr<IVMXTextLineEx> ex;
    EXPECT_EQ(S_OK, line->QueryInterface(IID_IVMXTextLineEx, reinterpret_cast<void**>(&ex)));
    _VXParagraphElement* runs = nullptr;
    EXPECT_EQ(S_OK, ex->getParagraphElements(&runs));
    return runs;
}

long CountOf(IVMXTextObjectInstance* object)
{
    CComPtr<IVMXRuntimeParagraphs> paragraphs;
    EXPECT_EQ(S_OK, object->get_Paragraphs(&paragraphs));
    // Stays -1 if the count cannot be read, which no expected count matches.
    long count = -1;
    paragraphs->get_Count(&count);
    return count;
}

}  // namespace

TEST(TextObject, ObjectTextOfParagraphsLinesRunsAndTabUnits)
{
    // Two runs in one line, to show that runs are joined without a separator.
    const LineSpec ab{{{L"a"}, {L"b"}}};
    const LineSpec cd{{{L"cd"}}};
    const LineSpec ef{{{L"ef"}}};
    // Three of these give two line breaks: the break stands between lines, not after each.
    const LineSpec empty{};
    // The braces of a case read from outside in as paragraphs, lines, one LineSpec, its runs, one
    // run. In the first case "ab" and "cd" share a paragraph and get a break between them, while
    // "ef" follows directly, giving "ab\r\ncdef". A tab run counts as a run although it adds no
    // text, so its line does not turn to its tab units.
    struct Case {
        const char* name;
        std::vector<ParagraphSpec> paragraphs;
        std::wstring text;
    } cases[] = {
        {"lines joined within a paragraph, paragraphs run together", {{ab, cd}, {ef}}, L"ab\r\ncdef"},
        {"three lines without runs", {{empty, empty, empty}}, L"\r\n\r\n"},
        {"tabs, empty and null texts add nothing", {{{{{L"x"}, {nullptr, true}, {L""}, {nullptr}, {L"y"}}}}}, L"xy"},
        {"right-to-left runs in record order", {{{{{L"\x05E9\x05DC"}, {L" "}, {L"\x05DD", false, true}}}}},
         L"\x05E9\x05DC \x05DD"},
        {"a tab-only line does not read its tab units", {{{{{nullptr, true}}, {{{L"hidden"}}}}}}, L""},
        {"a line without runs gives its tab units' runs", {{{{}, {{{L"t1"}}, {{L"t"}, {L"2"}}, {}}}}}, L"t1t2"},
        {"a line without its Ex interface counts as one without runs",
         {{{{}, {{{L"u"}}}, true}, cd}}, L"u\r\ncd"},
        {"a tab unit without its Ex interface adds nothing", {{{{}, {{{L"v"}}}, false, true}, cd}}, L"\r\ncd"},
        {"no paragraphs", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the objects, so the runs they point to outlive them.
        TextBuilder builder;
        // Both classes must give the same text from the same spec; each object gets its own
        // records from the shared builder.
        for (const wchar_t* progId : {L"VelmoraDadided.TextObjectInstance", L"VelmoraDadided.StringFieldObjectInstanceInGrid"}) {
            CComPtr<IVMXTextObjectInstance> object = NewText(progId);
            builder.Append(object, c.paragraphs);
            EXPECT_EQ(c.text, TextOfObject(object));
            // The first call has built the text, so this one checks that the pointer form agrees
            // with the string form.
            EXPECT_EQ(c.text, PointedText(object));
        }
    }
}

TEST(TextObject, TextIsBuiltOnceItHasCharacters)
{
    TextBuilder builder;
    CComPtr<IVMXTextObjectInstance> object = NewText();
    // Without a collection, and with an empty one, the text is empty and built again each time.
    EXPECT_EQ(L"", TextOfObject(object));
    // Setting no collection is allowed. The append that follows gets a collection again through
    // the getter, and its text shows that the empty answers were not kept.
    EXPECT_EQ(S_OK, object->put_Paragraphs(nullptr));
    EXPECT_EQ(L"", PointedText(object));
    builder.Append(object, {{LineSpec{{{L"ab"}}}}});
    EXPECT_EQ(L"ab", TextOfObject(object));

    LPWSTR first = nullptr, second = nullptr;
    EXPECT_EQ(S_OK, ExOf(object)->GetObjectText(&first));
    // The text "ab" exists by now. Neither another paragraph nor the loss of the whole collection
    // may change it.
    builder.Append(object, {{LineSpec{{{L"cd"}}}}});
    EXPECT_EQ(S_OK, object->put_Paragraphs(nullptr));
    EXPECT_EQ(S_OK, ExOf(object)->GetObjectText(&second));
    // The same pointer shows that the buffer itself was kept, not rebuilt with equal content; a
    // client may still be holding it.
    EXPECT_EQ(first, second);
    EXPECT_EQ(L"ab", TextOfObject(object));
    EXPECT_EQ(E_POINTER, object->GetObjectText(nullptr));
    EXPECT_EQ(E_POINTER, ExOf(object)->GetObjectText(nullptr));
}

TEST(TextObject, AFailedBuildAnswersItsFailureAndKeepsNothing)
{
    TextBuilder builder;
    CComPtr<IVMXTextObjectInstance> object = NewText();
    // A good paragraph comes before the failing one, so the walk has already gathered "kept" when
    // it fails.
    builder.Append(object, {{LineSpec{{{L"kept"}}}}});
    CComPtr<FakeTabUnit> failing;
    failing.Attach(new FakeTabUnit);
    failing->runs = builder.Runs({{L"later"}});
    // The unit still hands out its runs along with this failure, so it is the HRESULT that must
    // stop the build.
    failing->readFailure = E_ACCESSDENIED;
    // Built by hand instead of through Append, because the test needs its own pointer to the
    // failing unit to repair it later.
    CComPtr<IVMXTextLine> line = CreateAs<IVMXTextLine>(L"VelmoraDadided.TextLine");
    CComPtr<IVMXTabUnits> units;
    ASSERT_EQ(S_OK, line->get_TabUnits(&units));
    ASSERT_EQ(S_OK, units->Add(failing));
    CComPtr<IVMXRuntimeParagraph> paragraph = CreateAs<IVMXRuntimeParagraph>(L"VelmoraDadided.RuntimeParagraph");
    CComPtr<IVMXTextLines> lines;
    ASSERT_EQ(S_OK, paragraph->get_TextLines(&lines));
    ASSERT_EQ(S_OK, lines->Add(line));
    CComPtr<IVMXRuntimeParagraphs> paragraphs;
    ASSERT_EQ(S_OK, object->get_Paragraphs(&paragraphs));
    ASSERT_EQ(S_OK, paragraphs->Add(paragraph));

    // Starts with a text, so the null expected after the failure is not its initial value.
    CComBSTR text(L"x");
    EXPECT_EQ(E_ACCESSDENIED, object->GetObjectText(&text));
    EXPECT_EQ(nullptr, text.m_str);
    // Read right after the failing call, because the read takes the error off the thread and the
    // next call sets its own.
    EXPECT_EQ(ErrorPlace(kTextLayerFile, 292), LastErrorPlace());
    LPWSTR pointer = nullptr;
    EXPECT_EQ(E_ACCESSDENIED, ExOf(object)->GetObjectText(&pointer));
    // The two forms of GetObjectText report different lines: 292 for the string form and 271 for
    // the pointer form.
    EXPECT_EQ(ErrorPlace(kTextLayerFile, 271), LastErrorPlace());

    // Nothing of the failed walk was kept: the next walk gives the whole text.
    failing->readFailure = S_OK;
    // Text left over from the failed walks would show as a repeated "kept".
    EXPECT_EQ(L"keptlater", TextOfObject(object));
}

TEST(TextObject, SetUpDefaultObjectGivesOneLineOfItsOwn)
{
    CComPtr<IVMXTextObjectInstance> object = NewText();
    ASSERT_EQ(S_OK, object->SetUpDefaultObject(CComBSTR(L"two words")));
    // Each variable starts with a value other than the one expected, so a getter that writes
    // nothing is noticed.
    long start = 0, end = 0, offset = -1;
    object->get_StartLineNumber(&start);
    object->get_EndLineNumber(&end);
    object->get_VerticalStartOffset(&offset);
    EXPECT_EQ(1, start);
    EXPECT_EQ(1, end);
    EXPECT_EQ(0, offset);
    EXPECT_EQ(1, CountOf(object));
    EXPECT_EQ(L"two words", TextOfObject(object));

    CComPtr<IVMXTextLine> line = LineAt(object, 0, 0);
    _VXParagraphElement* run = RunsOf(line);
    ASSERT_NE(nullptr, run);
    EXPECT_EQ(nullptr, run->pNext);
    EXPECT_EQ(0, run->isTabElement);
    EXPECT_EQ(1u, run->CharacterSpacing);
    // "two words" has nine characters: three, the space, and five. The flag arrays checked below
    // are read as one byte for each of them.
    EXPECT_EQ(9u, run->arraySize);
    EXPECT_EQ(nullptr, run->pEmbeddedHyperlink);
    EXPECT_EQ(std::string(9, '\0'), std::string(reinterpret_cast<char*>(run->pNeedsToJoinTheNext), 9));
    // Only index 3, the space, is set. The length is given explicitly because the literal begins
    // with a NUL and would otherwise be taken as empty.
    EXPECT_EQ(std::string("\0\0\0\1\0\0\0\0\0", 9), std::string(reinterpret_cast<char*>(run->pIsWhiteSpace), 9));
    CComPtr<IVMXFont> font;
    ASSERT_EQ(S_OK, run->pFontColor->get_Font(&font));
    CY size{};
    // The expected size is 0, so it starts at -1 to show that the font really answered.
    size.int64 = -1;
    font->get_Size(&size);
    EXPECT_EQ(0, size.int64);
    CComPtr<IVMXRuntimeParagraph> paragraph;
    CComPtr<IVMXRuntimeParagraphs> paragraphs;
    object->get_Paragraphs(&paragraphs);
    paragraphs->get_Item(0, &paragraph);
    CComPtr<IVMXIndentAndSpacingFormat> format;
    ASSERT_EQ(S_OK, paragraph->get_IndentAndSpacingFormat(&format));
    double spacing = 0;
    long indent = -1;
    format->get_LineSpacing(&spacing);
    format->get_LeftIndent(&indent);
    EXPECT_EQ(1.0, spacing);
    EXPECT_EQ(0, indent);

    // A second call appends a line with a run of its own: the first line keeps its text.
    ASSERT_EQ(S_OK, object->SetUpDefaultObject(CComBSTR(L"next")));
    // The collection has grown to two paragraphs, yet the object text below stays the one built
    // earlier.
    EXPECT_EQ(2, CountOf(object));
    EXPECT_STREQ(L"two words", RunsOf(LineAt(object, 0, 0))->pText);
    EXPECT_STREQ(L"next", RunsOf(LineAt(object, 1, 0))->pText);
    EXPECT_EQ(L"two words", TextOfObject(object));  // kept from the first build

    // The line, kept by a client after the object and its paragraphs are gone, still reads its
    // run, text and font colour.
    paragraph.Release();
    paragraphs.Release();
    object.Release();
    // Read again from the line, so both the line's pointer and the data behind it are checked
    // after the release.
    run = RunsOf(line);
    ASSERT_NE(nullptr, run);
    EXPECT_STREQ(L"two words", run->pText);
    EXPECT_EQ(1, run->pIsWhiteSpace[3]);
    CComPtr<IVMXFont> kept;
    EXPECT_EQ(S_OK, run->pFontColor->get_Font(&kept));
}

TEST(TextObject, SetUpDefaultObjectWithOddTexts)
{
    struct Case {
        const char* name;
        // Not owned: the strings belong to the two variables below, which are declared before the
        // table and outlive it.
        BSTR text;
        std::wstring expected;
    };
    CComBSTR withNul;
    // The explicit length of 5 keeps the characters behind the NUL in the BSTR. The default text
    // must still stop there, as "ab" with an arraySize of 2.
    withNul.Attach(SysAllocStringLen(L"ab\0cd", 5));
    CComBSTR empty(L"");
    const Case cases[] = {{"null", nullptr, L""}, {"empty", empty, L""}, {"embedded NUL", withNul, L"ab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComPtr<IVMXTextObjectInstance> object = NewText(L"VelmoraDadided.StringFieldObjectInstance");
        TextBuilder builder;
        // One empty line adds neither text nor a break, so the object text expected below is the
        // default text alone.
        builder.Append(object, {{LineSpec{}}});
        ASSERT_EQ(S_OK, object->SetUpDefaultObject(c.text));
        EXPECT_EQ(2, CountOf(object));  // appended after the paragraph held before
        _VXParagraphElement* run = RunsOf(LineAt(object, 1, 0));
        // A null or empty text still gives a run, and its pText must be an empty string and not
        // null.
        ASSERT_NE(nullptr, run);
        EXPECT_EQ(c.expected, run->pText);
        EXPECT_EQ(c.expected.size(), run->arraySize);
        EXPECT_EQ(c.expected, TextOfObject(object));
    }
}

TEST(TextObject, CopiesShareOrCloneTheParagraphs)
{
    TextBuilder builder;
    CComPtr<IVMXTextObjectInstance> source = NewText();
    // Three lines, so that the text shows whether the lines or the runs were copied: the lines
    // give the breaks, the runs the letters.
    builder.Append(source, {{LineSpec{{{L"a"}}}, LineSpec{{{L"b"}}}, LineSpec{{{L"c"}}}}});

    CComPtr<IVMXReportObjectInstance> shallow, deep;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &deep));
    CComPtr<IVMXTextObjectInstance> shallowText, deepText;
    shallow->QueryInterface(IID_IVMXTextObjectInstance, reinterpret_cast<void**>(&shallowText));
    deep->QueryInterface(IID_IVMXTextObjectInstance, reinterpret_cast<void**>(&deepText));
    CComPtr<IVMXRuntimeParagraphs> mine, shared, cloned;
    source->get_Paragraphs(&mine);
    shallowText->get_Paragraphs(&shared);
    deepText->get_Paragraphs(&cloned);
    // The shallow copy holds the very same collection, the deep one a collection of its own.
    EXPECT_EQ(mine.p, shared.p);
    EXPECT_NE(mine.p, cloned.p);
    EXPECT_EQ(L"a\r\nb\r\nc", TextOfObject(shallow));
    EXPECT_EQ(L"\r\n\r\n", TextOfObject(deep));  // runs are not copied
    // Equal although the deep copy has lost its runs, so the compare does not take the runs into
    // account.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, deep));

    // A new object without a collection equals one holding an empty collection.
    CComPtr<IVMXTextObjectInstance> none = NewText(), emptyOne = NewText();
    CComPtr<IVMXRuntimeParagraphs> created;
    // This read is what gives emptyOne its collection. The other object is not asked for one
    // before the compare, so it still has none.
    emptyOne->get_Paragraphs(&created);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(none, emptyOne));
    EXPECT_EQ(E_POINTER, none->get_Paragraphs(nullptr));
}

TEST(StringFieldObject, NameDrillDownAndCopies)
{
    CComPtr<IVMXStringFieldObjectInstance> object =
        CreateAs<IVMXStringFieldObjectInstance>(L"VelmoraDadided.StringFieldObjectInstance");
    // Field kinds 1, 5, 6 and 8 allow drill-down. The values -1 and 10 lie just outside the listed
    // range and must answer false, not fail; 3 and 4 have no case here.
    struct {
        long kind;
        VARIANT_BOOL drill;
    } kinds[] = {{0, VARIANT_FALSE}, {1, VARIANT_TRUE}, {2, VARIANT_FALSE}, {5, VARIANT_TRUE}, {6, VARIANT_TRUE},
                 {7, VARIANT_FALSE}, {8, VARIANT_TRUE}, {9, VARIANT_FALSE}, {-1, VARIANT_FALSE}, {10, VARIANT_FALSE}};
    for (const auto& k : kinds) {
        object->put_FieldType(static_cast<VxRuntimeFieldKindEnum>(k.kind));
        // Neither VARIANT_TRUE nor VARIANT_FALSE, so an answer that was never written cannot pass
        // for either.
        VARIANT_BOOL drill = 0x1234;
        EXPECT_EQ(S_OK, object->CanBeDrillDown(&drill));
        EXPECT_EQ(k.drill, drill) << k.kind;
    }

    // The loop left the field type at 10, so a named kind is set before the object is cloned and
    // saved.
    object->put_FieldType(vxRuntimeFieldKindFormulaField);

    CComPtr<IVMXStringFieldObjectInstanceEx> ex;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IVMXStringFieldObjectInstanceEx, reinterpret_cast<void**>(&ex)));
    wchar_t name[] = L"{Customer.Name}";
    ASSERT_EQ(S_OK, ex->setFieldName(name));
    LPWSTR pointer = nullptr;
    EXPECT_EQ(S_OK, ex->getFieldName(&pointer));
    // The Ex setter keeps the caller's pointer, which is why changing the array below changes the
    // original's name.
    EXPECT_EQ(name, pointer);
    EXPECT_EQ(E_POINTER, ex->getFieldName(nullptr));

    CComPtr<IVMXReportObjectInstance> clone;
    // The clone and the XML are both made before the array changes. Afterwards the original reads
    // "{Xustomer.Name}" and the copies still read "{Customer.Name}".
    ASSERT_EQ(S_OK, object->Clone(VARIANT_TRUE, &clone));
    CComPtr<IXMLDOMElement> saved = SavedAndParsed(object, L"Object");
    CComPtr<IVMXStringFieldObjectInstance> loaded =
        CreateAs<IVMXStringFieldObjectInstance>(L"VelmoraDadided.StringFieldObjectInstance");
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(saved, RegisteredLoadContext()));
    name[1] = L'X';  // the copies own their names
    CComPtr<IVMXStringFieldObjectInstance> cloneField;
    clone->QueryInterface(IID_IVMXStringFieldObjectInstance, reinterpret_cast<void**>(&cloneField));
    for (IVMXStringFieldObjectInstance* copy : {cloneField.p, loaded.p}) {
        CComBSTR text;
        EXPECT_EQ(S_OK, copy->get_FieldName(&text));
        EXPECT_STREQ(L"{Customer.Name}", text);
    }
    // The original reads the caller's text; its name now differs from the copies'.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(object, clone));
    // The clone and the loaded object come from different paths and must hold the same state.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, loaded));
    EXPECT_EQ(E_POINTER, object->get_FieldName(nullptr));
}
