// The page import through the registered page factory: a page stream written from a model of the
// page, imported, walked and compared with the model; cloned, compared, saved and loaded; children
// kept after the page; independent requests; the records' rules as tables of cases.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>

#include "GeneratedStreams.h"
#include "HostSaveContext.h"
#include "ObjectChecks.h"
#include "RefusedComponent.h"
#include "PageImportSupport.h"
#include "RegisteredClassFactory.h"

using namespace stream_records;

namespace {

// A model of a page with one section of the code and nothing else on it.
PageModel SectionModel(const SectionFields& section)
{
    // The one node id is there for sections of a group code: they look up their node id once a
    // report has been read, and the request fails if the index names nothing. Without it the sweep
    // over section codes would stop at the first group code.
    PageModel m;
    m.totallerNodeIDs = {{{1, 2}, L"Node"}};
    m.sections = {section};
    return m;
}

// The answer of a request for a stream built by the function (after a report and a page record).
HRESULT AnswerTo(const std::function<void(TestStreamWriter&)>& build, bool withPage = true)
{
    // Only the answer is of interest, so the page ImportPage returns is dropped at once. The build
    // function runs between the opening records and the end record and sees index lists that are
    // still empty: whatever it refers to it has to write itself.
    TestStreamWriter w;
    Report(w, {});
    if (withPage)
        Page(w, {});
    build(w);
    End(w);
    // Starts as a success, so an expected E_FAIL can only have come from the request.
    HRESULT hr = S_OK;
    ImportPage(NewPageFactory(), w.Bytes(), &hr);
    return hr;
}

}  // namespace

TEST(PageImport, BuildsThePageTheStreamDescribes)
{
    // One model feeds both sides: WritePage turns it into the stream and ExpectPage takes it as
    // the expected result. A value changed in the model therefore changes the stream and the check
    // together.
    const PageModel model = FullPageModel();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WritePage(model));
    ExpectPage(model, page);
}

TEST(PageImport, ClonesComparesSavesAndLoadsTheImportedPage)
{
    const PageModel model = FullPageModel();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WritePage(model));
    ASSERT_TRUE(page);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &clone));
    // Equality is asked from both sides, since each page runs its own comparison. The sections
    // must still be different objects, because a deep clone that handed out the page's own
    // sections would compare equal as well.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, clone.p));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, page.p));
    EXPECT_NE(SectionAt(page, 0).p, SectionAt(clone, 0).p);

    // The target of the round trip is a new page made through its registered class, so nothing of
    // the imported page can be in it before the load.
    CComPtr<IVMXPageObjectInstance> loaded = CreateAs<IVMXPageObjectInstance>(L"VelmoraDadided.PageObjectInstance");
    ExpectRoundTrip(page.p, loaded.p, L"Page", RegisteredClassesContext());
}

namespace {

// The report objects of the page's sections, in walk order.
std::vector<CComPtr<IVMXReportObjectInstance>> ObjectsOfSections(IVMXPageObjectInstance* page)
{
    // The returned pointers each hold a reference, so the objects stay valid while a caller walks
    // them. The checks are EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns one; the loops test for a null collection themselves.
    std::vector<CComPtr<IVMXReportObjectInstance>> all;
    CComPtr<IVMXSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(&sections));
    for (long s = 0; sections && s < CountOf(sections.p); ++s) {
        CComPtr<IVMXReportObjectInstances> objects;
        EXPECT_EQ(S_OK, ItemOf<IVMXSectionInstance>(sections.p, s)->get_ReportObjectInstances(&objects));
        for (long o = 0; objects && o < CountOf(objects.p); ++o)
            all.push_back(ItemOf<IVMXReportObjectInstance>(objects.p, o));
    }
    return all;
}

// The formatting objects the page's report objects hold, in walk order: each object's border and,
// for a field, its font colour and field format (identities, without references).
std::vector<IUnknown*> FormattingOf(IVMXPageObjectInstance* page)
{
    // Entries are pushed in a fixed pattern, three for a field and one for any other object, so
    // two fields and a line give seven. The page and its clone are later paired by position, which
    // works only because both are walked by this same rule.
    std::vector<IUnknown*> held;
    auto add = [&](auto* answered) {  // takes over the getter's reference
        CComPtr<std::remove_pointer_t<decltype(answered)>> object;
        object.Attach(answered);
        // COM promises one IUnknown pointer per object, whichever interface the question goes
        // through. Pointers of the typed interfaces carry no such promise, so sharing is judged on
        // the identity.
        CComPtr<IUnknown> identity;
        if (object) {
            EXPECT_EQ(S_OK, identity.QueryFrom(object));
        }
        // A null is pushed too: leaving it out would shift all later entries and pair the wrong
        // objects.
        held.push_back(identity.p);  // the page keeps it alive
    };
    for (const CComPtr<IVMXReportObjectInstance>& object : ObjectsOfSections(page)) {
        add(Get(object.p, &IVMXReportObjectInstance::get_Border));
        CComPtr<IVMXFieldObjectInstance> field;
        // The query doubles as the type test. An object that is no field fails it without a test
        // failure and contributes its border alone.
        if (SUCCEEDED(field.QueryFrom(object))) {
            add(Get(field.p, &IVMXFieldObjectInstance::get_FontColor));
            add(Get(field.p, &IVMXFieldObjectInstance::get_FieldFormat));
        }
    }
    return held;
}

// The page's first field.
CComPtr<IVMXFieldObjectInstance> FirstField(IVMXPageObjectInstance* page)
{
    // Answers null when no section holds a field; the tests assert the result before they use it.
    for (const CComPtr<IVMXReportObjectInstance>& object : ObjectsOfSections(page)) {
        CComPtr<IVMXFieldObjectInstance> field;
        if (SUCCEEDED(field.QueryFrom(object)))
            return field;
    }
    return nullptr;
}

// Hands on the pointer the Ex interface answers, neither copied nor freed. EXPECT_EQ on two such
// results compares addresses, not letters, which is how the tests tell a shared string from an
// equal one.
const wchar_t* ExName(IVMXFieldObjectInstance* field)
{
    LPWSTR name = nullptr;
    EXPECT_EQ(S_OK, As<IVMXReportObjectInstanceEx>(field)->getReportObjectName(&name));
    return name;
}

// The font colour of the page's first field.
CComPtr<IVMXRuntimeFontColor> FirstFieldFontColor(IVMXPageObjectInstance* page)
{
    // Stays null if the page has no field. Otherwise it is the object the field itself holds, so a
    // write through it changes the page.
    CComPtr<IVMXRuntimeFontColor> fontColor;
    if (CComPtr<IVMXFieldObjectInstance> field = FirstField(page)) {
        EXPECT_EQ(S_OK, field->get_FontColor(&fontColor));
    }
    return fontColor;
}

}  // namespace

// The import gives the objects of a page that use one border, font colour or field format the same
// object. A deep clone shares its own clones of them in the same way, and none with the page: a
// write on either side shows in every holder on that side and never on the other.
TEST(PageImport, ADeepCloneSharesItsFormattingAsThePageDoesAndNoneWithIt)
{
    std::size_t records = 0;
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), PageStream(1000, &records));
    ASSERT_TRUE(page);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, clone.p));

    const std::vector<IUnknown*> original = FormattingOf(page);
    const std::vector<IUnknown*> copied = FormattingOf(clone);
    // The lists are compared index by index, so a difference in length has to end the test before
    // the loop reads past the shorter one.
    ASSERT_EQ(original.size(), copied.size());
    ASSERT_GT(original.size(), 100u);
    // The two maps together prove a one-to-one pairing. For originals A, B, A the copies X, Y, X
    // pass; with X, Y, Z the third step finds X stored for A and fails on Z. If A and B were both
    // copied to X, originalOf would hold A for X and fail on B.
    std::map<IUnknown*, IUnknown*> cloneOf, originalOf;
    for (std::size_t i = 0; i < original.size(); ++i) {
        ASSERT_EQ(original[i] == nullptr, copied[i] == nullptr) << i;
        if (!original[i])
            continue;
        // Searches the whole page and not just entry i, so a clone that picked up the formatting
        // of some other object of the page is caught as well.
        EXPECT_EQ(0u, std::count(original.begin(), original.end(), copied[i])) << i;  // none shared with the page
        // One clone for each original, held wherever the original is held.
        EXPECT_EQ(copied[i], cloneOf.emplace(original[i], copied[i]).first->second) << i;
        EXPECT_EQ(original[i], originalOf.emplace(copied[i], original[i]).first->second) << i;
    }
    // Not a vacuous walk: most of the formatting objects are held by several objects.
    EXPECT_LT(cloneOf.size(), original.size() / 2);

    CComPtr<IVMXRuntimeFontColor> pageColor = FirstFieldFontColor(page);
    CComPtr<IVMXRuntimeFontColor> cloneColor = FirstFieldFontColor(clone);
    ASSERT_TRUE(pageColor && cloneColor);
    const OLE_COLOR before = Get(pageColor.p, &IVMXRuntimeFontColor::get_Color);
    // Flipping the low 24 bits gives a colour that differs from the old one whatever that was:
    // 0x0000FF becomes 0xFFFF00. A fixed colour might happen to be the one already there, and the
    // write would prove nothing.
    ASSERT_EQ(S_OK, cloneColor->put_Color(before ^ 0xFFFFFF));
    EXPECT_EQ(before, Get(pageColor.p, &IVMXRuntimeFontColor::get_Color));
    ASSERT_EQ(S_OK, pageColor->put_Color(0x010203));
    EXPECT_EQ(before ^ 0xFFFFFF, Get(cloneColor.p, &IVMXRuntimeFontColor::get_Color));
    // Shows that the writes went into the pages. Had the getters answered detached copies, the
    // colours read back would still fit, but the two pages would have stayed equal.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(page, clone.p));
}

// A clone holds the texts the import left in the page's string arena as the page does, with a
// reference to the arena instead of copies of its own; a text set anew on either side is that
// side's own, and a client's text set through the Ex interface is copied.
TEST(PageImport, ACloneSharesTheArenaTextsAndOwnsEveryOther)
{
    std::size_t records = 0;
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), PageStream(1000, &records));
    ASSERT_TRUE(page);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &clone));
    CComPtr<IVMXFieldObjectInstance> original = FirstField(page), copy = FirstField(clone);
    ASSERT_TRUE(original && copy);
    // Reads through the ordinary getter, which answers a BSTR, so results of this lambda compare
    // by content where those of ExName compare by address.
    auto nameOf = [](IVMXReportObjectInstance* object) {
        return GetText(object, &IVMXReportObjectInstance::get_ReportObjectName);
    };
    const std::wstring name = nameOf(original);
    // With an empty name the comparisons that follow would hold without showing anything about
    // sharing.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(ExName(original), ExName(copy));  // the arena's string itself
    EXPECT_EQ(name, nameOf(copy));
    // The field strings, never read before the clone: the import's list, each side making a
    // collection of its own from it.
    _VXStringListNode* mine = nullptr;
    // Both lists are fetched before either side is asked for its collection, while they are still
    // what the import left. The nodes are only compared by address here and are not freed.
    _VXStringListNode* theirs = nullptr;
    ASSERT_EQ(S_OK, As<IVMXFieldObjectInstanceEx>(original.p)->getFieldStrings(&mine));
    ASSERT_EQ(S_OK, As<IVMXFieldObjectInstanceEx>(copy.p)->getFieldStrings(&theirs));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine, theirs);
    CComPtr<IDdmStringCollection> copiedStrings;
    ASSERT_EQ(S_OK, copy->get_FieldStrings(&copiedStrings));
    ASSERT_TRUE(copiedStrings);
    // Counted before the Add, so it is the number the original must still have afterwards: with
    // two strings the copy goes to three and the original stays at two.
    const long strings = CountOf(copiedStrings.p);
    EXPECT_GT(strings, 0);
    ASSERT_EQ(S_OK, copiedStrings->Add(CComBSTR(L"Added")));
    CComPtr<IDdmStringCollection> originalStrings;
    ASSERT_EQ(S_OK, original->get_FieldStrings(&originalStrings));
    EXPECT_NE(originalStrings.p, copiedStrings.p);
    EXPECT_EQ(strings, CountOf(originalStrings.p));

    // The field format, never read before the clone: each side makes its own from the import's
    // recipe; a shallow clone shares the one collection and format made for it.
    CComPtr<IVMXFieldFormat> originalFormat, copiedFormat;
    // The copy is asked first, when the original has not made a format yet. It therefore has to
    // build its own and cannot be living off one the original made earlier.
    ASSERT_EQ(S_OK, copy->get_FieldFormat(&copiedFormat));
    ASSERT_EQ(S_OK, original->get_FieldFormat(&originalFormat));
    ASSERT_TRUE(originalFormat && copiedFormat);
    EXPECT_NE(originalFormat.p, copiedFormat.p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(originalFormat, copiedFormat.p));
    {
        // Needs a second import, because the fields of the first page have had their strings and
        // formats read by now, and this case is about a field cloned before any such read.
        CComPtr<IVMXPageObjectInstance> unread = ImportPage(NewPageFactory(), PageStream(1000, &records));
        CComPtr<IVMXFieldObjectInstance> field = FirstField(unread);
        ASSERT_TRUE(field);
        CComPtr<IVMXReportObjectInstance> shallow;
        ASSERT_EQ(S_OK, field->Clone(VARIANT_FALSE, &shallow));
        CComPtr<IDdmStringCollection> strings, shallowStrings;
        CComPtr<IVMXFieldFormat> format, shallowFormat;
        // The shallow clone is asked before the field it came from, so what it makes on demand has
        // to become visible to the field as well.
        ASSERT_EQ(S_OK, As<IVMXFieldObjectInstance>(shallow.p)->get_FieldStrings(&shallowStrings));
        ASSERT_EQ(S_OK, field->get_FieldStrings(&strings));
        ASSERT_EQ(S_OK, As<IVMXFieldObjectInstance>(shallow.p)->get_FieldFormat(&shallowFormat));
        ASSERT_EQ(S_OK, field->get_FieldFormat(&format));
        // Two nulls would pass the pointer comparisons below, so both objects must exist first.
        EXPECT_TRUE(strings && format);
        EXPECT_EQ(strings.p, shallowStrings.p);
        EXPECT_EQ(format.p, shallowFormat.p);
    }

    // The names are set on both sides in turn, first on the copy and then on the original, and
    // each time the other side is read. This covers a write reaching the clone as well as one
    // reaching the page.
    ASSERT_EQ(S_OK, copy->put_ReportObjectName(CComBSTR(L"Renamed")));
    EXPECT_EQ(name, nameOf(original));
    ASSERT_EQ(S_OK, original->put_ReportObjectName(CComBSTR(L"Other")));
    EXPECT_EQ(L"Renamed", nameOf(copy));

    // A client's text, which it keeps only as long as the page uses it.
    wchar_t text[] = L"Client";
    // The array is writable and belongs to the test, so the test can both recognise its address in
    // a clone and change its letters after the clone is made.
    ASSERT_EQ(S_OK, As<IVMXReportObjectInstanceEx>(original.p)->setReportObjectName(text));
    CComPtr<IVMXPageObjectInstance> second;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &second));
    CComPtr<IVMXFieldObjectInstance> secondCopy = FirstField(second);
    ASSERT_TRUE(secondCopy);
    // The cast makes this a comparison of two pointers. The clone has to hold a string of its own,
    // since nothing ties the client's buffer to the life of the clone.
    EXPECT_NE(static_cast<const wchar_t*>(text), ExName(secondCopy));
    // A clone still pointing into the buffer would now read "Xlient".
    text[0] = L'X';
    EXPECT_EQ(L"Client", nameOf(secondCopy));

    // The arena lives on with the clones.
    const std::wstring fieldName = GetText(original.p, &IVMXFieldObjectInstance::get_FieldName);
    original.Release();
    page.Release();
    ASSERT_FALSE(fieldName.empty());
    EXPECT_EQ(fieldName, GetText(secondCopy.p, &IVMXFieldObjectInstance::get_FieldName));
    EXPECT_EQ(fieldName, GetText(copy.p, &IVMXFieldObjectInstance::get_FieldName));
}

TEST(PageImport, KeptChildrenOutliveThePage)
{
    const PageModel model = FullPageModel();
    CComPtr<IVMXSectionInstance> section;
    CComPtr<IVMXLineObjectInstance> line, lineClone;
    CComPtr<IVMXBoxObjectInstance> box, boxClone;
    CComPtr<IVMXReportObjectInstance> subreport, onDemand, bare;
    {
        // The factory and the page live only inside this block. From its closing brace on, the
        // children are held by nothing but the pointers declared outside it.
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        CComPtr<IVMXPageObjectInstance> page = ImportPage(factory, WritePage(model));
        ASSERT_TRUE(page);
        section = SectionAt(page, 0);
        line = LineAt(page, 0);
        box = BoxAt(page, 0);
        subreport = ObjectAt(section, 0);
        // The third section holds the two on-demand subreports of the model: its object 0 is
        // compared with model index 0 and its object 1 with model index 1 further down.
        onDemand = ObjectAt(SectionAt(page, 2), 0);
        bare = ObjectAt(SectionAt(page, 2), 1);
        ASSERT_TRUE(line && box);
        // The line is cloned deep and the box shallow, so both ways of cloning are checked for
        // depending on the page they came from.
        ASSERT_EQ(S_OK, line->Clone(VARIANT_TRUE, &lineClone));
        ASSERT_EQ(S_OK, box->Clone(VARIANT_FALSE, &boxClone));
    }
    // The texts, font colours and the subreport's page live on with the objects that hold them,
    // and with their clones.
    ExpectSection(model, model.sections[0], section);
    ExpectLine(model, model.lines[0], line);
    ExpectBox(model, model.boxes[0], box);
    ExpectLine(model, model.lines[0], lineClone);
    ExpectBox(model, model.boxes[0], boxClone);
    // Now the original line goes too, and its clone must stand alone. The box stays, because the
    // rename below compares it with its clone.
    line.Release();
    ExpectLine(model, model.lines[0], lineClone);
    // A name set on a clone is its own.
    auto styleSheetOf = [](IVMXDrawingObjectInstance* object) {
        return GetText(object, &IVMXDrawingObjectInstance::get_StyleSheetName);
    };
    // Read before the rename, to be compared afterwards. The clone is a shallow one, so this also
    // shows that sharing ends where a text is set anew.
    const std::wstring styleSheet = styleSheetOf(box);
    ASSERT_EQ(S_OK, boxClone->put_StyleSheetName(CComBSTR(L"Renamed")));
    EXPECT_EQ(L"Renamed", styleSheetOf(boxClone));
    EXPECT_EQ(styleSheet, styleSheetOf(box));
    ExpectBox(model, model.boxes[0], box);
    ExpectSubreport(model, model.subreports[0], subreport);
    ExpectOnDemandSubreport(model, 0, onDemand);
    ExpectOnDemandSubreport(model, 1, bare);
}

TEST(PageImport, TheCallersArrayIsLeftAsItWasAndThePageOwesItNothing)
{
    const PageModel model = FullPageModel();
    const StreamBytes bytes = WritePage(model);
    CComVariant request = TestStreamWriter::ByteArrayVariant(bytes);
    // Borrowed from the variant, which keeps ownership: the pointer and the data behind it are
    // valid only until the Clear below.
    SAFEARRAY* array = request.parray;
    CComPtr<IVMXPageObjectInstance> page;
    ASSERT_EQ(S_OK, NewPageFactory()->GetPageObject(request, &page));
    // Neither kept locked nor changed by the request.
    EXPECT_EQ(0u, array->cLocks);
    // The data is reached directly through pvData and not through SafeArrayAccessData, so the test
    // adds no lock of its own to the count. The array has one dimension of bytes, so the element
    // count of its first bound is also its length in bytes.
    auto* data = static_cast<std::uint8_t*>(array->pvData);
    EXPECT_EQ(bytes, StreamBytes(data, data + array->rgsabound[0].cElements));
    // What the caller then does with its array does not reach the page.
    std::fill(data, data + array->rgsabound[0].cElements, std::uint8_t{0xA5});
    EXPECT_EQ(S_OK, request.Clear());
    ExpectPage(model, page);
    // Imported from the untouched bytes and not from the request, as an independent second opinion
    // on the first page.
    CComPtr<IVMXPageObjectInstance> fresh = ImportPage(NewPageFactory(), bytes);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, fresh.p));
}

TEST(PageImport, TwoRequestsOnOneFactoryGiveIndependentPages)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    const PageModel full = FullPageModel();
    // The two models differ widely, so anything one request left behind in the factory, such as
    // its lists of formats or sections, would show when the next page is compared.
    PageModel small = SectionModel({});
    small.page.pageWidth = 777;
    CComPtr<IVMXPageObjectInstance> first = ImportPage(factory, WritePage(full));
    CComPtr<IVMXPageObjectInstance> second = ImportPage(factory, WritePage(small));
    CComPtr<IVMXSectionInstance> kept = SectionAt(second, 0);
    // The requests and releases are interleaved on purpose. The second page is checked after the
    // first has gone, the third is built while the second is alive, and the section kept from the
    // second is checked after its page was released.
    first.Release();
    ExpectPage(small, second);
    CComPtr<IVMXPageObjectInstance> third = ImportPage(factory, WritePage(full));
    second.Release();
    ExpectPage(full, third);
    ExpectSection(small, small.sections[0], kept);
}

TEST(PageImport, PageFlagsAndSectionCodes)
{
    // The low two bits are set together, the next two one at a time, and 0x0F sets all four, so a
    // bit read into the wrong property shows in one of the pages.
    for (std::uint8_t flags : {0x00, 0x03, 0x04, 0x08, 0x0F}) {
        PageModel m = SectionModel({});
        m.page.flags = flags;
        ExpectPage(m, ImportPage(NewPageFactory(), WritePage(m)));
    }
    // Takes every fifth code from 0 to 255, which is 52 pages. The counter is an int because a
    // byte would wrap from 255 to 4 and the loop would never end.
    for (int code = 0; code < 256; code += 5) {
        SectionFields s;
        s.code = static_cast<std::uint8_t>(code);
        PageModel m = SectionModel(s);
        ExpectPage(m, ImportPage(NewPageFactory(), WritePage(m))) ;
    }
}

TEST(PageImport, AnEmptyPageRecordAndLaterPages)
{
    // Tag 11 gives a page of zeros; sections after a second page record belong to that page.
    TestStreamWriter w;
    // Three sections are written, one after the empty page and two after the next. The count of 1
    // at the end shows that the answer is the first page and that the later sections did not land
    // on it.
    Report(w, {});
    EmptyPage(w);
    Section(w, {});
    Page(w, {});
    Section(w, {});
    Section(w, {});
    End(w);
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), w.Bytes());
    ASSERT_TRUE(page);
    // Both variables start at values other than the expected ones, so a getter that wrote nothing
    // would fail the checks below.
    long width = -1;
    VARIANT_BOOL complete = VARIANT_TRUE;
    page->get_PageWidth(&width);
    page->get_IsPageComplete(&complete);
    EXPECT_EQ(0, width);
    EXPECT_EQ(VARIANT_FALSE, complete);
    CComPtr<IVMXSectionInstances> sections;
    page->get_SectionInstances(&sections);
    EXPECT_EQ(1, CountOf(sections.p));
}

TEST(PageImport, OptionalTrailingFieldsKeepTheirDefaults)
{
    // A printer info without its flag byte, report options that hide the group tree, and a stream
    // that is not ended by tag 0.
    PageModel m = SectionModel({});
    // The flags of the printer info are optional in the model, and resetting them leaves the byte
    // out of the record. The model that is compared afterwards has none either.
    m.printerInfo.flags.reset();
    m.reportOptions.flags = 0x02;
    StreamBytes bytes = WritePage(m);
    // Takes the closing record of tag 0 off the end, so the reader has to accept the plain end of
    // the bytes as the end of the page.
    bytes.resize(bytes.size() - 6);
    ExpectPage(m, ImportPage(NewPageFactory(), bytes));
}

TEST(PageImport, RecordsThatFailTheRequest)
{
    // Each case writes everything its records need except the one thing its name tells, so the
    // failure has a single cause. The node id case is an example: it announces 0xFFFF entries and
    // supplies a single Long.
    const struct {
        const char* what;
        std::function<void(TestStreamWriter&)> build;
        bool withPage;
        HRESULT expected;
    } cases[] = {
        {"no page record", [](TestStreamWriter&) {}, false, E_FAIL},
        {"a section before any page", [](TestStreamWriter& w) { Section(w, {}); }, false, E_FAIL},
        {"a line before any page",
         [](TestStreamWriter& w) {
             // The format, the adornment and the definition are all in place, which leaves the
             // absent page as the only reason to fail.
             ObjectFormat(w, {});
             Adornment(w, {});
             LineDefinition(w, {});
             LineInstance(w, {});
         },
         false, E_FAIL},
        {"a string format before any field format", [](TestStreamWriter& w) { StringFormat(w, {}); }, true, E_FAIL},
        {"an object format naming no style sheet", [](TestStreamWriter& w) { ObjectFormat(w, {0, 0, 0, 0}); }, true,
         E_FAIL},
        {"section options naming no style sheet", [](TestStreamWriter& w) { SectionOptions(w, {0}); }, true, E_FAIL},
        {"a section naming no section options",
         [](TestStreamWriter& w) {
             // Index 0 is the first entry of a list, not a mark for none, and this stream has no
             // section options at all. Sections written with default fields are accepted in the
             // same situation, so it is the explicit index that fails.
             SectionFields s;
             s.sectionObject = 0;
             s.sectionOptions = 0;
             Section(w, s);
         },
         true, E_FAIL},
        {"a group section naming no node id",
         [](TestStreamWriter& w) {
             // The lookup fails here because a report has been read. A group section before any
             // report is accepted even with an index of 40, as the test of accepted records shows.
             SectionFields s;
             s.code = 1;
             s.totallerNodeID = 0;
             Section(w, s);
         },
         true, E_FAIL},
        {"a line naming no definition",
         [](TestStreamWriter& w) {
             ObjectFormat(w, {});
             Adornment(w, {});
             LineInstance(w, {});
         },
         true, E_FAIL},
        {"a line naming no adornment",
         [](TestStreamWriter& w) {
             ObjectFormat(w, {});
             LineDefinition(w, {});
             LineInstance(w, {});
         },
         true, E_FAIL},
        {"a node id whose count the record cannot hold",
         [](TestStreamWriter& w) { w.BeginRecord(page_tags::kTotallerNodeID).Index(0xFFFF).Long(1).EndRecord(); },
         true, E_FAIL},
        {"a line whose definition index names a subreport definition's successor",
         [](TestStreamWriter& w) {
             // The subreport definition is the only definition in the stream, so the one after it
             // lies just past the end of the list.
             ObjectFormat(w, {});
             Adornment(w, {});
             SubreportDefinition(w, {});
             LineInstance(w, {0, 0, 1, 1, 1, 0, 0});
         },
         true, E_FAIL},
        {"a cut subreport definition",
         [](TestStreamWriter& w) { w.BeginRecord(page_tags::kSubreportDefinition).Point(1, 2).EndRecord(); }, true,
         E_FAIL},
        {"a cut font colour", [](TestStreamWriter& w) { w.BeginRecord(page_tags::kFontColor).UInt32(1).EndRecord(); },
         true, E_FAIL},
        {"a second printer info that is cut",
         [](TestStreamWriter& w) {
             // The first printer info is complete and must pass. The failure shows that the second
             // one is read as well and not skipped as a repetition.
             PrinterInfo(w, {});
             w.BeginRecord(page_tags::kPrinterInfo).String(L"x").EndRecord();
         },
         true, E_FAIL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, AnswerTo(c.build, c.withPage)) << c.what;
}

TEST(PageImport, RecordsThatAreAccepted)
{
    const struct {
        const char* what;
        std::function<void(TestStreamWriter&)> build;
    } cases[] = {
        {"ignored tags with bodies",
         [](TestStreamWriter& w) {
             // Bodies of seven bytes that no reader interprets. They must be stepped over in full,
             // or the records after them would be read from the wrong place. 65535 is the largest
             // tag that fits.
             for (std::uint16_t tag : {1, 57, 118, 200, 65535})
                 Record(w, tag, {1, 2, 3, 4, 5, 6, 7});
         }},
        {"accepted tags without a read", [](TestStreamWriter& w) { Record(w, 37); Record(w, 110); }},
        {"a section of a group kind before any report reads its index",
         [](TestStreamWriter& w) {
             // No report record precedes this one, since the loop below leaves it out for this
             // case. Index 40 names nothing, yet the section is accepted: the index is read but
             // not looked up.
             SectionFields s;
             s.code = 2;
             s.totallerNodeID = 40;
             Section(w, s);
         }},
        {"two string formats after one field format",
         [](TestStreamWriter& w) {
             // A string format needs a field format before it, but does not use it up, so a second
             // one may follow directly.
             FieldFormat(w);
             StringFormat(w, {});
             StringFormat(w, {0, 1, 2, 3});
         }},
        {"subreport definitions with and without their names",
         [](TestStreamWriter& w) {
             SubreportDefinition(w, {});
             SubreportDefinition(w, {{}, L"", std::wstring(L"Shown"), std::wstring(L"Sub1")});
         }},
        {"place-holders never reach the page", [](TestStreamWriter& w) { PlaceHolder(w, {1, 2, 3, 4}); }},
        {"OLE records while their suppression is on",
         [](TestStreamWriter& w) {
             // Tags 114 and 116 turn the suppression on. The bodies of 45 and 69 are then passed
             // over unread, which is why a few arbitrary bytes will do; with suppression off, even
             // three bytes are too few for tag 69.
             Record(w, 114, {1});
             Record(w, 45, {1, 2, 3});
             Record(w, 116);
             Record(w, 69, {4, 5});
         }},
        {"the end of sections, paragraphs and grids",
         [](TestStreamWriter& w) {
             for (std::uint16_t tag : {29, 47, 50, 53, 60, 86})
                 Record(w, tag, {9, 9});
         }},
    };
    for (const auto& c : cases) {
        TestStreamWriter w;
        // The text of the case decides whether a report record is written, so the words "before
        // any report" in it are part of the test: rewording them would change the stream.
        if (std::string(c.what).find("before any report") == std::string::npos)
            Report(w, {});
        Page(w, {});
        c.build(w);
        End(w);
        // Starts as a failure, so S_OK has to come from the request itself.
        HRESULT hr = E_UNEXPECTED;
        CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), w.Bytes(), &hr);
        EXPECT_EQ(S_OK, hr) << c.what;
    }
}

TEST(PageImport, RefusedRequests)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    ExpectInterfaceTable(factory, {IID_IVMXEPFFactory, IID_IDispatch, IID_ISupportErrorInfo},
                         {IID_ISPersistXml, IID_IVMXETFFactory});
    CComVariant notBytes(L"page");
    CComPtr<IVMXPageObjectInstance> page;
    // A string is no byte array, so the request is refused as a wrong argument before there is any
    // stream to read, and the page pointer stays null.
    EXPECT_EQ(E_INVALIDARG, factory->GetPageObject(notBytes, &page));
    EXPECT_FALSE(page);
    // The stream is empty too, which alone gives E_FAIL below. The answer E_POINTER shows that the
    // missing out pointer is noticed first.
    EXPECT_EQ(E_POINTER, factory->GetPageObject(TestStreamWriter::ByteArrayVariant({}), nullptr));
    HRESULT hr = S_OK;
    ImportPage(factory, {}, &hr);
    EXPECT_EQ(E_FAIL, hr);
    CComPtr<IErrorInfo> info;
    // GetErrorInfo takes the error object off the thread, so it can be read once only, and it has
    // to be read before another call replaces it.
    ASSERT_EQ(S_OK, GetErrorInfo(0, &info));
    CComBSTR text;
    info->GetDescription(&text);
    EXPECT_EQ(L"Build Page Object failed - page is empty", Text(text));

    // The by-reference form a script passes.
    const PageModel model = SectionModel({});
    // The variant refers to an array that this object holds, so it needs a name and must outlive
    // the call.
    ByRefByteArray byRef(WritePage(model));
    CComPtr<IVMXPageObjectInstance> fromRef;
    EXPECT_EQ(S_OK, factory->GetPageObject(byRef.Variant(), &fromRef));
    ExpectPage(model, fromRef);
}

namespace {

// A stream whose main page and pages 1 to pageCount each hold one section; the section of page k
// holds subreports naming the page indexes targets(k).
StreamBytes SubreportChain(std::size_t pageCount, const std::function<std::vector<std::uint16_t>(std::size_t)>& targets)
{
    // One object format and one subreport definition serve all pages. A page index counts from the
    // page after the main one: target 0 is page record 1, so targets(0) = {0} puts page record 1
    // into the main page.
    TestStreamWriter w;
    Report(w, {});
    ObjectFormat(w, {});
    SubreportDefinition(w, {});
    // The bound is inclusive: the main page is page 0, so pageCount + 1 page records are written.
    for (std::size_t page = 0; page <= pageCount; ++page) {
        Page(w, {});
        Section(w, {});
        for (std::uint16_t target : targets(page)) {
            SubreportInstanceFields s;
            s.pageIndex = target;
            SubreportInstance(w, s);
        }
        SectionEnd(w);
    }
    End(w);
    return w.Bytes();
}

}  // namespace

TEST(PageImport, SubreportPagesAreBuiltOnceAfterTheirHolderAndNestAtMost32Deep)
{
    // Page k names page k + 1 (its page index k); the last page names none.
    auto chain = [](std::size_t length) {
        // The length is captured by value because the inner function is called after chain has
        // returned. With a length of 32, pages 0 to 31 each name the next one and page 32 names
        // none, which gives exactly 32 levels.
        return [length](std::size_t page) {
            return page < length ? std::vector<std::uint16_t>{static_cast<std::uint16_t>(page)}
                                 : std::vector<std::uint16_t>{};
        };
    };
    // In the case of the page naming itself, the main page and page record 1 both name record 1.
    // Two rules are broken at once, and the message shows that naming one's own page is the one
    // reported. A null message means that only the answer is checked.
    const struct {
        const char* what;
        StreamBytes stream;
        HRESULT expected;
        const wchar_t* message;
    } cases[] = {
        {"a chain of 32", SubreportChain(32, chain(32)), S_OK, nullptr},
        {"a chain of 33", SubreportChain(33, chain(33)), E_FAIL, L"Subreports nest deeper than 32 levels"},
        {"a subreport page naming itself",
         SubreportChain(1, [](std::size_t page) { return page == 1 ? std::vector<std::uint16_t>{0} : std::vector<std::uint16_t>{0}; }),
         E_FAIL, L"A subreport names its own page or an earlier one"},
        {"two subreports naming one page",
         SubreportChain(1, [](std::size_t page) { return page == 0 ? std::vector<std::uint16_t>{0, 0} : std::vector<std::uint16_t>{}; }),
         E_FAIL, L"Two subreports name the same page"},
        {"a page index past the pages", SubreportChain(0, [](std::size_t) { return std::vector<std::uint16_t>{0}; }),
         E_FAIL, nullptr},
        {"doubling down a chain",
         SubreportChain(3, [](std::size_t page) {
             // Page 0 names records 1 and 2, and page 1 names records 2 and 3, so record 2 is
             // asked for twice. If that were allowed, such a chain would double the pages to build
             // with each level, and a short stream could ask for an enormous page.
             return page < 2 ? std::vector<std::uint16_t>{static_cast<std::uint16_t>(page), static_cast<std::uint16_t>(page + 1)}
                             : std::vector<std::uint16_t>{};
         }),
         E_FAIL, L"Two subreports name the same page"},
    };
    for (const auto& c : cases) {
        HRESULT hr = E_UNEXPECTED;
        CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), c.stream, &hr);
        EXPECT_EQ(c.expected, hr) << c.what;
        // The description belongs to the last failure on this thread, so it is read before the
        // next turn starts another import.
        if (c.message) {
            EXPECT_EQ(c.message, ThreadErrorDescription()) << c.what;
        }
    }

    // The chain's innermost page is reached through every subreport in between.
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), SubreportChain(32, chain(32)));
    // Each turn goes one subreport inward: the first leads from the main page to page record 1,
    // the thirty-second to page record 32.
    for (int depth = 0; depth < 32 && page; ++depth) {
        CComPtr<IVMXSubreportObjectInstance> subreport =
            As<IVMXSubreportObjectInstance>(ObjectAt(SectionAt(page, 0), 0).p);
        ASSERT_TRUE(subreport) << depth;
        // A new pointer each turn. Assigning it to page releases the outer page, so from then on
        // the inner one is kept alive by this walk alone.
        CComPtr<IVMXPageObjectInstance> inner;
        ASSERT_EQ(S_OK, subreport->get_SubreportPageObject(&inner)) << depth;
        page = inner;
    }
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> innermost;
    ASSERT_EQ(S_OK, SectionAt(page, 0)->get_ReportObjectInstances(&innermost));
    // Page 32 has a section but names no page, so an empty collection proves that the walk ended
    // at the innermost page.
    EXPECT_EQ(0, CountOf(innermost.p));
}

TEST(PageImport, APartThatCannotBeBuiltIsNamedWithItsPlace)
{
    // Each stream: the shared records, then its pages; image id 77 names no image.
    auto stream = [](const std::function<void(TestStreamWriter&)>& pages) {
        // The order of the two definitions fixes their indexes: the blob field's is 0 and the
        // subreport's is 1. The lambdas below rely on these numbers.
        TestStreamWriter w;
        Report(w, {});
        ObjectFormat(w, {});
        BlobFieldDefinition(w, {});
        SubreportDefinition(w, {});
        pages(w);
        End(w);
        return w.Bytes();
    };
    auto blobField = [](std::uint16_t imageId) {
        ImageInstanceFields f;
        f.common.definition = 0;
        f.imageId = imageId;
        return f;
    };
    auto subreport = [](std::uint16_t pageIndex) {
        SubreportInstanceFields s;
        s.common.definition = 1;
        s.pageIndex = pageIndex;
        return s;
    };
    const struct {
        const char* what;
        StreamBytes stream;
        const wchar_t* message;
    } cases[] = {
        {"a blob field on a subreport definition",
         stream([&](TestStreamWriter& w) {
             // Image 5 is written, so the first blob field can be built and the message must point
             // to the second. Places count from 0: the object comes second in the second section
             // of the main page, hence object 1, section 1, page record 0.
             Image(w, page_tags::kDibImage, {5, {1, 2, 3}});
             Page(w, {});
             Section(w, {});
             SectionEnd(w);
             Section(w, {});
             BlobFieldInstance(w, blobField(5));  // its image is there
             // Same image, but definition 1 belongs to a subreport, so only the kind of the
             // definition is wrong.
             ImageInstanceFields onSubreport = blobField(5);
             onSubreport.common.definition = 1;
             BlobFieldInstance(w, onSubreport);
         }),
         L"The report object 1 (kind 12) in section 1 of page record 0 cannot be built"},
        {"a blob field without its image",
         stream([&](TestStreamWriter& w) {
             Page(w, {});
             Section(w, {});
             BlobFieldInstance(w, blobField(77));
         }),
         L"The report object 0 (kind 12) in section 0 of page record 0 cannot be built"},
        {"a subreport naming a page the stream does not hold",
         stream([&](TestStreamWriter& w) {
             // Page index 4 is page record 5, because the indexes leave out the main page. The
             // message gives the record's number, not the index.
             Page(w, {});
             Section(w, {});
             SubreportInstance(w, subreport(4));
         }),
         L"A subreport names page record 5, which the stream does not hold"},
        {"a subreport page holding a blob field without its image",
         stream([&](TestStreamWriter& w) {
             // The main page itself is sound; its subreport names page record 1, which holds the
             // field that fails. The place in the message is that of the inner page, with sections
             // and objects counted from 0 again.
             Page(w, {});
             Section(w, {});
             SubreportInstance(w, subreport(0));
             SectionEnd(w);
             Page(w, {});
             Section(w, {});
             BlobFieldInstance(w, blobField(77));
         }),
         L"The report object 0 (kind 12) in section 0 of page record 1 cannot be built"},
    };
    for (const auto& c : cases) {
        HRESULT hr = E_UNEXPECTED;
        EXPECT_FALSE(ImportPage(NewPageFactory(), c.stream, &hr)) << c.what;
        EXPECT_EQ(E_FAIL, hr) << c.what;
        EXPECT_EQ(c.message, ThreadErrorDescription()) << c.what;
    }
}

TEST(PageImport, OnDemandIndexesStartAgainWithEachRequestAndNamesFollowTheLocale)
{
    PageModel m = FullPageModel();
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    // The same model must fit both pages of one factory. On-demand indexes that ran on from the
    // first request would make the second comparison fail.
    ExpectPage(m, ImportPage(factory, WritePage(m)));
    ExpectPage(m, ImportPage(factory, WritePage(m)));

    // A German request names the subreport of the definition without a display name in German,
    // and so does a later request on the same factory; the English page keeps its names.
    CComPtr<IVMXPageObjectInstance> english = ImportPage(factory, WritePage(m));
    CComPtr<IVMXPageObjectInstance> german;
    // 0x0407 is the Windows locale identifier for German (Germany). The locale stays with the
    // factory, so the later request, which names none, is answered in German as well.
    ASSERT_EQ(S_OK, factory->GetLocaleSpecificPageObject(TestStreamWriter::ByteArrayVariant(WritePage(m)), 0x0407,
                                                          &german));
    CComPtr<IVMXPageObjectInstance> later = ImportPage(factory, WritePage(m));
    // The tip is the default name in the language of the request, a colon, and the subreport name
    // of the definition.
    const std::wstring expected = L"Unterbericht:" + m.definitions[3].subreport->subreportName;
    auto tipOf = [](IVMXPageObjectInstance* page) {
        CComBSTR tip;
        EXPECT_EQ(S_OK, ObjectAt(SectionAt(page, 2), 1)->get_ToolTipText(&tip));  // the bare on-demand one
        return Text(tip);
    };
    EXPECT_EQ(expected, tipOf(german));
    EXPECT_EQ(expected, tipOf(later));
    // The English tip is read only now, after two German pages were made on the same factory. It
    // would come out German if the page looked its default name up anew in the factory's current
    // language.
    german.Release();
    EXPECT_EQ(kDefaultSubreportName + L":" + m.definitions[3].subreport->subreportName, tipOf(english));
}

TEST(PageImport, OutsideClassesThatCannotBeMadeFailTheRequest)
{
    const struct {
        const wchar_t* refused;
        const wchar_t* context;
    } cases[] = {{L"TSLVReader:factory", L" - TSLV"}, {L"CommonByteArray:factory", L" - ByteArray"}};
    for (const auto& c : cases) {
        // The factory is made before the class is refused, so the refusal meets only what the
        // request itself creates. A new one for each turn also means that no helper made in the
        // previous turn can stand in for the refused one.
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        RefusedComponent refused(c.refused);
        HRESULT hr = S_OK;
        ImportPage(factory, WritePage(SectionModel({})), &hr);
        // Any failure will do; what is fixed is the end of the description, which tells which
        // class could not be made.
        EXPECT_TRUE(FAILED(hr));
        const std::wstring description = ThreadErrorDescription();
        const std::wstring context = c.context;
        // Guards the subtraction below: the sizes are unsigned, so a shorter description would
        // wrap round to a huge position and substr would throw.
        ASSERT_GE(description.size(), context.size()) << description;
        EXPECT_EQ(context, description.substr(description.size() - context.size())) << description;
    }
}

TEST(PageImport, OleSuppressionLastsIntoTheNextRequest)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    auto stream = [](std::initializer_list<std::uint16_t> tags) {
        TestStreamWriter w;
        Report(w, {});
        Page(w, {});
        for (std::uint16_t tag : tags)
            Record(w, tag, {1, 2, 3});
        End(w);
        return w.Bytes();
    };
    // All three requests must go to the one factory, as the state under test lives there. The
    // second stream carries neither 114 nor 116, so its short bodies pass only because the first
    // request left the suppression on. Tags 115 and 117 turn it off again in the third.
    HRESULT hr = E_UNEXPECTED;
    ImportPage(factory, stream({114, 116}), &hr);
    EXPECT_EQ(S_OK, hr);
    ImportPage(factory, stream({45, 69}), &hr);
    EXPECT_EQ(S_OK, hr);
    ImportPage(factory, stream({115, 117, 69}), &hr);
    EXPECT_EQ(E_FAIL, hr);  // the OLE instance is read again, and three bytes are too few for it
}

TEST(PageImport, FieldFormatsNobodyUsesNeedNoFieldFormatClass)
{
    // The refusal lasts to the end of the test and so covers the comparison as well as the import:
    // neither may create a field format, although the model has records of every kind.
    RefusedComponent refused(L"FieldFormat:factory");
    const PageModel model = FullPageModel();
    ExpectPage(model, ImportPage(NewPageFactory(), WritePage(model)));
}
