// The toolbar as a client sees it: created by ProgID through COM after registration, its values
// and size texts, and its work on real toolbar control collections.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "ComClient.h"
#include "Orvane.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// Drives the toolbar through its COM interfaces: objects are created by ProgID, and results are
// read back through the same interfaces a client would use. Two tables of member pointers, one for
// the sizes and one for the texts, let a single loop run the same checks over many properties.
// ControlsOf fills a real collection and ItemsOf reads it back as raw pointers, so a comparison of
// vectors tests both order and identity of the controls. A wrapper that overstates Count makes
// calls past the end fail, which shows what state a half-done operation leaves behind.
CComPtr<IVMXToolbar> NewToolbar() { return CreateAs<IVMXToolbar>(L"VelmoraDadided.Toolbar"); }
CComPtr<IVMXToolbarControls> NewControls() { return CreateAs<IVMXToolbarControls>(L"VelmoraDadided.ToolbarControls"); }

// A control of the coclass with the given name, through the base interface its own dispatch
// interface derives from (the label answers no IVMXToolbarControlBase of its own).
CComPtr<IVMXToolbarControlBase> NewControl(const wchar_t* coclass, const IID& own, const wchar_t* name)
{
    CComPtr<IUnknown> unknown = CreateByProgId((std::wstring(L"VelmoraDadided.") + coclass).c_str());
    CComPtr<IVMXToolbarControlBase> control;
    // The own interface derives from the base one, so a pointer to it can be held as a base
    // pointer. The query's result is not checked here: null is the sign of failure, and a test
    // that depends on the control has to assert that it is set.
    if (unknown)
        unknown->QueryInterface(own, reinterpret_cast<void**>(&control));
    // A null name skips the setter, which keeps the name a new control starts with; the search
    // test needs such a control.
    if (control && name) {
        EXPECT_EQ(S_OK, control->put_Name(CComBSTR(name)));
    }
    return control;
}

CComPtr<IVMXToolbarControlBase> NewButton(const wchar_t* name = nullptr)
{
    return NewControl(L"ToolbarButtonControl", IID_IVMXToolbarButtonControl, name);
}

// A collection holding the given controls in order.
CComPtr<IVMXToolbarControls> ControlsOf(const std::vector<IVMXToolbarControlBase*>& controls)
{
    // The vector may hold null entries: Add is expected to take them with S_OK, and the search
    // test puts one at index 1.
    CComPtr<IVMXToolbarControls> collection = NewControls();
    for (IVMXToolbarControlBase* control : controls)
        EXPECT_EQ(S_OK, collection->Add(control));
    return collection;
}

// The items of the collection, in order.
std::vector<IVMXToolbarControlBase*> ItemsOf(IVMXToolbarControls* collection)
{
    std::vector<IVMXToolbarControlBase*> items;
    // With -1 the loop below runs zero times if get_Count fails without writing.
    long count = -1;
    EXPECT_EQ(S_OK, collection->get_Count(&count));
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXToolbarControlBase> item;
        EXPECT_EQ(S_OK, collection->get_Item(i, &item));
        items.push_back(item.p);  // the collection keeps them alive
    }
    return items;
}

// Null and an empty BSTR both become an empty string here; Read checks for null before it calls
// this, so that the difference still counts.
std::wstring Text(BSTR text) { return text ? std::wstring(text) : std::wstring(); }

using NumberGetter = HRESULT (STDMETHODCALLTYPE IVMXToolbar::*)(double*);
using NumberSetter = HRESULT (STDMETHODCALLTYPE IVMXToolbar::*)(double);
using StringGetter = HRESULT (STDMETHODCALLTYPE IVMXToolbar::*)(BSTR*);
using StringSetter = HRESULT (STDMETHODCALLTYPE IVMXToolbar::*)(BSTR);

// One row per size property, with its number, its unit and the combined text, so that a test can
// loop over the rows instead of naming the properties.
struct Size {
    const char* name;
    NumberGetter get;
    NumberSetter put;
    StringGetter getUnit;
    StringSetter putUnit;
    StringGetter text;  // Get...AndUnit
    double initial;
};
const Size kSizes[] = {
    {"Left", &IVMXToolbar::get_Left, &IVMXToolbar::put_Left, &IVMXToolbar::get_LeftUnit, &IVMXToolbar::put_LeftUnit,
     &IVMXToolbar::GetLeftAndUnit, 0.0},
    {"Top", &IVMXToolbar::get_Top, &IVMXToolbar::put_Top, &IVMXToolbar::get_TopUnit, &IVMXToolbar::put_TopUnit,
     &IVMXToolbar::GetTopAndUnit, 0.0},
    {"Width", &IVMXToolbar::get_Width, &IVMXToolbar::put_Width, &IVMXToolbar::get_WidthUnit,
     &IVMXToolbar::put_WidthUnit, &IVMXToolbar::GetWidthAndUnit, 800.0},
    {"Height", &IVMXToolbar::get_Height, &IVMXToolbar::put_Height, &IVMXToolbar::get_HeightUnit,
     &IVMXToolbar::put_HeightUnit, &IVMXToolbar::GetHeightAndUnit, 26.0},
};

// A text property of the toolbar. The four units stand in this table as well as in kSizes, so they
// go through the text checks too.
struct TextProperty {
    const char* name;
    StringGetter get;
    StringSetter put;
    const wchar_t* initial;
};
const TextProperty kTexts[] = {
    {"LeftUnit", &IVMXToolbar::get_LeftUnit, &IVMXToolbar::put_LeftUnit, L"px"},
    {"TopUnit", &IVMXToolbar::get_TopUnit, &IVMXToolbar::put_TopUnit, L"px"},
    {"WidthUnit", &IVMXToolbar::get_WidthUnit, &IVMXToolbar::put_WidthUnit, L"px"},
    {"HeightUnit", &IVMXToolbar::get_HeightUnit, &IVMXToolbar::put_HeightUnit, L"px"},
    {"StyleClassName", &IVMXToolbar::get_StyleClassName, &IVMXToolbar::put_StyleClassName, L"vxtoolbar"},
    {"VerticalAlignment", &IVMXToolbar::get_VerticalAlignment, &IVMXToolbar::put_VerticalAlignment, L""},
    {"Name", &IVMXToolbar::get_Name, &IVMXToolbar::put_Name, L""},
};

std::wstring Read(IVMXToolbar* toolbar, StringGetter get)
{
    CComBSTR text;
    EXPECT_EQ(S_OK, (toolbar->*get)(&text));
    EXPECT_NE(nullptr, text.m_str);  // an empty text is an empty BSTR, not null
    return Text(text);
}

TEST(Toolbar, AnswersItsInterfacesOnly)
{
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    ExpectInterfaceTable(toolbar, {IID_IVMXToolbar, IID_IDispatch, IID_ISupportErrorInfo},
                         {IID_ISPersistXml, IID_IVMXObject, IID_IVMXToolbarControls, IID_IVMXToolbarControlBase});
}

TEST(Toolbar, NewToolbarHasTheDefaults)
{
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    for (const Size& s : kSizes) {
        // No size starts at -1, so a getter that answers S_OK without writing is caught.
        double value = -1;
        EXPECT_EQ(S_OK, (toolbar->*s.get)(&value)) << s.name;
        EXPECT_EQ(s.initial, value) << s.name;
    }
    for (const TextProperty& t : kTexts)
        EXPECT_EQ(t.initial, Read(toolbar, t.get)) << t.name;
    EXPECT_EQ(L"0.0px", Read(toolbar, &IVMXToolbar::GetLeftAndUnit));
    EXPECT_EQ(L"0.0px", Read(toolbar, &IVMXToolbar::GetTopAndUnit));
    EXPECT_EQ(L"800.0px", Read(toolbar, &IVMXToolbar::GetWidthAndUnit));
    EXPECT_EQ(L"26.0px", Read(toolbar, &IVMXToolbar::GetHeightAndUnit));

    // Reading the controls creates no collection.
    IVMXToolbarControls* controls = reinterpret_cast<IVMXToolbarControls*>(0x1);
    // The pointer starts as a non-null dummy, so the null checked below must have been written by
    // the getter. The second call shows that the first one did not leave a collection behind.
    EXPECT_EQ(S_OK, toolbar->get_Controls(&controls));
    EXPECT_EQ(nullptr, controls);
    EXPECT_EQ(S_OK, toolbar->get_Controls(&controls));
    EXPECT_EQ(nullptr, controls);
}

TEST(Toolbar, NullOutPointersAnswerEPointer)
{
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    for (const Size& s : kSizes) {
        EXPECT_EQ(E_POINTER, (toolbar->*s.get)(nullptr)) << s.name;
        EXPECT_EQ(E_POINTER, (toolbar->*s.text)(nullptr)) << s.name;
    }
    for (const TextProperty& t : kTexts)
        EXPECT_EQ(E_POINTER, (toolbar->*t.get)(nullptr)) << t.name;
    EXPECT_EQ(E_POINTER, toolbar->get_Controls(nullptr));
    // No collection is set on this toolbar, yet the null index pointer is rejected; without that
    // check the answer would be S_OK, as in the search test's first round.
    EXPECT_EQ(E_POINTER, toolbar->FindElementWithName(CComBSTR(L"Print"), nullptr));
}

TEST(Toolbar, TextsAreCopiesAndNullEmpties)
{
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    for (const TextProperty& t : kTexts) {
        CComBSTR given(L"given");
        EXPECT_EQ(S_OK, (toolbar->*t.put)(given)) << t.name;
        given.m_str[0] = L'G';  // the toolbar keeps its own copy
        EXPECT_EQ(L"given", Read(toolbar, t.get)) << t.name;
        // Null is stored as an empty text and does not bring back the default: the units read back
        // as an empty string, not as px.
        EXPECT_EQ(S_OK, (toolbar->*t.put)(nullptr)) << t.name;
        EXPECT_EQ(L"", Read(toolbar, t.get)) << t.name;
    }
    // The defaults another toolbar starts with are untouched by these changes.
    CComPtr<IVMXToolbar> other = NewToolbar();
    ASSERT_TRUE(other);
    for (const TextProperty& t : kTexts)
        EXPECT_EQ(t.initial, Read(other, t.get)) << t.name;
}

TEST(Toolbar, SizeTextIsOneDecimalAndTheUnit)
{
    struct Case {
        double value;
        const wchar_t* unit;  // null: set to null, so empty
        // Null: the text is too long to spell out and is checked by length, first digit and
        // ending.
        const wchar_t* text;
    };
    const Case cases[] = {
        {12.34, L"em", L"12.3em"}, {-3.5, nullptr, L"-3.5"}, {7, L"%", L"7.0%"},
        {-2, L"", L"-2.0"},        {1e100, L"px", nullptr},
    };
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    for (const Size& s : kSizes) {
        for (const Case& c : cases) {
            EXPECT_EQ(S_OK, (toolbar->*s.put)(c.value));
            // The temporary CComBSTR lives until the end of the full expression, so its m_str is
            // still valid while the setter runs.
            EXPECT_EQ(S_OK, (toolbar->*s.putUnit)(c.unit ? CComBSTR(c.unit).m_str : nullptr));
            double stored = 0;
            EXPECT_EQ(S_OK, (toolbar->*s.get)(&stored));
            EXPECT_EQ(c.value, stored) << s.name;  // stored unchanged, no validation
            const std::wstring text = Read(toolbar, s.text);
            if (c.text) {
                EXPECT_EQ(c.text, text) << s.name << " " << c.value;
            } else {
                // 101 digits before the point, then ".0" and the unit.
                ASSERT_EQ(101u + 4u, text.size()) << s.name;
                // The length was asserted first because substr(101) throws on a shorter text. The
                // digits in between are not compared: 1e100 has no exact binary form, so its full
                // expansion is not a 1 followed by zeros.
                EXPECT_EQ(L"1", text.substr(0, 1));
                EXPECT_EQ(L".0px", text.substr(101));
            }
        }
    }
}

TEST(Toolbar, SizeTextFollowsLaterChanges)
{
    // Unlike the controls' cached texts, the toolbar builds the text anew on every call.
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    // Reading the text once before the changes matters: a text cached by this call would still say
    // 800.0px below.
    EXPECT_EQ(L"800.0px", Read(toolbar, &IVMXToolbar::GetWidthAndUnit));
    EXPECT_EQ(S_OK, toolbar->put_Width(640));
    EXPECT_EQ(L"640.0px", Read(toolbar, &IVMXToolbar::GetWidthAndUnit));
    EXPECT_EQ(S_OK, toolbar->put_WidthUnit(CComBSTR(L"pt")));
    EXPECT_EQ(L"640.0pt", Read(toolbar, &IVMXToolbar::GetWidthAndUnit));
}

TEST(Toolbar, ControlsHoldsOneReference)
{
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    CComPtr<IVMXToolbarControls> controls = NewControls();
    ASSERT_TRUE(toolbar && controls);
    auto references = [&] {
        // AddRef followed by Release returns the current count without a net change, since Release
        // answers the count that is left.
        controls.p->AddRef();
        return controls.p->Release();
    };
    const ULONG alone = references();
    EXPECT_EQ(S_OK, toolbar->put_Controls(controls));
    EXPECT_EQ(alone + 1, references());
    EXPECT_EQ(S_OK, toolbar->put_Controls(controls));  // the same again changes nothing
    EXPECT_EQ(alone + 1, references());

    CComPtr<IVMXToolbarControls> held;
    EXPECT_EQ(S_OK, toolbar->get_Controls(&held));
    EXPECT_EQ(controls.p, held.p);
    // The getter's reference has to go before the next count, or it would be taken for one the
    // toolbar still holds.
    held.Release();

    CComPtr<IVMXToolbarControls> replacement = NewControls();
    EXPECT_EQ(S_OK, toolbar->put_Controls(replacement));
    EXPECT_EQ(alone, references());
    EXPECT_EQ(S_OK, toolbar->put_Controls(nullptr));
    EXPECT_EQ(S_OK, toolbar->get_Controls(&held));
    EXPECT_EQ(nullptr, held.p);
}

TEST(Toolbar, InsertToolbarAtRejectsBadArguments)
{
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    CComPtr<IVMXToolbarControlBase> a = NewButton(L"a");
    CComPtr<IVMXToolbarControls> source = ControlsOf({a});
    ASSERT_TRUE(toolbar && source);

    EXPECT_EQ(E_FAIL, toolbar->InsertToolbarAt(0, source));  // no own collection
    // A null source or a negative index wins over the missing own collection: both give
    // E_INVALIDARG, where valid arguments gave E_FAIL just above.
    EXPECT_EQ(E_INVALIDARG, toolbar->InsertToolbarAt(0, nullptr));
    EXPECT_EQ(E_INVALIDARG, toolbar->InsertToolbarAt(-1, source));

    CComPtr<IVMXToolbarControlBase> b = NewButton(L"b");
    CComPtr<IVMXToolbarControls> own = ControlsOf({b});
    EXPECT_EQ(S_OK, toolbar->put_Controls(own));
    // The own collection holds one control, so 0 and 1 are the valid positions and 2 is the first
    // one past them.
    EXPECT_EQ(E_INVALIDARG, toolbar->InsertToolbarAt(2, source));  // Count + 1
    EXPECT_EQ(E_INVALIDARG, toolbar->InsertToolbarAt(-1, source));
    EXPECT_EQ(E_INVALIDARG, toolbar->InsertToolbarAt(0, nullptr));
    EXPECT_EQ(std::vector<IVMXToolbarControlBase*>({b}), ItemsOf(own));
}

TEST(Toolbar, InsertToolbarAtSplicesTheControlsInTheirOrder)
{
    CComPtr<IVMXToolbarControlBase> a = NewButton(L"a"), b = NewButton(L"b");
    CComPtr<IVMXToolbarControlBase> x = NewButton(L"x"), y = NewButton(L"y");
    struct Case {
        long index;
        std::vector<IVMXToolbarControlBase*> expected;
    };
    const Case cases[] = {
        {0, {x, y, a, b}},  // before the existing ones
        {1, {a, x, y, b}},
        {2, {a, b, x, y}},  // equal to Count: appended
    };
    for (const Case& c : cases) {
        CComPtr<IVMXToolbar> toolbar = NewToolbar();
        CComPtr<IVMXToolbarControls> own = ControlsOf({a, b});
        CComPtr<IVMXToolbarControls> source = ControlsOf({x, y});
        ASSERT_TRUE(toolbar && own && source);
        EXPECT_EQ(S_OK, toolbar->put_Controls(own));
        EXPECT_EQ(S_OK, toolbar->InsertToolbarAt(c.index, source)) << c.index;
        // At index 1, x goes to position 1 and y to position 2, which pushes b to the end;
        // inserting both at index 1 would give a, y, x, b.
        EXPECT_EQ(c.expected, ItemsOf(own)) << c.index;
        EXPECT_EQ(std::vector<IVMXToolbarControlBase*>({x, y}), ItemsOf(source)) << c.index;
    }

    // The controls are shared: a change through one collection shows through the other.
    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    CComPtr<IVMXToolbarControls> own = ControlsOf({});
    CComPtr<IVMXToolbarControls> source = ControlsOf({x});
    EXPECT_EQ(S_OK, toolbar->put_Controls(own));
    EXPECT_EQ(S_OK, toolbar->InsertToolbarAt(0, source));
    CComPtr<IVMXToolbarControlBase> fromSource;
    EXPECT_EQ(S_OK, source->get_Item(0, &fromSource));
    EXPECT_EQ(S_OK, fromSource->put_Name(CComBSTR(L"renamed")));
    CComPtr<IVMXToolbarControlBase> fromOwn;
    EXPECT_EQ(S_OK, own->get_Item(0, &fromOwn));
    CComBSTR name;
    EXPECT_EQ(S_OK, fromOwn->get_Name(&name));
    EXPECT_EQ(L"renamed", Text(name));

    // An empty source changes nothing.
    EXPECT_EQ(S_OK, toolbar->InsertToolbarAt(1, ControlsOf({})));
    EXPECT_EQ(std::vector<IVMXToolbarControlBase*>({x}), ItemsOf(own));
}

TEST(Toolbar, InsertToolbarAtOwnCollectionReadsTheCountOnce)
{
    CComPtr<IVMXToolbarControlBase> a = NewButton(L"a"), b = NewButton(L"b"), c = NewButton(L"c");
    struct Case {
        long index;
        std::vector<IVMXToolbarControlBase*> expected;
    };
    // Entry i inserted is whatever stands at position i after the earlier insertions.
    const Case cases[] = {
        {0, {a, a, a, a, b, c}},
        {2, {a, b, a, b, a, c}},
        {3, {a, b, c, a, b, c}},
    };
    // Index 2 step by step: a goes in at 2 (a b a c), then position 1 gives b for 3 (a b a b c),
    // then position 2 gives the a just inserted for 4 (a b a b a c). With Count read anew in each
    // round the loop would not end, because each insertion adds one.
    for (const Case& k : cases) {
        CComPtr<IVMXToolbar> toolbar = NewToolbar();
        CComPtr<IVMXToolbarControls> own = ControlsOf({a, b, c});
        ASSERT_TRUE(toolbar && own);
        EXPECT_EQ(S_OK, toolbar->put_Controls(own));
        EXPECT_EQ(S_OK, toolbar->InsertToolbarAt(k.index, own)) << k.index;
        EXPECT_EQ(k.expected, ItemsOf(own)) << k.index;
    }
}

// A toolbar control collection that passes every call to a real one but answers a Count larger
// than what it holds, so that the calls past its end fail.
class OverstatedControls : public IVMXToolbarControls {
public:
    // Holds a reference to the inner collection, so a temporary from ControlsOf can be passed in.
    // The extra is added to each Count that succeeds.
    OverstatedControls(IVMXToolbarControls* inner, long extra) : m_inner(inner), m_extra(extra) {}

    STDMETHOD(QueryInterface)(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // The wrapper answers with its own pointer and not with the inner one, so a caller that
        // queries it keeps seeing the overstated Count.
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IVMXToolbarControls)
            return E_NOINTERFACE;
        *out = static_cast<IVMXToolbarControls*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++m_references; }
    STDMETHOD_(ULONG, Release)() override { return --m_references; }  // lives on the test's stack
    STDMETHOD(GetTypeInfoCount)(UINT* count) override { return m_inner->GetTypeInfoCount(count); }
    STDMETHOD(GetTypeInfo)(UINT index, LCID lcid, ITypeInfo** info) override
    {
        return m_inner->GetTypeInfo(index, lcid, info);
    }
    STDMETHOD(GetIDsOfNames)(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        return m_inner->GetIDsOfNames(iid, names, count, lcid, ids);
    }
    STDMETHOD(Invoke)(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argError) override
    {
        return m_inner->Invoke(id, iid, lcid, flags, params, result, exception, argError);
    }
    STDMETHOD(Clone)(VARIANT_BOOL deep, IVMXToolbarControls** out) override { return m_inner->Clone(deep, out); }
    STDMETHOD(CopyTo)(IVMXToolbarControls* other, VARIANT_BOOL deep) override { return m_inner->CopyTo(other, deep); }
    STDMETHOD(Equals)(IVMXToolbarControls* other, VARIANT_BOOL* equal) override { return m_inner->Equals(other, equal); }
    STDMETHOD(get_ClassName)(BSTR* name) override { return m_inner->get_ClassName(name); }
    STDMETHOD(get__NewEnum)(IUnknown** out) override { return m_inner->get__NewEnum(out); }
    // An index at or past the real end goes through unchanged; the inner collection then fails and
    // supplies the error the tests look for.
    STDMETHOD(get_Item)(LONG index, IVMXToolbarControlBase** out) override { return m_inner->get_Item(index, out); }
    STDMETHOD(put_Item)(LONG index, IVMXToolbarControlBase* item) override { return m_inner->put_Item(index, item); }
    STDMETHOD(get_Count)(LONG* count) override
    {
        HRESULT hr = m_inner->get_Count(count);
        // A failed call leaves count untouched by the wrapper; it may be null then.
        if (SUCCEEDED(hr))
            *count += m_extra;
        return hr;
    }
    STDMETHOD(Add)(IVMXToolbarControlBase* item) override { return m_inner->Add(item); }
    STDMETHOD(Remove)(LONG index) override { return m_inner->Remove(index); }
    STDMETHOD(Insert)(LONG index, IVMXToolbarControlBase* item) override { return m_inner->Insert(index, item); }
    STDMETHOD(RemoveAll)() override { return m_inner->RemoveAll(); }
    STDMETHOD(EnsureCapacity)(LONG capacity) override { return m_inner->EnsureCapacity(capacity); }
    STDMETHOD(FindIndexOf)(IVMXToolbarControlBase* item, LONG* index) override
    {
        return m_inner->FindIndexOf(item, index);
    }

    // Back at 1 when each reference taken by the toolbar has been released.
    ULONG References() const { return m_references; }

private:
    CComPtr<IVMXToolbarControls> m_inner;
    long m_extra;
    // Starts at 1 for the test that owns the object on its stack.
    ULONG m_references = 1;
};

// The failure of the last collection call, with error information for the caller.
void ExpectFailureWithErrorInfo(HRESULT hr)
{
    EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
    IErrorInfo* info = nullptr;
    // GetErrorInfo answers S_OK when an error object is set for the thread and S_FALSE when there
    // is none. It also clears the thread's object and passes the reference to the caller, hence
    // the Release below.
    EXPECT_EQ(S_OK, GetErrorInfo(0, &info));
    EXPECT_NE(nullptr, info);
    if (info)
        info->Release();
}

TEST(Toolbar, FailingCollectionCallEndsTheMethodAndKeepsWhatWasDone)
{
    CComPtr<IVMXToolbarControlBase> a = NewButton(L"a"), x = NewButton(L"x"), y = NewButton(L"y");

    {  // the source claims a third control: Item 2 fails after two insertions
        CComPtr<IVMXToolbar> toolbar = NewToolbar();
        CComPtr<IVMXToolbarControls> own = ControlsOf({a});
        OverstatedControls source(ControlsOf({x, y}), 1);
        EXPECT_EQ(S_OK, toolbar->put_Controls(own));
        // Clears an earlier error object, so that the one found afterwards comes from the call
        // under test.
        SetErrorInfo(0, nullptr);
        // Count says 3: x goes in at 1 and y at 2, then get_Item(2) fails. The two insertions are
        // not undone.
        ExpectFailureWithErrorInfo(toolbar->InsertToolbarAt(1, &source));
        EXPECT_EQ(std::vector<IVMXToolbarControlBase*>({a, x, y}), ItemsOf(own));
        EXPECT_EQ(1u, source.References());
    }
    {  // the own collection claims more than it holds: Insert at its claimed end fails
        CComPtr<IVMXToolbar> toolbar = NewToolbar();
        CComPtr<IVMXToolbarControls> inner = ControlsOf({a});
        OverstatedControls own(inner, 2);
        EXPECT_EQ(S_OK, toolbar->put_Controls(&own));
        SetErrorInfo(0, nullptr);
        // Index 3 passes the toolbar's range check against the claimed Count of 3; the real Insert
        // then refuses it, as the collection holds one control.
        ExpectFailureWithErrorInfo(toolbar->InsertToolbarAt(3, ControlsOf({x})));
        EXPECT_EQ(std::vector<IVMXToolbarControlBase*>({a}), ItemsOf(inner));

        // The search stops at the first failing Item too.
        long index = -1;
        SetErrorInfo(0, nullptr);
        ExpectFailureWithErrorInfo(toolbar->FindElementWithName(CComBSTR(L"missing"), &index));
        // A failed search leaves the caller's index as it was.
        EXPECT_EQ(-1, index);
        EXPECT_EQ(S_OK, toolbar->FindElementWithName(CComBSTR(L"a"), &index));  // found before the end
        EXPECT_EQ(0, index);
        // The wrapper is declared after the toolbar and is therefore destroyed first, so the
        // toolbar has to let go of it here, or its later release would call into a dead object.
        EXPECT_EQ(S_OK, toolbar->put_Controls(nullptr));
        EXPECT_EQ(1u, own.References());
    }
}

TEST(Toolbar, FindElementWithNameFindsTheFirstExactName)
{
    CComPtr<IVMXToolbarControlBase> unnamed = NewButton();
    CComPtr<IVMXToolbarControlBase> lower = NewButton(L"print");
    CComPtr<IVMXToolbarControlBase> label = NewControl(L"ToolbarLabelControl", IID_IVMXToolbarLabelControl, L"Print");
    CComPtr<IVMXToolbarControlBase> again = NewButton(L"Print");
    CComPtr<IVMXToolbarControlBase> next = NewButton(L"Next");
    ASSERT_TRUE(unnamed && lower && label && again && next);
    // Positions count the null entry too: unnamed 0, null 1, print 2, the label 3, the second
    // Print 4, Next 5. So Print is found at 3, the first of its two holders.
    CComPtr<IVMXToolbarControls> controls = ControlsOf({unnamed, nullptr, lower, label, again, next});

    CComPtr<IVMXToolbar> toolbar = NewToolbar();
    ASSERT_TRUE(toolbar);
    struct Case {
        const wchar_t* name;  // null: a null BSTR
        long found;           // -1: the caller's value stays
    };
    // An empty or null name finds nothing, although the control at index 0 has no name. Upper and
    // lower case count, and a part of a name such as Prin is no match.
    const Case cases[] = {
        {L"Print", 3}, {L"print", 2}, {L"Next", 5}, {L"PRINT", -1}, {L"", -1}, {L"Prin", -1}, {nullptr, -1},
    };
    // The first round runs without a collection: each search answers S_OK and leaves the index
    // alone.
    for (bool withControls : {false, true}) {
        if (withControls) {
            EXPECT_EQ(S_OK, toolbar->put_Controls(controls));
        }
        for (const Case& c : cases) {
            long index = -1;
            CComBSTR name(c.name);
            EXPECT_EQ(S_OK, toolbar->FindElementWithName(name, &index)) << (c.name ? c.name : L"(null)");
            EXPECT_EQ(withControls ? c.found : -1, index) << (c.name ? c.name : L"(null)");
        }
    }
}

}  // namespace
