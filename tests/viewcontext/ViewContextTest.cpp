// The view context through the registered server: defaults, the range checks of the two checked
// setters, the read-only strings that only the Ex interface sets (kept as pointers, not copies),
// its interface table, and the import's C++ way in with the arena it keeps alive.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "CViewContext.h"
#include "ComClient.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"

namespace {

using Ctx = IVXViewContext;
using CtxEx = IVXViewContextEx;

// The five strings: dispatch getter and setter, Ex getter and setter.
struct StringProperty {
    // Printed when a check fails, since all rows share the same source line inside a loop.
    const char* name;
    HRESULT (STDMETHODCALLTYPE Ctx::*get)(BSTR*);
    HRESULT (STDMETHODCALLTYPE Ctx::*put)(BSTR);
    HRESULT (STDMETHODCALLTYPE CtxEx::*getEx)(LPWSTR*);
    HRESULT (STDMETHODCALLTYPE CtxEx::*setEx)(LPWSTR);
};

// The pointer test pairs row i with texts[i] and later edits texts[2] to change ReportName, so a
// moved row breaks it.
const StringProperty kStrings[] = {
    {"GroupPath", &Ctx::get_GroupPath, &Ctx::put_GroupPath, &CtxEx::getGroupPath, &CtxEx::setGroupPath},
    {"GroupName", &Ctx::get_GroupName, &Ctx::put_GroupName, &CtxEx::getGroupName, &CtxEx::setGroupName},
    {"ReportName", &Ctx::get_ReportName, &Ctx::put_ReportName, &CtxEx::getReportName, &CtxEx::setReportName},
    {"ContainingGroupPath", &Ctx::get_ContainingGroupPath, &Ctx::put_ContainingGroupPath,
     &CtxEx::getContainingGroupPath, &CtxEx::setContainingGroupPath},
    {"ContainingGroupName", &Ctx::get_ContainingGroupName, &Ctx::put_ContainingGroupName,
     &CtxEx::getContainingGroupName, &CtxEx::setContainingGroupName},
};

struct NumberProperty {
    const char* name;
    HRESULT (STDMETHODCALLTYPE Ctx::*get)(long*);
    HRESULT (STDMETHODCALLTYPE Ctx::*put)(long);
};

// Used by position: the range test takes rows 0 to 3 as level, page, x and y, and the import test
// lists its expected values in the same order.
const NumberProperty kNumbers[] = {
    {"DrillDownLevel", &Ctx::get_DrillDownLevel, &Ctx::put_DrillDownLevel},
    {"ContainingPageNumber", &Ctx::get_ContainingPageNumber, &Ctx::put_ContainingPageNumber},
    {"XOffset", &Ctx::get_XOffset, &Ctx::put_XOffset},
    {"YOffset", &Ctx::get_YOffset, &Ctx::put_YOffset},
};

CComPtr<Ctx> NewViewContext() { return CreateAs<Ctx>(L"VelmoraDadided.ViewContext"); }

// As the result owns a reference, a test that keeps it must let it go as well before the object
// can be destroyed.
CComPtr<CtxEx> ExOf(Ctx* context)
{
    CComPtr<CtxEx> ex;
    EXPECT_EQ(S_OK, context->QueryInterface(__uuidof(CtxEx), reinterpret_cast<void**>(&ex)));
    return ex;
}

// The start value is neither zero nor a value used by the tests, so a getter that reports success
// without writing is caught. A failed call is recorded, but the test goes on.
long NumberOf(Ctx* context, const NumberProperty& p)
{
    long value = 0x5A5A;
    EXPECT_EQ(S_OK, (context->*p.get)(&value)) << p.name;
    return value;
}

}  // namespace

TEST(ViewContext, NewObjectHoldsNothingAndBothProgIdsCreateIt)
{
    // The name without a version and the one with it must both lead to an object in the same
    // initial state.
    for (const wchar_t* progId : {L"VelmoraDadided.ViewContext", L"VelmoraDadided13.ViewContext.1"}) {
        CComPtr<Ctx> context = CreateAs<Ctx>(progId);
        ASSERT_TRUE(context);
        CComPtr<CtxEx> ex = ExOf(context);
        for (const auto& p : kStrings) {
            // Both out-values start non-null, here and for the Ex getter below, so null afterwards
            // proves that the getter stored it rather than left the variable alone.
            BSTR text = SysAllocString(L"stale");
            EXPECT_EQ(S_OK, (context->*p.get)(&text)) << p.name;
            EXPECT_EQ(nullptr, text) << p.name;
            LPWSTR pointer = const_cast<LPWSTR>(L"stale");
            EXPECT_EQ(S_OK, (ex->*p.getEx)(&pointer)) << p.name;
            EXPECT_EQ(nullptr, pointer) << p.name;
        }
        for (const auto& p : kNumbers)
            EXPECT_EQ(0, NumberOf(context, p)) << p.name;
    }
}

TEST(ViewContext, NullOutPointersGiveEPointer)
{
    CComPtr<Ctx> context = NewViewContext();
    CComPtr<CtxEx> ex = ExOf(context);
    for (const auto& p : kStrings) {
        // Both getters of a string must check the out-pointer before they look at the value; the
        // object is new, so this holds even while there is nothing to return.
        EXPECT_EQ(E_POINTER, (context->*p.get)(nullptr)) << p.name;
        EXPECT_EQ(E_POINTER, (ex->*p.getEx)(nullptr)) << p.name;
    }
    for (const auto& p : kNumbers)
        EXPECT_EQ(E_POINTER, (context->*p.get)(nullptr)) << p.name;
}

TEST(ViewContext, CheckedSettersRefuseOutOfRangeValuesAndKeepThePreviousOne)
{
    const NumberProperty& level = kNumbers[0];
    const NumberProperty& page = kNumbers[1];
    const NumberProperty& x = kNumbers[2];
    const NumberProperty& y = kNumbers[3];
    // The lower bounds differ: the level accepts 0 and refuses -1, the page accepts 1 and refuses
    // 0. Both accept LONG_MAX, and the offsets take negative values down to LONG_MIN.
    struct Case {
        const NumberProperty& property;
        long value;
        HRESULT expected;
    } const cases[] = {
        {level, 0, S_OK},      {level, 7, S_OK},         {level, -1, E_INVALIDARG},
        {level, LONG_MIN, E_INVALIDARG},                 {level, LONG_MAX, S_OK},
        {page, 1, S_OK},       {page, 0, E_INVALIDARG},  {page, -1, E_INVALIDARG},
        {page, LONG_MIN, E_INVALIDARG},                  {page, LONG_MAX, S_OK},
        {x, -40, S_OK},        {x, LONG_MIN, S_OK},      {y, -1, S_OK},
        {y, 0, S_OK},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps one case's value from reaching the next.
        CComPtr<Ctx> context = NewViewContext();
        // 3 is accepted by all four setters and appears in no case, so it can serve as the
        // previous value.
        ASSERT_EQ(S_OK, (context->*c.property.put)(3));
        EXPECT_EQ(c.expected, (context->*c.property.put)(c.value)) << c.property.name << " " << c.value;
        // For page and 0, the second put gives E_INVALIDARG and the read must still give 3. For
        // level and 0, the put succeeds and the read gives 0.
        EXPECT_EQ(c.expected == S_OK ? c.value : 3, NumberOf(context, c.property)) << c.property.name;
    }
}

TEST(ViewContext, StringsAreSetOnlyThroughTheExInterfaceAndKeptAsPointers)
{
    CComPtr<Ctx> context = NewViewContext();
    CComPtr<CtxEx> ex = ExOf(context);
    // The object keeps only the addresses of these arrays, so they must stay in scope until the
    // last read. They are writable for the later edit, and all different, so that a setter storing
    // into the wrong member shows up.
    wchar_t texts[5][16] = {L"/0/2", L"Region", L"Sales", L"/1", L"Europe"};
    for (int i = 0; i < 5; ++i) {
        const auto& p = kStrings[i];
        ASSERT_EQ(S_OK, (ex->*p.setEx)(texts[i])) << p.name;

        LPWSTR held = nullptr;
        ASSERT_EQ(S_OK, (ex->*p.getEx)(&held));
        EXPECT_EQ(texts[i], held) << p.name << ": the Ex getter answers the pointer itself";

        CComBSTR copy;
        ASSERT_EQ(S_OK, (context->*p.get)(&copy));
        ASSERT_TRUE(copy.m_str);
        // Both buffers are alive at this point, so different addresses do mean separate strings.
        EXPECT_NE(texts[i], copy.m_str) << p.name << ": the dispatch getter answers a copy";
        EXPECT_STREQ(texts[i], copy.m_str);

        // The dispatch setter refuses and changes nothing.
        CComBSTR other(L"other");
        EXPECT_EQ(E_NOTIMPL, (context->*p.put)(other)) << p.name;
        EXPECT_EQ(E_NOTIMPL, (context->*p.put)(nullptr)) << p.name;
        // Read again after both refused calls, one with text and one with null, as null must not
        // work as a way to unset the value either.
        ASSERT_EQ(S_OK, (ex->*p.getEx)(&held));
        EXPECT_EQ(texts[i], held) << p.name;
    }

    // Not copied: what the caller changes later is what the next get answers.
    texts[2][0] = L'T';
    // Row 2 is ReportName, so changing the first letter of "Sales" must make the getter answer
    // "Tales" with no set call between.
    CComBSTR reportName;
    ASSERT_EQ(S_OK, context->get_ReportName(&reportName));
    EXPECT_STREQ(L"Tales", reportName.m_str);

    // Each setter writes its own member only, and null unsets it.
    ASSERT_EQ(S_OK, ex->setGroupName(nullptr));
    // groupPath is read as the neighbour that must not change when groupName is unset.
    CComBSTR groupName, groupPath;
    EXPECT_EQ(S_OK, context->get_GroupName(&groupName));
    EXPECT_EQ(nullptr, groupName.m_str);
    EXPECT_EQ(S_OK, context->get_GroupPath(&groupPath));
    EXPECT_STREQ(L"/0/2", groupPath.m_str);

    // An empty string is a string, not none.
    ASSERT_EQ(S_OK, ex->setGroupName(const_cast<LPWSTR>(L"")));
    // groupName still holds null from the read above, so passing its address again loses no
    // string.
    EXPECT_EQ(S_OK, context->get_GroupName(&groupName));
    // This check is needed beside the length: SysStringLen gives 0 for a null BSTR too, so the
    // length alone could not tell an empty string from none.
    ASSERT_TRUE(groupName.m_str);
    EXPECT_EQ(0u, SysStringLen(groupName.m_str));
}

TEST(ViewContext, InterfaceTable)
{
    CComPtr<Ctx> context = NewViewContext();
    // The first list has the object's own interfaces; the second names the debug information's
    // interface among others, and that class's test names this one in return.
    ExpectInterfaceTable(context, {__uuidof(IVXViewContext), __uuidof(IVXViewContextEx), IID_IDispatch},
                         {__uuidof(ISPersistXml), __uuidof(IVMXObject), __uuidof(IVXDebugInformation),
                          IID_IPersist});
    CComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, context->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)));
    // The casts only convert pointers and make no QueryInterface call, so equality means that
    // IDispatch is answered with the same interface pointer as IVXViewContext, not with a separate
    // one.
    EXPECT_EQ(static_cast<IUnknown*>(context.p), static_cast<IUnknown*>(dispatch.p));
}

// The import makes the object itself and writes every value, unchecked, with the arena the
// strings live in; the object holds the arena until its last release.
TEST(ViewContext, ImportWritesUncheckedValuesAndKeepsTheArenaAlive)
{
    StringArenaRef arena = StringArenaRef::Create();
    // Bytes, not characters: eight letters and the terminator make 9 wchar_t, 18 bytes on Windows.
    auto* name = static_cast<wchar_t*>(arena->Allocate(sizeof L"Imported"));
    ASSERT_TRUE(name);
    std::memcpy(name, L"Imported", sizeof L"Imported");

    CComObject<CViewContext>* object = nullptr;
    // The new object starts with no reference. Until the CComPtr below takes one, nothing owns it.
    ASSERT_EQ(S_OK, CComObject<CViewContext>::CreateInstance(&object));
    CComPtr<Ctx> context(object);

    CViewContext::ImportRecord values;
    // Two strings share one arena pointer, and groupName is left unset so that its null can be
    // checked after the import.
    values.reportName = name;
    values.groupPath = name;
    values.drillDownLevel = -2;        // the dispatch setters would refuse both
    values.containingPageNumber = 0;
    values.xOffset = 11;
    values.yOffset = -12;
    object->Import(values, arena);

    StringArena* const raw = arena.Get();
    // arena, the object and raw hold one reference each, hence 3. An import that failed to add its
    // own would give 2, and the strings would go with the arena at the Reset below.
    EXPECT_EQ(3u, raw->AddRef()) << "the object holds one reference of its own";
    arena.Reset();  // the object's and this test's raw reference are left

    CComBSTR text;
    ASSERT_EQ(S_OK, context->get_ReportName(&text));
    EXPECT_STREQ(L"Imported", text.m_str);
    LPWSTR held = nullptr;
    ASSERT_EQ(S_OK, ExOf(context)->getGroupPath(&held));
    // The same address shows that the import stored the pointer into the arena without copying the
    // text, which is why the object has to hold the arena.
    EXPECT_EQ(name, held);
    EXPECT_EQ(S_OK, context->get_GroupName(&text));
    EXPECT_EQ(nullptr, text.m_str);
    // -2 and 0 come back as given, though put_DrillDownLevel and put_ContainingPageNumber would
    // answer E_INVALIDARG for them.
    const long expected[] = {-2, 0, 11, -12};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], NumberOf(context, kNumbers[i])) << kNumbers[i].name;

    // The temporary from ExOf is already gone, so this is the last reference. It takes the arena's
    // count from 2 to 1, and raw's release then reaches 0.
    context.Release();
    EXPECT_EQ(0u, raw->Release()) << "the last release of the object gave up its arena reference";
}
