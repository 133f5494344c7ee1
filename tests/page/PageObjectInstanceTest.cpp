// The page as a client and the import see it: created by ProgID from the registered server, its
// collections made on first read, the printer settings, the attached view context and debug
// information, copy, compare and the real MSXML with sections, lines and boxes of the server, and
// the page the import fills in C++.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "CPageObjectInstance.h"
#include "CSectionInstance.h"
#include "ComClient.h"
#include "HostSaveContext.h"
#include "ObjectChecks.h"
#include "ObjectCreation.h"
#include "RegisteredClassFactory.h"
#include "StringArenaRef.h"
#include "VisitGuard.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"
#include "components/RichErrorInfo.h"

namespace {

using P = IVMXPageObjectInstance;

// Goes through the registered ProgID rather than the C++ class, so the tests that use it get the
// page as a COM client would. Callers that must not go on without a page assert the result.
CComPtr<P> NewPage() { return CreateAs<P>(L"VelmoraDadided.PageObjectInstance"); }

template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> typed;
    if (object)
        object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&typed));
    return typed;
}

// SysStringLen reads the length stored with the BSTR, so characters after an embedded null are
// kept. A null BSTR becomes <null>, which keeps it apart from an empty string in the comparisons.
std::wstring Text(BSTR text) { return text ? std::wstring(text, SysStringLen(text)) : L"<null>"; }

// A context whose factory is a RegisteredClassFactory, for the loads that must create child
// objects.
CComPtr<IXmlSaveContext> LoadContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    // Attach takes over the existing reference without adding one. From here the context owns the
    // host, and the raw pointer stays good for setting the factory because the context is still
    // alive.
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}

// The file and line of the thread's error information, "" when there is none.
std::wstring ErrorLocation()
{
    // GetErrorInfo also clears the thread's error object, so a location can be read once per
    // failure. A second call without a new error gives an empty string.
    CComPtr<IErrorInfo> error;
    if (GetErrorInfo(0, &error) != S_OK || !error)
        return L"";
    // An error object without the rich interface carries no file or line. It is reported as
    // <plain>, so that it is not mistaken for having no error at all.
    CComPtr<IRichErrorInfo> rich = As<IRichErrorInfo>(error.p);
    if (!rich)
        return L"<plain>";
    CComBSTR file;
    LONG line = 0;
    rich->get_File(&file);
    rich->get_Line(&line);
    // The form is file, colon, line, for example .\PageObjectInstance:272, which is what the
    // collection test compares against.
    return Text(file) + L":" + std::to_wstring(line);
}

// The long properties, in the order copy, compare and XML take them.
struct LongProperty {
    const wchar_t* name;
    // Pointers to interface methods, so that one loop can drive every long property through the
    // vtable just as a client call would.
    HRESULT (STDMETHODCALLTYPE P::*get)(long*);
    HRESULT (STDMETHODCALLTYPE P::*put)(long);
};
// The positions matter: tests pick entries by index (1 is PageHeight, 3 RightMargin, 7
// LastPageNumber), and the import test lines up its expected values with this order. RightMargin
// comes before TopMargin here.
const LongProperty kLongs[] = {
    {L"PageWidth", &P::get_PageWidth, &P::put_PageWidth},
    {L"PageHeight", &P::get_PageHeight, &P::put_PageHeight},
    {L"LeftMargin", &P::get_LeftMargin, &P::put_LeftMargin},
    {L"RightMargin", &P::get_RightMargin, &P::put_RightMargin},
    {L"TopMargin", &P::get_TopMargin, &P::put_TopMargin},
    {L"BottomMargin", &P::get_BottomMargin, &P::put_BottomMargin},
    {L"PageNumber", &P::get_PageNumber, &P::put_PageNumber},
    {L"LastPageNumber", &P::get_LastPageNumber, &P::put_LastPageNumber},
};

// The flags need more than the longs do, because their defaults differ and three of the four are
// not carried into a copy.
struct FlagProperty {
    const wchar_t* name;
    HRESULT (STDMETHODCALLTYPE P::*get)(VARIANT_BOOL*);
    HRESULT (STDMETHODCALLTYPE P::*put)(VARIANT_BOOL);
    // What a new page answers, and also what a copy answers for a flag that is not carried over.
    VARIANT_BOOL byDefault;
    // True when copy, compare and XML take the flag. The copy test checks for the default only
    // where this is false.
    bool persisted;
};
// Indexed by position as well: entry 1 is IsLastPage in the XML test, and the import test lists
// its four expected flags in this order.
const FlagProperty kFlags[] = {
    {L"IsPageComplete", &P::get_IsPageComplete, &P::put_IsPageComplete, VARIANT_TRUE, true},
    {L"IsLastPage", &P::get_IsLastPage, &P::put_IsLastPage, VARIANT_FALSE, false},
    {L"IsLastPageKnown", &P::get_IsLastPageKnown, &P::put_IsLastPageKnown, VARIANT_FALSE, false},
    {L"IsShowGroupTree", &P::get_IsShowGroupTree, &P::put_IsShowGroupTree, VARIANT_TRUE, false},
};

// Two marker values tell the failures apart: 0x1234 means the getter succeeded without writing,
// 0x4321 that it did not return S_OK. Neither is a value the tests store.
long LongOf(P* page, const LongProperty& p)
{
    long value = 0x1234;
    return (page->*p.get)(&value) == S_OK ? value : 0x4321;
}

// Uses the same markers as LongOf. Both fit a VARIANT_BOOL and are neither VARIANT_TRUE (-1) nor
// VARIANT_FALSE (0), so neither can pass for a real answer.
VARIANT_BOOL FlagOf(P* page, const FlagProperty& f)
{
    VARIANT_BOOL value = 0x1234;
    return (page->*f.get)(&value) == S_OK ? value : static_cast<VARIANT_BOOL>(0x4321);
}

std::wstring ReportNameOf(P* page)
{
    // Starts as x, so that a getter which returns S_OK but writes nothing is not taken for one
    // that answered null.
    CComBSTR name(L"x");
    return page->get_ReportName(&name) == S_OK ? Text(name) : L"<failed>";
}

std::wstring ReportTitleOf(P* page)
{
    CComBSTR title(L"x");
    return page->get_ReportTitle(&title) == S_OK ? Text(title) : L"<failed>";
}

// What one of the page's child getters answers (null when it fails).
template <class I>
CComPtr<I> Read(P* page, HRESULT (STDMETHODCALLTYPE P::*get)(I**))
{
    // The HRESULT is dropped, so a failed getter and a child that is not set look the same to the
    // caller.
    CComPtr<I> child;
    (page->*get)(&child);
    return child;
}

// Reading is not neutral for the three collections: the first read makes the collection and the
// page keeps it. A test that needs a page with unread collections must not call these helpers on
// it first.
CComPtr<IVMXSectionInstances> SectionsOf(P* page) { return Read(page, &P::get_SectionInstances); }
CComPtr<IVMXLineObjectInstances> LinesOf(P* page) { return Read(page, &P::get_LineObjectInstances); }
CComPtr<IVMXBoxObjectInstances> BoxesOf(P* page) { return Read(page, &P::get_BoxObjectInstances); }
// Unlike the collections, this child and the subreport context are not made on read. They stay
// null until something puts them.
CComPtr<IVMXGroupTreeNodeID> DrillDownOf(P* page) { return Read(page, &P::get_DrillDownContext); }
CComPtr<IVMXSubreportContext> SubreportOf(P* page) { return Read(page, &P::get_SubreportContext); }

// A line or a box of the server, named name.
CComPtr<IVMXLineObjectInstance> Line(const wchar_t* name)
{
    auto line = CreateAs<IVMXLineObjectInstance>(L"VelmoraDadided.LineObjectInstance");
    if (line)
        line->put_ObjectName(CComBSTR(name));
    return line;
}

CComPtr<IVMXBoxObjectInstance> Box(const wchar_t* name)
{
    auto box = CreateAs<IVMXBoxObjectInstance>(L"VelmoraDadided.BoxObjectInstance");
    if (box)
        box->put_ObjectName(CComBSTR(name));
    return box;
}

// A page with every copied property set: a section (with a node id), a line, a box, a
// drill-down node id and a subreport context.
CComPtr<P> FilledPage()
{
    auto page = NewPage();
    long value = 100;
    // Gives the eight properties 100 to 107 in the order of kLongs. As the values all differ, a
    // copy that swapped two of them would show.
    for (const auto& p : kLongs)
        (page->*p.put)(value++);
    // The opposite of the default, so that a copy or load that forgot the flag would answer true
    // and be noticed.
    page->put_IsPageComplete(VARIANT_FALSE);
    page->put_ReportName(CComBSTR(L"Orders"));

    auto section = CreateAs<IVMXSectionInstance>(L"VelmoraDadided.SectionInstance");
    section->put_SectionName(CComBSTR(L"Details"));
    section->put_Height(40);
    section->put_GroupTreeNodeID(CreateAs<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID"));
    CComPtr<IVMXReportObjectInstances> objects;  // made now, so that a compare makes none later
    section->get_ReportObjectInstances(&objects);
    // SectionsOf makes the page's collection here and returns it. The section added to it is
    // therefore held by the page after the local pointers are gone.
    SectionsOf(page)->Add(section);
    LinesOf(page)->Add(Line(L"line1"));
    BoxesOf(page)->Add(Box(L"box1"));

    auto drillDown = CreateAs<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
    drillDown->put_GroupName(CComBSTR(L"Europe"));
    page->put_DrillDownContext(drillDown);
    auto subreport = CreateAs<IVMXSubreportContext>(L"VelmoraDadided.SubreportContext");
    subreport->put_SubreportName(CComBSTR(L"Sub"));
    page->put_SubreportContext(subreport);
    return page;
}

// The identities of the page's five held children.
std::vector<IUnknown*> ChildrenOf(P* page)
{
    // The pointers are borrowed: the temporaries release their references when the statement ends,
    // and only the page keeps the children alive. They serve for comparing identities while the
    // page lives. The call also makes any collection that was not read before.
    return {SectionsOf(page).p, LinesOf(page).p, BoxesOf(page).p, DrillDownOf(page).p, SubreportOf(page).p};
}

// Every field starts with a value the page does not answer in these tests, pointer 1 or the number
// 77, so a field that was not written can be recognized. The driver name must not be read as text
// before a successful call.
struct PrinterInfo {
    LPWSTR driverName = reinterpret_cast<LPWSTR>(1);
    RdmPaperOrientation orientation = static_cast<RdmPaperOrientation>(77);
    RdmPaperSize size = static_cast<RdmPaperSize>(77);
    unsigned long width = 77, length = 77;
    VARIANT_BOOL useDefaultPrinter = 77, useDefaultSettings = 77;
};

// Reads all seven values in one call. The driver name comes back as a pointer to the page's own
// copy, which the tests do not free.
HRESULT GetPrinterInfo(P* page, PrinterInfo& info)
{
    return page->getPrinterInfo(&info.driverName, &info.orientation, &info.size, &info.width, &info.length,
                                &info.useDefaultPrinter, &info.useDefaultSettings);
}

TEST(PageObjectInstance, NewPageAnswersItsInterfacesAndDefaults)
{
    auto page = NewPage();
    ASSERT_TRUE(page);
    ExpectInterfaceTable(page, {IID_IVMXPageObjectInstance, IID_IVXDebugInfo, IID_IDispatch, __uuidof(ISPersistXml),
                                IID_ISupportErrorInfo},
                         {__uuidof(IVMXObject), IID_IVMXSectionInstance});
    ExpectInterfaceIds(page, {IID_IVMXPageObjectInstance, IID_IVXDebugInfo, IID_IDispatch, __uuidof(ISPersistXml),
                              IID_ISupportErrorInfo},
                       IID_IVMXPageObjectInstance);
    // Each long reads 0 on a new page, and a null out-pointer gives E_POINTER instead of being
    // written through.
    for (const auto& p : kLongs) {
        EXPECT_EQ(0, LongOf(page, p)) << p.name;
        EXPECT_EQ(E_POINTER, (page->*p.get)(nullptr)) << p.name;
    }
    for (const auto& f : kFlags) {
        EXPECT_EQ(f.byDefault, FlagOf(page, f)) << f.name;
        EXPECT_EQ(E_POINTER, (page->*f.get)(nullptr)) << f.name;
    }
    EXPECT_EQ(L"<null>", ReportNameOf(page));
    EXPECT_EQ(L"<null>", ReportTitleOf(page));
    EXPECT_FALSE(DrillDownOf(page));
    EXPECT_FALSE(SubreportOf(page));
    EXPECT_EQ(E_POINTER, page->get_ReportName(nullptr));
    EXPECT_EQ(E_POINTER, page->get_DrillDownContext(nullptr));
    EXPECT_EQ(E_POINTER, page->get_SubreportContext(nullptr));
    CComBSTR className;
    EXPECT_EQ(S_OK, page->get_ClassName(&className));
    // The class name carries the version number 13, although the page was created by a ProgID
    // without one.
    EXPECT_STREQ(L"VelmoraDadided13.PageObjectInstance", className.m_str);

    // Values are stored as given, flags as truth values.
    for (long value : {-1L, LONG_MIN, LONG_MAX}) {
        // The extremes of the range come back unchanged, so the setters neither clamp nor refuse
        // negative or very large values.
        for (const auto& p : kLongs) {
            EXPECT_EQ(S_OK, (page->*p.put)(value));
            EXPECT_EQ(value, LongOf(page, p)) << p.name;
        }
    }
    for (const auto& f : kFlags) {
        // 1 and -2 are nonzero without being VARIANT_TRUE. Both must read back as -1, which shows
        // that the setter normalizes its input rather than storing it.
        for (VARIANT_BOOL in : {VARIANT_BOOL(1), VARIANT_BOOL(0), VARIANT_BOOL(-2)}) {
            EXPECT_EQ(S_OK, (page->*f.put)(in));
            EXPECT_EQ(in ? VARIANT_TRUE : VARIANT_FALSE, FlagOf(page, f)) << f.name << " " << in;
        }
    }
}

TEST(PageObjectInstance, CollectionsAreMadeOnceOnFirstRead)
{
    struct Getter {
        const wchar_t* name;
        // Takes the three differently typed getters to one signature, so that the loop below can
        // treat them alike.
        std::function<HRESULT(P*, IUnknown**)> get;
        // The location that the getter must report for a null out-pointer. It is compared as exact
        // text, line number included.
        std::wstring nullOutLocation;
    };
    const Getter getters[] = {
        {L"SectionInstances",
         [](P* p, IUnknown** out) { return p->get_SectionInstances(reinterpret_cast<IVMXSectionInstances**>(out)); },
         L".\\PageObjectInstance:272"},
        {L"LineObjectInstances",
         [](P* p, IUnknown** out) { return p->get_LineObjectInstances(reinterpret_cast<IVMXLineObjectInstances**>(out)); },
         L".\\PageObjectInstance:301"},
        {L"BoxObjectInstances",
         [](P* p, IUnknown** out) { return p->get_BoxObjectInstances(reinterpret_cast<IVMXBoxObjectInstances**>(out)); },
         L".\\PageObjectInstance:330"},
    };
    for (const auto& g : getters) {
        // A fresh page for each getter, so that the null call is the first read of its collection.
        auto page = NewPage();
        // A null out-pointer is reported with its source location, after the collection was made.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(E_POINTER, g.get(page, nullptr)) << g.name;
        EXPECT_EQ(g.nullOutLocation, ErrorLocation()) << g.name;
        CComPtr<IUnknown> first, second;
        ASSERT_EQ(S_OK, g.get(page, &first)) << g.name;
        ASSERT_EQ(S_OK, g.get(page, &second)) << g.name;
        ASSERT_TRUE(first) << g.name;
        // The same pointer twice means that the second read returned the kept collection instead
        // of making another.
        EXPECT_EQ(first.p, second.p) << g.name;
        long count = -1;
        // All three collections are called through the section collection's interface. This works
        // only while get_Count has the same vtable slot and signature in each of the three.
        EXPECT_EQ(S_OK, reinterpret_cast<IVMXSectionInstances*>(first.p)->get_Count(&count)) << g.name;
        EXPECT_EQ(0, count) << g.name;
    }
}

TEST(PageObjectInstance, StringsKeepTheirWholeLength)
{
    auto page = NewPage();
    using Put = HRESULT (STDMETHODCALLTYPE P::*)(BSTR);
    using Read = std::wstring (*)(P*);
    // Pairs each setter with the helper that reads it back, so that name and title go through the
    // same three cases: embedded null, empty and null.
    const std::pair<Put, Read> strings[] = {{&P::put_ReportName, ReportNameOf}, {&P::put_ReportTitle, ReportTitleOf}};
    for (const auto& [put, read] : strings) {
        CComBSTR embedded;
        // The length of 3 is given explicitly. Building the BSTR from the literal alone would stop
        // at the embedded null and keep just the a. The CComBSTR owns the string and frees it.
        embedded.m_str = SysAllocStringLen(L"a\0b", 3);
        ASSERT_EQ(S_OK, (page->*put)(embedded));
        EXPECT_EQ(std::wstring(L"a\0b", 3), read(page));
        ASSERT_EQ(S_OK, (page->*put)(CComBSTR(L"")));
        EXPECT_EQ(L"", read(page));  // empty stays empty, not null
        ASSERT_EQ(S_OK, (page->*put)(nullptr));
        EXPECT_EQ(L"<null>", read(page));
    }
}

TEST(PageObjectInstance, PrinterInfoKeepsACopyOfTheDriverName)
{
    auto page = NewPage();
    PrinterInfo info;
    // A page whose printer was never set still answers S_OK and writes every field, replacing the
    // markers by null and zeros.
    ASSERT_EQ(S_OK, GetPrinterInfo(page, info));
    EXPECT_EQ(nullptr, info.driverName);
    EXPECT_EQ(0, info.orientation);
    EXPECT_EQ(0, info.size);
    EXPECT_EQ(0u, info.width);
    EXPECT_EQ(0u, info.length);
    EXPECT_EQ(0, info.useDefaultPrinter);
    EXPECT_EQ(0, info.useDefaultSettings);

    wchar_t driver[] = L"winspool";
    // The last flag is passed as 1 on purpose. Unlike the single flag properties, which turn 1
    // into -1, this call must give it back as 1.
    ASSERT_EQ(S_OK, page->setPrinterInfo(driver, rdmPaperOrientationLandscape, rdmPaperSizePaperA4, 2100, 2970,
                                         VARIANT_TRUE, 1));
    driver[0] = L'X';  // the caller reuses its buffer
    ASSERT_EQ(S_OK, GetPrinterInfo(page, info));
    EXPECT_STREQ(L"winspool", info.driverName);
    // The text alone would not prove a copy was made. Different addresses, together with the
    // changed buffer above, do.
    EXPECT_NE(driver, info.driverName);
    EXPECT_EQ(rdmPaperOrientationLandscape, info.orientation);
    EXPECT_EQ(rdmPaperSizePaperA4, info.size);
    EXPECT_EQ(2100u, info.width);
    EXPECT_EQ(2970u, info.length);
    EXPECT_EQ(VARIANT_TRUE, info.useDefaultPrinter);
    EXPECT_EQ(1, info.useDefaultSettings);  // stored as given

    // The page's own copy handed back in is read before it is replaced.
    ASSERT_EQ(S_OK, page->setPrinterInfo(info.driverName, rdmPaperOrientationPortrait, rdmPaperSizePaperLetter,
                                         ULONG_MAX, 0, 0, 0));
    // A new structure, because the pointer in the earlier one belonged to the copy that the page
    // has just replaced.
    PrinterInfo again;
    ASSERT_EQ(S_OK, GetPrinterInfo(page, again));
    EXPECT_STREQ(L"winspool", again.driverName);
    EXPECT_EQ(ULONG_MAX, again.width);
    wchar_t empty[] = L"";
    ASSERT_EQ(S_OK, page->setPrinterInfo(empty, rdmPaperOrientationPortrait, rdmPaperSizePaperLetter, 0, 0, 0, 0));
    ASSERT_EQ(S_OK, GetPrinterInfo(page, again));
    // An empty driver name is kept as an empty string and not folded into null. The call after it
    // shows that null in turn clears the name.
    ASSERT_NE(nullptr, again.driverName);
    EXPECT_STREQ(L"", again.driverName);
    ASSERT_EQ(S_OK, page->setPrinterInfo(nullptr, rdmPaperOrientationPortrait, rdmPaperSizePaperLetter, 0, 0, 0, 0));
    ASSERT_EQ(S_OK, GetPrinterInfo(page, again));
    EXPECT_EQ(nullptr, again.driverName);

    // Any one null out-pointer refuses the call before anything is written.
    for (int missing = 0; missing < 7; ++missing) {
        // Made anew in each round, so that the markers are intact before the call.
        PrinterInfo untouched;
        // In the order of the method's parameters, so the index in missing names the argument that
        // is withheld.
        void* outs[7] = {&untouched.driverName, &untouched.orientation, &untouched.size, &untouched.width,
                         &untouched.length, &untouched.useDefaultPrinter, &untouched.useDefaultSettings};
        outs[missing] = nullptr;
        EXPECT_EQ(E_POINTER,
                  page->getPrinterInfo(static_cast<LPWSTR*>(outs[0]), static_cast<RdmPaperOrientation*>(outs[1]),
                                       static_cast<RdmPaperSize*>(outs[2]), static_cast<unsigned long*>(outs[3]),
                                       static_cast<unsigned long*>(outs[4]), static_cast<VARIANT_BOOL*>(outs[5]),
                                       static_cast<VARIANT_BOOL*>(outs[6])))
            << missing;
        // Looks at the first, a middle and the last output. With missing at 6, for example, six
        // pointers are good, and the driver name must still be 1, so the null check comes before
        // the first write.
        EXPECT_EQ(reinterpret_cast<LPWSTR>(1), untouched.driverName) << missing;
        EXPECT_EQ(77u, untouched.width) << missing;
        EXPECT_EQ(77, untouched.useDefaultSettings) << missing;
    }
}

// The attachment itself is the group tree's too (tested there); here: the page holds what was
// attached, and a copy carries none of it.
TEST(PageObjectInstance, DebugInfoHoldsTheAttachedObjectsWhichCopiesLeaveBehind)
{
    auto page = NewPage();
    auto info = As<IVXDebugInfo>(page.p);
    ASSERT_TRUE(info);
    auto context = CreateAs<IVXViewContext>(L"VelmoraDadided.ViewContext");
    auto debug = CreateAs<IVXDebugInformation>(L"VelmoraDadided.DebugInformation");
    ASSERT_TRUE(context && debug);
    ASSERT_EQ(S_OK, info->setViewContext(context));
    ASSERT_EQ(S_OK, info->setDebugInformation(debug));
    // Neither kind of copy may take the attachments along, so both depths are tried on the same
    // page.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<P> clone;
        ASSERT_EQ(S_OK, page->Clone(deep, &clone));
        CComPtr<IVXDebugInfo> cloneInfo = As<IVXDebugInfo>(clone.p);
        // The original is asked again after each copy and must still hold both objects, while the
        // clone must hold neither.
        for (auto [holder, expected] : {std::pair{info.p, true}, std::pair{cloneInfo.p, false}}) {
            CComPtr<IVXViewContext> gotContext;
            CComPtr<IVXDebugInformation> gotDebug;
            // Having nothing attached is not an error: the clone's getters answer S_OK and leave a
            // null pointer.
            EXPECT_EQ(S_OK, holder->getViewContext(&gotContext));
            EXPECT_EQ(S_OK, holder->getDebugInformation(&gotDebug));
            EXPECT_EQ(expected ? context.p : nullptr, gotContext.p) << deep;
            EXPECT_EQ(expected ? debug.p : nullptr, gotDebug.p) << deep;
        }
    }
}

TEST(PageObjectInstance, DeepCopyClonesTheChildrenShallowSharesThem)
{
    auto page = FilledPage();
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<P> copy;
        ASSERT_EQ(S_OK, page->Clone(deep, &copy));
        // Compared from both sides, since each call runs on a different page and the answer must
        // not depend on which one is asked.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, copy)) << deep;
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(copy, page)) << deep;
        for (const auto& p : kLongs)
            EXPECT_EQ(LongOf(page, p), LongOf(copy, p)) << p.name;
        EXPECT_EQ(L"Orders", ReportNameOf(copy));
        const auto mine = ChildrenOf(page), theirs = ChildrenOf(copy);
        for (size_t i = 0; i < mine.size(); ++i) {
            ASSERT_TRUE(theirs[i]) << i;
            // One check for both depths: a shallow copy must hold the very same child, a deep copy
            // a different one. A null child was ruled out just before, so two missing children
            // cannot pass as shared.
            EXPECT_EQ(deep == VARIANT_FALSE, mine[i] == theirs[i]) << i << " deep " << deep;
        }
        long count = 0;
        SectionsOf(copy)->get_Count(&count);
        EXPECT_EQ(1, count);
    }

    // A copy onto a page that has children of its own replaces them; a collection never read is
    // handed on as none.
    auto bare = NewPage();
    // The target starts full, so an empty result can only come from the copy having replaced what
    // was there.
    auto target = FilledPage();
    ASSERT_EQ(S_OK, bare->CopyTo(target, VARIANT_TRUE));
    long count = -1;
    SectionsOf(target)->get_Count(&count);
    EXPECT_EQ(0, count);
    EXPECT_FALSE(DrillDownOf(target));
    // The target's section collection was just made by reading it, and the test never read the
    // bare page's. An empty collection and one never read therefore count as equal.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(bare, target));
}

TEST(PageObjectInstance, EachCopiedPropertyCountsAndTheOthersDoNot)
{
    auto page = FilledPage();
    // Each entry changes one compared property to something FilledPage did not set, for example
    // RightMargin from 103 to 300. Some entries change a child in place instead of replacing it.
    const std::vector<std::function<HRESULT(P*)>> compared = {
        [](P* p) { return SectionsOf(p)->RemoveAll(); },
        [](P* p) { return LinesOf(p)->Add(Line(L"line2")); },
        [](P* p) { return p->put_BoxObjectInstances(nullptr); },  // read back empty
        [](P* p) { return p->put_PageWidth(1); },
        [](P* p) { return p->put_PageHeight(1); },
        [](P* p) { return p->put_LeftMargin(1); },
        [](P* p) { return p->put_RightMargin(300); },
        [](P* p) { return p->put_TopMargin(1); },
        [](P* p) { return p->put_BottomMargin(1); },
        [](P* p) { return p->put_PageNumber(1); },
        [](P* p) { return p->put_LastPageNumber(7); },
        [](P* p) { return p->put_IsPageComplete(VARIANT_TRUE); },
        [](P* p) { return p->put_ReportName(CComBSTR(L"orders")); },  // case counts
        [](P* p) { return p->put_DrillDownContext(nullptr); },
        [](P* p) { return SubreportOf(p)->put_PageNumber(9); },
    };
    for (size_t i = 0; i < compared.size(); ++i) {
        CComPtr<P> other;
        // The copy has to be deep. Entries that alter a child, such as removing the sections or
        // setting the subreport's page number, would otherwise change the original too, and the
        // two pages would stay equal.
        ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &other));
        ASSERT_EQ(S_OK, compared[i](other)) << i;
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(page, other)) << i;
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(other, page)) << i;
        // A copy carries the change over.
        CComPtr<P> target = NewPage();
        ASSERT_EQ(S_OK, other->CopyTo(target, VARIANT_TRUE));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(other, target)) << i;
    }

    wchar_t driver[] = L"winspool";
    // These properties belong to the page alone: changing one must leave the pages equal, and a
    // copy must answer the default again.
    const std::vector<std::function<HRESULT(P*)>> ignored = {
        [](P* p) { return p->put_IsLastPage(VARIANT_TRUE); },
        [](P* p) { return p->put_IsLastPageKnown(VARIANT_TRUE); },
        [](P* p) { return p->put_IsShowGroupTree(VARIANT_FALSE); },
        [](P* p) { return p->put_ReportTitle(CComBSTR(L"Title")); },
        [&](P* p) { return p->setPrinterInfo(driver, rdmPaperOrientationLandscape, rdmPaperSizePaperA4, 1, 2, -1, -1); },
    };
    for (size_t i = 0; i < ignored.size(); ++i) {
        CComPtr<P> other;
        ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &other));
        ASSERT_EQ(S_OK, ignored[i](other)) << i;
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, other)) << i;
        CComPtr<P> copy;
        ASSERT_EQ(S_OK, other->Clone(VARIANT_FALSE, &copy));
        for (const auto& f : kFlags) {
            // IsPageComplete is left out because it is copied: FilledPage set it to false, so the
            // copy does not have the default.
            if (!f.persisted) {
                EXPECT_EQ(f.byDefault, FlagOf(copy, f)) << f.name << " " << i;
            }
        }
        EXPECT_EQ(L"<null>", ReportTitleOf(copy)) << i;
        PrinterInfo info;
        ASSERT_EQ(S_OK, GetPrinterInfo(copy, info));
        EXPECT_EQ(nullptr, info.driverName) << i;
        EXPECT_EQ(0u, info.width) << i;
    }
}

TEST(PageObjectInstance, CopyAndCompareRefuseBadArguments)
{
    auto page = NewPage();
    VARIANT_BOOL equal = 0x1234;
    EXPECT_EQ(E_POINTER, page->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, page->Equals(nullptr, &equal));
    // The out-pointer is checked even when the page is compared with itself.
    EXPECT_EQ(E_POINTER, page->Equals(page, nullptr));
    CComPtr<P> clone;
    EXPECT_EQ(E_POINTER, page->Clone(VARIANT_TRUE, nullptr));
    EXPECT_EQ(S_OK, page->Equals(page, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(S_OK, page->CopyTo(page, VARIANT_TRUE));  // onto itself: nothing to do

    // A C++ caller may pass any object as a page: it is asked for the page's interface first.
    auto section = CreateAs<IVMXSectionInstance>(L"VelmoraDadided.SectionInstance");
    // The cast changes only the static type. QueryInterface sits in the same slot of every COM
    // interface, so asking is possible, but any page method called through this pointer would land
    // in a method of the section.
    auto* notAPage = reinterpret_cast<P*>(section.p);
    equal = 0x1234;
    EXPECT_EQ(S_OK, page->Equals(notAPage, &equal));
    // Another class is simply not equal and gives S_OK with false. CopyTo has nowhere to write and
    // returns E_NOINTERFACE instead.
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(E_NOINTERFACE, page->CopyTo(notAPage, VARIANT_TRUE));
    long width = -1;
    section->get_Width(&width);
    // The section's width is still 0, so the refused copy did not write into the foreign object.
    EXPECT_EQ(0, width);
}

TEST(PageObjectInstance, XmlFormRoundTrip)
{
    auto page = FilledPage();
    page->put_LastPageNumber(7);
    page->put_RightMargin(300);
    page->put_PageWidth(LONG_MIN);
    // The title and IsLastPage are set only to show that they get lost: they are missing from the
    // element list below and have their defaults after the load.
    page->put_ReportTitle(CComBSTR(L"not saved"));
    page->put_IsLastPage(VARIANT_TRUE);

    auto parsed = SavedAndParsed(page, L"Page");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    const std::vector<std::wstring> order = {
        L"SectionInstances", L"LineObjectInstances", L"BoxObjectInstances", L"PageWidth", L"PageHeight",
        L"LeftMargin", L"RightMargin", L"TopMargin", L"BottomMargin", L"PageNumber", L"LastPageNumber",
        L"IsPageComplete", L"ReportName", L"DrillDownContext", L"SubreportContext"};
    // Checks both the set of elements and their order, so a new, missing or moved element fails
    // here.
    EXPECT_EQ(order, ChildTags(parsed));
    EXPECT_EQ(L"7", TextOf(Child(parsed, L"LastPageNumber")));
    EXPECT_EQ(L"300", TextOf(Child(parsed, L"RightMargin")));
    // LONG_MIN has no positive counterpart in a long, which makes it the case where writing the
    // sign and the digits separately could go wrong.
    EXPECT_EQ(L"-2147483648", TextOf(Child(parsed, L"PageWidth")));
    EXPECT_EQ(L"false", TextOf(Child(parsed, L"IsPageComplete")));
    EXPECT_EQ(L"Orders", TextOf(Child(parsed, L"ReportName")));

    // Loaded into a new page: equal both ways, the same text saved again.
    auto loaded = NewPage();
    ExpectRoundTrip(page.p, loaded.p, L"Page", LoadContext());
    // The indexes stand for LastPageNumber and RightMargin, and entry 1 of the flags is
    // IsLastPage.
    EXPECT_EQ(7, LongOf(loaded, kLongs[7]));
    EXPECT_EQ(300, LongOf(loaded, kLongs[3]));
    EXPECT_EQ(L"<null>", ReportTitleOf(loaded));
    EXPECT_EQ(VARIANT_FALSE, FlagOf(loaded, kFlags[1]));
    long count = 0;
    LinesOf(loaded)->get_Count(&count);
    EXPECT_EQ(1, count);
}

TEST(PageObjectInstance, XmlLoadRefusesObjectsOfTheWrongClassAndMissingValuesGiveDefaults)
{
    // A collection never read is saved as a null object.
    auto bare = NewPage();
    auto root = NewRoot();
    ASSERT_EQ(S_OK, PersistOf(bare.p)->SaveXml(root, TRUE, nullptr));
    EXPECT_FALSE(HasChildNodes(Child(root, L"SectionInstances")));

    // A subreport context where the drill-down node id belongs, a section collection where the
    // line collection belongs (put there from C++, where nothing checks the class): both are
    // saved as they are, and a load that meets either fails with the query's answer rather than
    // dropping the child without a word.
    auto page = FilledPage();
    // The order of these two lines does not matter, since each reads a slot that the other leaves
    // alone. Afterwards the same object sits in two slots of the page.
    page->put_DrillDownContext(reinterpret_cast<IVMXGroupTreeNodeID*>(SubreportOf(page).p));
    page->put_LineObjectInstances(reinterpret_cast<IVMXLineObjectInstances*>(SectionsOf(page).p));
    auto hostile = NewRoot();
    ASSERT_EQ(S_OK, PersistOf(page.p)->SaveXml(hostile, TRUE, nullptr));
    // Each round keeps one wrong child and removes the other, so the failure can come only from
    // the one that is kept.
    const struct {
        const wchar_t* kept;
        const wchar_t* removed;
    } wrongChildren[] = {{L"DrillDownContext", L"LineObjectInstances"}, {L"LineObjectInstances", L"DrillDownContext"}};
    for (const auto& c : wrongChildren) {
        // Works on a newly parsed document, because the removal below must not carry over into the
        // next round.
        auto parsed = Reparse(hostile);
        CComPtr<IXMLDOMNode> gone;
        parsed->removeChild(Child(parsed, c.removed), &gone);
        EXPECT_EQ(E_NOINTERFACE, PersistOf(NewPage().p)->LoadXml(parsed, LoadContext())) << c.kept;
    }

    // Without them, values that are missing load as 0.
    auto parsed = Reparse(hostile);
    CComPtr<IXMLDOMNode> gone;
    for (const wchar_t* name : {L"DrillDownContext", L"LineObjectInstances", L"PageHeight"}) {
        // removeChild writes a new pointer over this one, so the node from the previous pass is
        // released first. Otherwise its reference would be lost.
        gone.Release();
        parsed->removeChild(Child(parsed, name), &gone);
    }
    auto loaded = NewPage();
    // Set before the load, so that the 0 checked below proves a missing element resets the value
    // instead of leaving the old one.
    loaded->put_PageHeight(5);
    ASSERT_EQ(S_OK, PersistOf(loaded.p)->LoadXml(parsed, LoadContext()));
    EXPECT_FALSE(DrillDownOf(loaded));
    long count = -1;
    ASSERT_TRUE(LinesOf(loaded));
    LinesOf(loaded)->get_Count(&count);
    EXPECT_EQ(0, count);  // made afresh on read
    EXPECT_EQ(0, LongOf(loaded, kLongs[1]));
    // The subreport context was saved in its proper place and still loads, so removing its
    // neighbours does not affect it.
    EXPECT_TRUE(SubreportOf(loaded));

    // A value that is not a number fails the load.
    auto broken = Reparse(hostile);
    CComPtr<IXMLDOMElement> width = Child(broken, L"PageWidth");
    width->put_text(CComBSTR(L"wide"));
    // Any failure code is accepted here; the point is that the text does not quietly load as 0.
    EXPECT_TRUE(FAILED(PersistOf(NewPage().p)->LoadXml(broken, LoadContext())));
}

// A page that reaches itself through a child: the deep walks stop with the framework's cycle
// error instead of running until the stack gives out. From C++ the page can be put where a
// section belongs (its cloneable slots sit where a section's do); late-bound clients cannot.
TEST(PageObjectInstance, CycleThroughItsOwnSectionsFailsTheDeepWalks)
{
    auto page = NewPage();
    // Compare needs two separate pages that match in shape, so that it follows both cycles side by
    // side. Each page is therefore put into its own section collection.
    auto other = NewPage();
    for (P* p : {page.p, other.p})
        ASSERT_EQ(S_OK, SectionsOf(p)->Add(reinterpret_cast<IVMXSectionInstance*>(p)));

    CComPtr<P> clone;
    // Clears any older error, so that the location found below must come from this Clone.
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(kCyclicObjectGraph, page->Clone(VARIANT_TRUE, &clone));
    // The failed copy hands out nothing: the half-built page is not returned.
    EXPECT_FALSE(clone);
    EXPECT_NE(L"", ErrorLocation());
    VARIANT_BOOL equal = 0x1234;
    EXPECT_EQ(kCyclicObjectGraph, page->Equals(other, &equal));
    EXPECT_EQ(kCyclicObjectGraph, PersistOf(page.p)->SaveXml(NewRoot(), TRUE, nullptr));
    // A shallow copy does not follow children.
    EXPECT_EQ(S_OK, page->Clone(VARIANT_FALSE, &clone));
    // Both pages now share one collection, which still contains the original page. Emptying it at
    // the end breaks the cycle for the clone as well.
    EXPECT_EQ(SectionsOf(page).p, SectionsOf(clone).p);

    // Break the reference cycles so the pages go.
    for (P* p : {page.p, other.p})
        SectionsOf(p)->RemoveAll();
}

// The import's side, on a page made by the class's creator inside this program.
TEST(PageObjectInstance, ImportWritesTheMembersAndKeepsArenaAndFontColours)
{
    CComPtr<CComObject<CPageObjectInstance>> created;
    ASSERT_EQ(S_OK, CreateObject<CPageObjectInstance>(created));
    // A second reference to the same page, this one for the interface calls. Both pointers must be
    // released below before the page can go.
    CComPtr<P> page = created->GetMainInterface();
    CPageObjectInstance::ImportRecord record;
    // The values differ from one another, so that a member written to the wrong place would show.
    record.pageWidth = 12240;
    record.pageHeight = 15840;
    record.leftMargin = 1;
    record.topMargin = 2;
    record.rightMargin = 3;
    record.bottomMargin = 4;
    record.pageNumber = 5;
    record.lastPageNumber = -1;
    record.isLastPage = true;
    record.isPageComplete = false;
    record.isLastPageKnown = true;
    StringArenaRef arena = StringArenaRef::Create();
    created->Import(record, arena);

    // The record is filled left, top, right, bottom, but kLongs puts the right margin before the
    // top one. Hence 1, 3, 2, 4 for the margins and not 1, 2, 3, 4.
    const long expected[] = {12240, 15840, 1, 3, 2, 4, 5, -1};  // in the order of kLongs
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], LongOf(page, kLongs[i])) << kLongs[i].name;
    // The first three are the opposite of the defaults and come from the record. The test gives
    // the record nothing for IsShowGroupTree, which keeps its default of true.
    const VARIANT_BOOL flags[] = {VARIANT_FALSE, VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(flags[i], FlagOf(page, kFlags[i])) << kFlags[i].name;

    auto fontColor = CreateAs<IVMXRuntimeFontColor>(L"VelmoraDadided.RuntimeFontColor");
    ASSERT_TRUE(fontColor);
    EXPECT_EQ(S_OK, created->KeepFontColor(fontColor));
    EXPECT_EQ(E_POINTER, created->KeepFontColor(nullptr));
    // The refused null call just before must not have changed anything: the page holds this one
    // font colour exactly once.
    ExpectRefCount(fontColor, 2u);  // this holder's and the page's
    // AddRef returns the new count, which is used here to look at it. The Release that follows
    // takes the probe's own reference back.
    EXPECT_EQ(3u, arena->AddRef());  // this holder's, the page's and the one just taken
    arena->Release();

    page.Release();
    created.Release();
    ExpectRefCount(fontColor, 1u);
    // With the page gone, the test's reference and the one just taken make 2, so the page gave
    // back exactly the one it held.
    EXPECT_EQ(2u, arena->AddRef());
    arena->Release();
}

// A section that a client kept after the page went still answers the texts the import pointed
// into the page's arena.
TEST(PageObjectInstance, AKeptSectionOutlivesThePageWithItsTexts)
{
    StringArenaRef arena = StringArenaRef::Create();
    // The size of the wide literal is in bytes and includes the terminator: 11 characters of 2
    // bytes each, 22 in all.
    auto* name = static_cast<wchar_t*>(arena->Allocate(sizeof L"PageHeader"));
    wcscpy(name, L"PageHeader");

    CComPtr<CComObject<CPageObjectInstance>> page;
    ASSERT_EQ(S_OK, CreateObject<CPageObjectInstance>(page));
    // Declared outside the block, so that it outlives the creating pointer and becomes the
    // client's reference once the page is released.
    CComPtr<IVMXSectionInstance> section;
    {
        CComPtr<CComObject<CSectionInstance>> created;
        ASSERT_EQ(S_OK, CreateObject<CSectionInstance>(created));
        CSectionInstance::ImportRecord record;
        // The section is given a pointer into the arena, so the text lives only as long as the
        // arena does.
        record.sectionName = name;
        created->Import(record, arena);
        section = created->GetMainInterface();
    }
    SectionsOf(page->GetMainInterface())->Add(section);
    page->Import(CPageObjectInstance::ImportRecord{}, arena);
    arena.Reset();  // the import lets go of the arena once the page holds it

    // The test gave up its arena reference above and the page's goes here. The texts can only
    // survive if the section itself keeps the arena alive.
    page.Release();
    CComBSTR text;
    ASSERT_EQ(S_OK, section->get_SectionName(&text));
    EXPECT_STREQ(L"PageHeader", text.m_str);
    LPWSTR current = nullptr;
    ASSERT_EQ(S_OK, As<IVMXSectionInstanceEx>(section.p)->getSectionName(&current));
    // The address is compared, not the text: the section still points at the characters written
    // into the arena at the start, and not at a copy made along the way.
    EXPECT_EQ(name, current);
}

}  // namespace
