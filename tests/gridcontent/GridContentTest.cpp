// The grid-content settings through the registered server: a new object's values, the null
// out-pointer answers, the number, flag and string rules, the interface properties that hold the
// client's objects as given, and the refused aggregation.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ComClient.h"
#include "Orvane.h"
#include "TestComObject.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

using Grid = IVXGridContent;

// Gives each test a fresh object, so a value put in one test can't reach another. Callers check
// the result with ASSERT_TRUE before they call through it.
CComPtr<Grid> NewGrid() { return CreateAs<Grid>(L"VelmoraDadided.VXGridContent"); }

// One row per property of a type. Get and put are member pointers, so a test runs the same checks
// on every row with (grid->*p.get)(...), and the name goes into the failure message because the
// line number is the same for all rows.
struct StringProperty {
    const char* name;
    HRESULT (STDMETHODCALLTYPE Grid::*get)(BSTR*);
    HRESULT (STDMETHODCALLTYPE Grid::*put)(BSTR);
};

// The position in this table matters to EveryPropertyKeepsItsOwnValue, which builds each text from
// the index: row 0 is given "0 style" and row 6 "6 style". A new string property added here is
// picked up by all the table-driven tests.
const StringProperty kStrings[] = {
    {"CaptionStyle", &Grid::get_CaptionStyle, &Grid::put_CaptionStyle},
    {"ContentStyle", &Grid::get_ContentStyle, &Grid::put_ContentStyle},
    {"Title", &Grid::get_Title, &Grid::put_Title},
    {"TitleStyle", &Grid::get_TitleStyle, &Grid::put_TitleStyle},
    {"TableStyle", &Grid::get_TableStyle, &Grid::put_TableStyle},
    {"RecordNumberStyle", &Grid::get_RecordNumberStyle, &Grid::put_RecordNumberStyle},
    {"AlternateContentStyle", &Grid::get_AlternateContentStyle, &Grid::put_AlternateContentStyle},
};

struct FlagProperty {
    const char* name;
    HRESULT (STDMETHODCALLTYPE Grid::*get)(VARIANT_BOOL*);
    HRESULT (STDMETHODCALLTYPE Grid::*put)(VARIANT_BOOL);
    // Needed per row because the flags differ in a new object: two start as VARIANT_TRUE and one
    // as VARIANT_FALSE.
    VARIANT_BOOL initial;
};

const FlagProperty kFlags[] = {
    {"DisplayRecordNumber", &Grid::get_DisplayRecordNumber, &Grid::put_DisplayRecordNumber, VARIANT_TRUE},
    {"IsGridAlignedWithToolbar", &Grid::get_IsGridAlignedWithToolbar, &Grid::put_IsGridAlignedWithToolbar,
     VARIANT_FALSE},
    {"DisplayHyperlink", &Grid::get_DisplayHyperlink, &Grid::put_DisplayHyperlink, VARIANT_TRUE},
};

struct NumberProperty {
    const char* name;
    HRESULT (STDMETHODCALLTYPE Grid::*get)(long*);
    HRESULT (STDMETHODCALLTYPE Grid::*put)(long);
    long initial;
};

const NumberProperty kNumbers[] = {
    {"PageSize", &Grid::get_PageSize, &Grid::put_PageSize, 10},
    {"StartRecordNumber", &Grid::get_StartRecordNumber, &Grid::put_StartRecordNumber, 0},
};

// The six interface properties, seen as plain pointers: the object neither checks nor calls what
// it is given, so any object can stand in for any of them.
struct HeldProperty {
    const char* name;
    // std::function rather than a member pointer, because the six getters and setters take
    // different interface types and a plain member pointer could not put them in one table.
    std::function<HRESULT(Grid*, IUnknown**)> get;
    std::function<HRESULT(Grid*, IUnknown*)> put;
    HRESULT nullOut;  // the getter's answer to a null out-pointer
};

// Erases the interface type I. The lambdas capture the typed member pointers by value and cast
// only the argument, so the address the test passes reaches the property unchanged and can be
// compared with what comes back. No QueryInterface takes place in the cast, which the tests rely
// on when they expect a query count of 0.
template <class I>
HeldProperty Held(const char* name, HRESULT (STDMETHODCALLTYPE Grid::*get)(I**),
                  HRESULT (STDMETHODCALLTYPE Grid::*put)(I*), HRESULT nullOut)
{
    return {name,
            [get](Grid* grid, IUnknown** out) { return (grid->*get)(reinterpret_cast<I**>(out)); },
            [put](Grid* grid, IUnknown* in) { return (grid->*put)(reinterpret_cast<I*>(in)); },
            nullOut};
}

const std::vector<HeldProperty>& HeldProperties()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference, as EveryPropertyKeepsItsOwnValue does. The last argument records that the two
    // toolbars answer a null out-pointer with E_POINTER and the other four with E_INVALIDARG.
    static const std::vector<HeldProperty> properties = {
        Held("Cursor", &Grid::get_Cursor, &Grid::put_Cursor, E_INVALIDARG),
        Held("Captions", &Grid::get_Captions, &Grid::put_Captions, E_INVALIDARG),
        Held("TopToolbar", &Grid::get_TopToolbar, &Grid::put_TopToolbar, E_POINTER),
        Held("BottomToolbar", &Grid::get_BottomToolbar, &Grid::put_BottomToolbar, E_POINTER),
        Held("GridColumnCollection", &Grid::get_GridColumnCollection, &Grid::put_GridColumnCollection,
             E_INVALIDARG),
        Held("Groups", &Grid::get_Groups, &Grid::put_Groups, E_INVALIDARG),
    };
    return properties;
}

// A client object that counts its references and every QueryInterface it is asked.
class Probe final : public TestComObject<Probe, IUnknown> {
public:
    bool Answers(REFIID) const { return false; }
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // Counted before the base class answers, so a refused request is counted too.
        ++queries;
        return TestComObject<Probe, IUnknown>::QueryInterface(iid, object);
    }
    int queries = 0;
};

}  // namespace

TEST(GridContent, NewObjectHoldsItsDefaultsAndBothProgIdsCreateIt)
{
    for (const wchar_t* progId : {L"VelmoraDadided.VXGridContent", L"VelmoraDadided13.VXGridContent.1"}) {
        // The range constructor narrows character by character, which is enough here because the
        // ProgIDs are plain ASCII.
        SCOPED_TRACE(testing::Message() << "ProgID " << std::string(progId, progId + wcslen(progId)));
        CComPtr<Grid> grid = CreateAs<Grid>(progId);
        ASSERT_TRUE(grid);
        for (const auto& p : kNumbers) {
            // Start value that no row expects. A getter that returns S_OK without writing would
            // leave 0x5A5A and fail, where a start value of 0 would hide it for StartRecordNumber.
            long value = 0x5A5A;
            EXPECT_EQ(S_OK, (grid->*p.get)(&value)) << p.name;
            EXPECT_EQ(p.initial, value) << p.name;
        }
        for (const auto& p : kFlags) {
            VARIANT_BOOL value = 0x1234;
            EXPECT_EQ(S_OK, (grid->*p.get)(&value)) << p.name;
            EXPECT_EQ(p.initial, value) << p.name;
        }
        for (const auto& p : kStrings) {  // null, not empty
            // A non-null marker, never dereferenced or freed. It proves that the getter writes
            // null itself and does not merely leave the variable alone.
            BSTR text = reinterpret_cast<BSTR>(0x1);
            EXPECT_EQ(S_OK, (grid->*p.get)(&text)) << p.name;
            EXPECT_EQ(nullptr, text) << p.name;
        }
        for (const auto& p : HeldProperties()) {  // nothing is created on read
            IUnknown* object = reinterpret_cast<IUnknown*>(0x1);
            EXPECT_EQ(S_OK, p.get(grid, &object)) << p.name;
            EXPECT_EQ(nullptr, object) << p.name;
        }
    }
}

TEST(GridContent, AnswersItsInterfaceTableOnly)
{
    CComPtr<Grid> grid = NewGrid();
    // The first list holds the interfaces the object must answer, the second those it must not. A
    // client that asks the grid for ISPersistXml, for example, has to cope with a refusal.
    ExpectInterfaceTable(grid, {IID_IVXGridContent, IID_IDispatch, IID_ISupportErrorInfo},
                         {IID_IVMXObject, IID_ISPersistXml, IID_IVMXToolbar, IID_IPersistStream});
}

// The error code depends on the kind of property: numbers and flags answer E_INVALIDARG, strings
// E_POINTER, and the interface properties whichever code their table row names. A shared getter
// that unifies these codes would fail here.
TEST(GridContent, NullOutPointerAnswersPerProperty)
{
    CComPtr<Grid> grid = NewGrid();
    ASSERT_TRUE(grid);
    for (const auto& p : kNumbers)
        EXPECT_EQ(E_INVALIDARG, (grid->*p.get)(nullptr)) << p.name;
    for (const auto& p : kFlags)
        EXPECT_EQ(E_INVALIDARG, (grid->*p.get)(nullptr)) << p.name;
    for (const auto& p : kStrings)
        EXPECT_EQ(E_POINTER, (grid->*p.get)(nullptr)) << p.name;
    for (const auto& p : HeldProperties())
        EXPECT_EQ(p.nullOut, p.get(grid, nullptr)) << p.name;
}

TEST(GridContent, NumbersAreStoredUncheckedAndFlagsAsTrueOrFalse)
{
    CComPtr<Grid> grid = NewGrid();
    ASSERT_TRUE(grid);
    // Zero, a negative number and both ends of the range of long: PageSize takes LONG_MIN just as
    // it takes 10, with no clamping and no error.
    for (long value : {0L, -5L, LONG_MIN, LONG_MAX}) {
        for (const auto& p : kNumbers) {
            EXPECT_EQ(S_OK, (grid->*p.put)(value)) << p.name;
            long read = 0x5A5A;
            EXPECT_EQ(S_OK, (grid->*p.get)(&read)) << p.name;
            EXPECT_EQ(value, read) << p.name;
        }
    }
    const struct {
        VARIANT_BOOL put;
        // Any nonzero input reads back as VARIANT_TRUE, which is -1: a put of 1 or 2 gives -1, not
        // 1 or 2. The closing 0 follows a true value, so it also shows that a stored true can be
        // cleared again.
        VARIANT_BOOL read;
    } kFlagCases[] = {{VARIANT_FALSE, VARIANT_FALSE}, {1, VARIANT_TRUE}, {2, VARIANT_TRUE},
                      {VARIANT_TRUE, VARIANT_TRUE}, {0, VARIANT_FALSE}};
    for (const auto& c : kFlagCases) {
        for (const auto& p : kFlags) {
            EXPECT_EQ(S_OK, (grid->*p.put)(c.put)) << p.name;
            VARIANT_BOOL read = 0x1234;
            EXPECT_EQ(S_OK, (grid->*p.get)(&read)) << p.name;
            EXPECT_EQ(c.read, read) << p.name << " put " << c.put;
        }
    }
}

// Each property has a store of its own: setting all to different values reads each back.
TEST(GridContent, EveryPropertyKeepsItsOwnValue)
{
    CComPtr<Grid> grid = NewGrid();
    ASSERT_TRUE(grid);
    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
        // The text differs by index, so two properties sharing one store would show up: the later
        // put would overwrite the earlier text, and the first read below would find the wrong
        // number.
        CComBSTR text(std::to_wstring(i).append(L" style").c_str());
        ASSERT_EQ(S_OK, (grid->*kStrings[i].put)(text));
    }
    for (std::size_t i = 0; i < std::size(kNumbers); ++i)
        ASSERT_EQ(S_OK, (grid->*kNumbers[i].put)(100 + static_cast<long>(i)));
    // Both flags are moved away from their initial values while DisplayHyperlink is left alone.
    // Its check further down then shows that setting its neighbours did not touch it.
    EXPECT_EQ(S_OK, grid->put_DisplayRecordNumber(VARIANT_FALSE));
    EXPECT_EQ(S_OK, grid->put_IsGridAlignedWithToolbar(VARIANT_TRUE));

    std::vector<Probe*> probes;
    const auto& held = HeldProperties();
    for (const auto& p : held) {
        // The test keeps the reference that each new Probe starts with, so the raw pointers stay
        // valid after the grid has gone and the counts can still be read.
        probes.push_back(new Probe);
        ASSERT_EQ(S_OK, p.put(grid, probes.back())) << p.name;
    }

    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
        CComBSTR text;
        EXPECT_EQ(S_OK, (grid->*kStrings[i].get)(&text));
        EXPECT_STREQ(std::to_wstring(i).append(L" style").c_str(), text.m_str) << kStrings[i].name;
    }
    for (std::size_t i = 0; i < std::size(kNumbers); ++i) {
        long value = 0;
        EXPECT_EQ(S_OK, (grid->*kNumbers[i].get)(&value));
        EXPECT_EQ(100 + static_cast<long>(i), value) << kNumbers[i].name;
    }
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(S_OK, grid->get_DisplayRecordNumber(&flag));
    EXPECT_EQ(VARIANT_FALSE, flag);
    EXPECT_EQ(S_OK, grid->get_IsGridAlignedWithToolbar(&flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    EXPECT_EQ(S_OK, grid->get_DisplayHyperlink(&flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    for (std::size_t i = 0; i < held.size(); ++i) {
        IUnknown* object = nullptr;
        EXPECT_EQ(S_OK, held[i].get(grid, &object));
        EXPECT_EQ(static_cast<IUnknown*>(probes[i]), object) << held[i].name;  // handed back unchanged
        // The getter added a reference for the caller. Without this Release the count after the
        // grid's end would be 2 instead of 1.
        if (object)
            object->Release();
    }

    grid.Release();  // the last reference: every held object is released
    for (std::size_t i = 0; i < probes.size(); ++i) {
        // One reference is the test's own. A count of 2 would mean the grid had kept its
        // reference, and the Release below then frees the probe.
        EXPECT_EQ(1u, probes[i]->References()) << held[i].name;
        EXPECT_EQ(0, probes[i]->queries) << held[i].name;  // never asked for an interface
        probes[i]->Release();
    }
}

TEST(GridContent, StringsAreCopiedUpToTheFirstNullAndNullStaysNull)
{
    CComPtr<Grid> grid = NewGrid();
    ASSERT_TRUE(grid);
    for (const auto& p : kStrings) {
        SCOPED_TRACE(p.name);
        // Five characters with a null in the middle, 10 bytes of text in Windows' 16-bit
        // characters. Only "ab" survives the put, so the length read back is 2 characters or 4
        // bytes.
        BSTR embedded = SysAllocStringLen(L"ab\0cd", 5);
        ASSERT_EQ(S_OK, (grid->*p.put)(embedded));
        BSTR read = nullptr;
        ASSERT_EQ(S_OK, (grid->*p.get)(&read));
        ASSERT_NE(nullptr, read);
        EXPECT_NE(embedded, read);  // a copy of its own
        EXPECT_EQ(4u, SysStringByteLen(read));
        EXPECT_STREQ(L"ab", read);
        SysFreeString(embedded);
        SysFreeString(read);

        // The caller's text may go away: a second read still gives the stored copy.
        read = nullptr;
        ASSERT_EQ(S_OK, (grid->*p.get)(&read));
        EXPECT_STREQ(L"ab", read);
        SysFreeString(read);

        // An empty string and a null one are different values for this object. Empty comes back as
        // an allocated string of length 0, while the null put below comes back as a null pointer,
        // so a put of null is the way back to the initial state.
        BSTR empty = SysAllocString(L"");
        ASSERT_EQ(S_OK, (grid->*p.put)(empty));
        SysFreeString(empty);
        read = nullptr;
        ASSERT_EQ(S_OK, (grid->*p.get)(&read));
        ASSERT_NE(nullptr, read);  // empty, not null
        EXPECT_EQ(0u, SysStringLen(read));
        SysFreeString(read);

        ASSERT_EQ(S_OK, (grid->*p.put)(nullptr));
        read = reinterpret_cast<BSTR>(0x1);
        ASSERT_EQ(S_OK, (grid->*p.get)(&read));
        EXPECT_EQ(nullptr, read);
    }
}

TEST(GridContent, HeldObjectsTakeOneReferencePerProperty)
{
    CComPtr<Grid> grid = NewGrid();
    ASSERT_TRUE(grid);
    Probe* toolbar = new Probe;
    // Goes through IUnknown first, so the pointer is the one the reference counting uses. Only the
    // three IUnknown slots exist behind it, so calling an IVMXToolbar method through it would be
    // invalid.
    auto* asToolbar = reinterpret_cast<IVMXToolbar*>(static_cast<IUnknown*>(toolbar));

    EXPECT_EQ(S_OK, grid->put_TopToolbar(asToolbar));
    EXPECT_EQ(S_OK, grid->put_BottomToolbar(asToolbar));
    EXPECT_EQ(3u, toolbar->References());  // ours and one for each property
    EXPECT_EQ(S_OK, grid->put_TopToolbar(asToolbar));  // the same object again changes nothing
    EXPECT_EQ(3u, toolbar->References());

    IVMXToolbar* read = nullptr;
    EXPECT_EQ(S_OK, grid->get_BottomToolbar(&read));
    EXPECT_EQ(asToolbar, read);
    EXPECT_EQ(4u, toolbar->References());  // the getter's added reference
    read->Release();

    // Putting null clears one property and gives up its reference alone: the count goes from 3 to
    // 2, the test's own and the one BottomToolbar still holds.
    EXPECT_EQ(S_OK, grid->put_TopToolbar(nullptr));
    EXPECT_EQ(2u, toolbar->References());
    // Used only as a non-null start value. It carries no reference, so nothing is lost when the
    // getter overwrites it with null.
    read = asToolbar;
    EXPECT_EQ(S_OK, grid->get_TopToolbar(&read));
    EXPECT_EQ(nullptr, read);

    Probe* other = new Probe;
    EXPECT_EQ(S_OK, grid->put_BottomToolbar(reinterpret_cast<IVMXToolbar*>(static_cast<IUnknown*>(other))));
    EXPECT_EQ(1u, toolbar->References());  // the replaced object is released
    EXPECT_EQ(2u, other->References());
    EXPECT_EQ(0, toolbar->queries + other->queries);

    grid.Release();
    EXPECT_EQ(1u, other->References());
    toolbar->Release();
    other->Release();
}

TEST(GridContent, RefusesToBeAggregated)
{
    CLSID clsid;
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"VelmoraDadided.VXGridContent", &clsid));
    Probe* outer = new Probe;
    IUnknown* inner = reinterpret_cast<IUnknown*>(0x1);
    // COM lets an outer object ask only for IID_IUnknown at creation. Asking for exactly that
    // leaves the aggregation itself as the reason for the refusal. The out-pointer must come back
    // null, and the outer object must keep its single reference.
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&inner)));
    EXPECT_EQ(nullptr, inner);
    EXPECT_EQ(1u, outer->References());
    outer->Release();
}
