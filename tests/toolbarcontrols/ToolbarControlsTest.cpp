// The five toolbar controls and the list item as a client sees them: created by ProgID through
// COM after registration, filled, cloned, copied and compared.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "ComEnvironment.h"
#include "Orvane.h"
#include "TestComObject.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// Checks the five toolbar control classes and the list item through COM: defaults, setters and
// getters, the texts made from size and unit, and cloning, copying and comparing. The table
// kControls holds one row per class, and helpers and cases pick rows by index. A running theme is
// that Clone, CopyTo and Equals walk the same part of the properties and pass over the rest, so a
// clone can equal its source and still differ from it. Nothing here reads this pointer; the
// attribute keeps it, and with it the reference to kComEnvironment, in the object file.
[[gnu::used]] const void* const kUsesCom = &kComEnvironment;

// Goes from ProgID to CLSID to a new object. The checks are EXPECT because an ASSERT needs a
// function that returns void, so a failure is reported and the caller goes on with a null pointer.
template <class I>
CComPtr<I> Create(const wchar_t* name)
{
    CLSID clsid;
    EXPECT_EQ(S_OK, CLSIDFromProgID((std::wstring(L"VelmoraDadided.") + name).c_str(), &clsid)) << name;
    CComPtr<I> object;
    EXPECT_EQ(S_OK, CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(I),
                                     reinterpret_cast<void**>(&object)))
        << name;
    return object;
}

// A refused query is reported here and gives null, so a call whose result is dropped still serves
// as a check that the interface is answered.
template <class I>
CComPtr<I> Query(IUnknown* object)
{
    CComPtr<I> result;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&result)));
    return result;
}

// Two interface pointers to one object may differ, but COM has an object answer the same pointer
// for IUnknown each time. Comparing identities therefore tells the same object from an equal one.
CComPtr<IUnknown> Identity(IUnknown* object)
{
    CComPtr<IUnknown> unknown;
    object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown));
    return unknown;
}

// Null and empty come out alike, so tests that must tell them apart look at the BSTR itself.
std::wstring Text(BSTR text) { return text ? std::wstring(text) : std::wstring(); }

// One row per control class, with what a new object of it answers.
struct ControlClass {
    const wchar_t* name;  // coclass, also the ClassName text
    const IID* own;       // its dispatch interface
    VxToolbarControlKindEnum kind;
    std::vector<const IID*> answered;  // in interface-table order; the first is the identity
};

// The order of rows matters: NewButton and NewLabel use 1 and 2, and the tests use 0 for the
// separator, 3 for the text box and 4 for the combo box. The label's row begins with the Ex
// interface and leaves out IVMXToolbarControlBase, which it refuses.
const ControlClass kControls[] = {
    {L"ToolbarSeparatorControl", &IID_IVMXToolbarSeparatorControl, vxTBSeparatorControl,
     {&IID_IVMXToolbarSeparatorControl, &IID_IVMXToolbarControlBase, &IID_IVMXToolbarControlBaseEx, &IID_IDispatch,
      &IID_ISupportErrorInfo}},
    {L"ToolbarButtonControl", &IID_IVMXToolbarButtonControl, vxTBButtonControl,
     {&IID_IVMXToolbarButtonControl, &IID_IVMXToolbarButtonControlEx, &IID_IVMXToolbarControlBase,
      &IID_IVMXToolbarControlBaseEx, &IID_IDispatch, &IID_ISupportErrorInfo}},
    {L"ToolbarLabelControl", &IID_IVMXToolbarLabelControl, vxTBLabelControl,
     {&IID_IVMXToolbarControlBaseEx, &IID_IVMXToolbarLabelControl, &IID_IDispatch, &IID_ISupportErrorInfo}},
    {L"ToolbarTextBoxControl", &IID_IVMXToolbarTextBoxControl, vxTBTextBoxControl,
     {&IID_IVMXToolbarTextBoxControl, &IID_IVMXToolbarControlBase, &IID_IVMXToolbarControlBaseEx, &IID_IDispatch,
      &IID_ISupportErrorInfo}},
    {L"ToolbarComboBoxControl", &IID_IVMXToolbarComboBoxControl, vxTBComboBoxControl,
     {&IID_IVMXToolbarComboBoxControl, &IID_IVMXToolbarControlBaseEx, &IID_IVMXToolbarControlBase, &IID_IDispatch,
      &IID_ISupportErrorInfo}},
};

// A control of the class through the base interface (the label answers only its own interface,
// which derives from it).
CComPtr<IVMXToolbarControlBase> CreateControl(const ControlClass& c)
{
    // Creation asks for IUnknown, which each class answers, and the own interface comes in a
    // second step. That one derives from the base interface, so its pointer can be kept as a base
    // pointer.
    CComPtr<IUnknown> unknown = Create<IUnknown>(c.name);
    CComPtr<IVMXToolbarControlBase> control;
    if (unknown)
        unknown->QueryInterface(*c.own, reinterpret_cast<void**>(&control));
    return control;
}

CComPtr<IVMXToolbarControlBase> NewButton() { return CreateControl(kControls[1]); }
CComPtr<IVMXToolbarControlBase> NewLabel() { return CreateControl(kControls[2]); }

using StringGetter = HRESULT (STDMETHODCALLTYPE IVMXToolbarControlBase::*)(BSTR*);
using StringSetter = HRESULT (STDMETHODCALLTYPE IVMXToolbarControlBase::*)(BSTR);
using ExGetter = HRESULT (STDMETHODCALLTYPE IVMXToolbarControlBaseEx::*)(LPWSTR*);
// A string property of the base interface, with its BSTR getter and setter and the Ex getter that
// returns a plain string pointer.
struct BaseString {
    const char* name;
    StringGetter get;
    StringSetter put;
    ExGetter ex;  // null: no Ex accessor
};
// Each row has an Ex getter, and StringsAreCopiedAndNullEmpties calls it without a null test.
const BaseString kBaseStrings[] = {
    {"Name", &IVMXToolbarControlBase::get_Name, &IVMXToolbarControlBase::put_Name, &IVMXToolbarControlBaseEx::getName},
    {"WidthUnit", &IVMXToolbarControlBase::get_WidthUnit, &IVMXToolbarControlBase::put_WidthUnit,
     &IVMXToolbarControlBaseEx::getWidthUnit},
    {"HeightUnit", &IVMXToolbarControlBase::get_HeightUnit, &IVMXToolbarControlBase::put_HeightUnit,
     &IVMXToolbarControlBaseEx::getHeightUnit},
    {"Action", &IVMXToolbarControlBase::get_Action, &IVMXToolbarControlBase::put_Action,
     &IVMXToolbarControlBaseEx::getAction},
    {"DisplayName", &IVMXToolbarControlBase::get_DisplayName, &IVMXToolbarControlBase::put_DisplayName,
     &IVMXToolbarControlBaseEx::getDisplayName},
    {"ImageName", &IVMXToolbarControlBase::get_ImageName, &IVMXToolbarControlBase::put_ImageName,
     &IVMXToolbarControlBaseEx::getImageName},
    {"StyleClassName", &IVMXToolbarControlBase::get_StyleClassName, &IVMXToolbarControlBase::put_StyleClassName,
     &IVMXToolbarControlBaseEx::getStyleClassName},
};

std::wstring Get(IVMXToolbarControlBase* c, StringGetter get)
{
    CComBSTR text;
    EXPECT_EQ(S_OK, (c->*get)(&text));
    return Text(text);
}

}  // namespace

TEST(ToolbarControls, DefaultsInterfacesAndClassName)
{
    for (const ControlClass& c : kControls) {
        SCOPED_TRACE(testing::Message() << "class " << c.name);
        CComPtr<IVMXToolbarControlBase> control = CreateControl(c);
        ASSERT_TRUE(control);

        VxToolbarControlKindEnum kind{};
        EXPECT_EQ(S_OK, control->get_Kind(&kind));
        EXPECT_EQ(c.kind, kind);
        // 0x1234 is neither truth value, so the getter must write the flag. It then holds
        // VARIANT_TRUE, which makes the following check for VARIANT_FALSE tell as well.
        VARIANT_BOOL flag = 0x1234;
        EXPECT_EQ(S_OK, control->get_Enabled(&flag));
        EXPECT_EQ(VARIANT_TRUE, flag);
        EXPECT_EQ(S_OK, control->get_IsClientSide(&flag));
        EXPECT_EQ(VARIANT_FALSE, flag);
        double size = -1;
        EXPECT_EQ(S_OK, control->get_Width(&size));
        EXPECT_EQ(0.0, size);
        EXPECT_EQ(S_OK, control->get_Height(&size));
        EXPECT_EQ(0.0, size);
        for (const BaseString& s : kBaseStrings) {
            // Empty strings come out as empty BSTRs, not null.
            BSTR text = nullptr;
            EXPECT_EQ(S_OK, (control.p->*s.get)(&text)) << s.name;
            ASSERT_NE(nullptr, text) << s.name;
            EXPECT_EQ(0u, SysStringLen(text)) << s.name;
            SysFreeString(text);
        }
        CComBSTR widthText, heightText, className;
        EXPECT_EQ(S_OK, control->GetWidthAndUnit(&widthText));
        EXPECT_EQ(L"0.0", Text(widthText));
        EXPECT_EQ(S_OK, control->GetHeightAndUnit(&heightText));
        EXPECT_EQ(L"0.0", Text(heightText));
        EXPECT_EQ(S_OK, control->get_ClassName(&className));
        EXPECT_EQ(c.name, Text(className));

        // The interfaces answered, identity first; no others of the family.
        CComPtr<IUnknown> identity = Identity(control);
        for (const IID* iid : c.answered) {
            CComPtr<IUnknown> itf;
            EXPECT_EQ(S_OK, control->QueryInterface(*iid, reinterpret_cast<void**>(&itf)));
        }
        // The pointer for the first listed interface is compared with the one for IUnknown, so the
        // order in the answered lists counts: for the label this is the Ex interface, for the
        // other four their own.
        CComPtr<IUnknown> first;
        control->QueryInterface(*c.answered.front(), reinterpret_cast<void**>(&first));
        EXPECT_EQ(identity.p, first.p);
        // Candidates to be refused unless the class lists them. Those in its own list are skipped:
        // for the label the refused ones include IVMXToolbarControlBase, for the separator
        // IVMXToolbarButtonControlEx.
        const IID* others[] = {&IID_IVMXToolbarSeparatorControl, &IID_IVMXToolbarButtonControl,
                               &IID_IVMXToolbarLabelControl,     &IID_IVMXToolbarTextBoxControl,
                               &IID_IVMXToolbarComboBoxControl,  &IID_IVMXToolbarButtonControlEx,
                               &IID_IVMXToolbarControlBase,      &__uuidof(IVMXObject),
                               &__uuidof(ISPersistXml)};
        for (const IID* iid : others) {
            bool listed = false;
            for (const IID* a : c.answered)
                listed = listed || *a == *iid;
            if (listed)
                continue;
            CComPtr<IUnknown> itf;
            EXPECT_EQ(E_NOINTERFACE, control->QueryInterface(*iid, reinterpret_cast<void**>(&itf)));
        }
        // Error information is declared for the class's own interface; the base interface and
        // IDispatch get S_FALSE, even where the object answers them.
        CComPtr<ISupportErrorInfo> support = Query<ISupportErrorInfo>(control);
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(*c.own));
        EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IVMXToolbarControlBase));
        EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
    }
}

TEST(ToolbarControls, StringsAreCopiedAndNullEmpties)
{
    CComPtr<IVMXToolbarControlBase> control = NewButton();
    CComPtr<IVMXToolbarControlBaseEx> ex = Query<IVMXToolbarControlBaseEx>(control);
    for (const BaseString& s : kBaseStrings) {
        SCOPED_TRACE(s.name);
        // A plain array has no BSTR length prefix, so the setter has to take the text up to its
        // terminating null. Being writable, the array can be changed after the call to test for a
        // copy.
        wchar_t text[] = L"abc";
        EXPECT_EQ(S_OK, (control.p->*s.put)(text));
        text[0] = L'X';  // the setter kept a copy
        EXPECT_EQ(L"abc", Get(control, s.get));
        // The Ex getter lends a pointer instead of handing over a string, so nothing is freed
        // here.
        LPWSTR held = nullptr;
        EXPECT_EQ(S_OK, (ex.p->*s.ex)(&held));
        ASSERT_NE(nullptr, held);
        EXPECT_STREQ(L"abc", held);
        EXPECT_EQ(E_POINTER, (ex.p->*s.ex)(nullptr));
        EXPECT_EQ(E_POINTER, (control.p->*s.get)(nullptr));

        EXPECT_EQ(S_OK, (control.p->*s.put)(nullptr));
        EXPECT_EQ(L"", Get(control, s.get));
        // The pointer is fetched again after the put, since the earlier one belonged to the old
        // text.
        EXPECT_EQ(S_OK, (ex.p->*s.ex)(&held));
        ASSERT_NE(nullptr, held);
        EXPECT_STREQ(L"", held);
    }
    // The button's own texts.
    CComPtr<IVMXToolbarButtonControl> button = Query<IVMXToolbarButtonControl>(control);
    CComPtr<IVMXToolbarButtonControlEx> buttonEx = Query<IVMXToolbarButtonControlEx>(control);
    using BG = HRESULT (STDMETHODCALLTYPE IVMXToolbarButtonControl::*)(BSTR*);
    using BP = HRESULT (STDMETHODCALLTYPE IVMXToolbarButtonControl::*)(BSTR);
    using BX = HRESULT (STDMETHODCALLTYPE IVMXToolbarButtonControlEx::*)(LPWSTR*);
    // The button's four texts, each with its getter, setter and Ex getter. The rows have no name,
    // so the trace shows their number from 0: FlyOverImage, Target, TextValue, Tooltip.
    const struct {
        BG get;
        BP put;
        BX ex;
    } own[] = {
        {&IVMXToolbarButtonControl::get_FlyOverImage, &IVMXToolbarButtonControl::put_FlyOverImage,
         &IVMXToolbarButtonControlEx::getFlyOverImage},
        {&IVMXToolbarButtonControl::get_Target, &IVMXToolbarButtonControl::put_Target,
         &IVMXToolbarButtonControlEx::getTarget},
        {&IVMXToolbarButtonControl::get_TextValue, &IVMXToolbarButtonControl::put_TextValue,
         &IVMXToolbarButtonControlEx::getTextValue},
        {&IVMXToolbarButtonControl::get_Tooltip, &IVMXToolbarButtonControl::put_Tooltip,
         &IVMXToolbarButtonControlEx::getTooltip},
    };
    int i = 0;
    for (const auto& s : own) {
        SCOPED_TRACE(i++);
        // The const_cast makes a literal fit the BSTR parameter; this relies on the setter neither
        // writing to the text nor reading a length prefix.
        EXPECT_EQ(S_OK, (button.p->*s.put)(const_cast<BSTR>(L"t")));
        CComBSTR text;
        EXPECT_EQ(S_OK, (button.p->*s.get)(&text));
        EXPECT_EQ(L"t", Text(text));
        LPWSTR held = nullptr;
        EXPECT_EQ(S_OK, (buttonEx.p->*s.ex)(&held));
        EXPECT_STREQ(L"t", held);
        EXPECT_EQ(S_OK, (button.p->*s.put)(nullptr));
        // Frees the first text before the getter writes through the same address, which would
        // otherwise lose it.
        text.Empty();
        EXPECT_EQ(S_OK, (button.p->*s.get)(&text));
        EXPECT_EQ(L"", Text(text));
    }
}

TEST(ToolbarControls, FlagsKindAndNullOutPointers)
{
    CComPtr<IVMXToolbarControlBase> control = NewButton();
    CComPtr<IVMXToolbarButtonControl> button = Query<IVMXToolbarButtonControl>(control);
    VARIANT_BOOL flag = 0;
    // UseButton is true only for VARIANT_TRUE itself; the other flags for any non-zero value.
    const struct {
        // The value put, then what each of the three flags answers for it. Putting 1 shows three
        // ways of storing: UseButton compares with VARIANT_TRUE and turns it into false,
        // IsClientSide turns it into VARIANT_TRUE, and Enabled hands it back as 1.
        VARIANT_BOOL put;
        VARIANT_BOOL useButton, isClientSide, enabled;
    } cases[] = {{VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE},
                 {1, VARIANT_FALSE, VARIANT_TRUE, 1},
                 {2, VARIANT_FALSE, VARIANT_TRUE, 2},
                 {VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.put);
        button->put_UseButton(c.put);
        EXPECT_EQ(S_OK, button->get_UseButton(&flag));
        EXPECT_EQ(c.useButton, flag);
        control->put_IsClientSide(c.put);
        EXPECT_EQ(S_OK, control->get_IsClientSide(&flag));
        EXPECT_EQ(c.isClientSide, flag);
        control->put_Enabled(c.put);
        EXPECT_EQ(S_OK, control->get_Enabled(&flag));
        EXPECT_EQ(c.enabled, flag);
    }
    // Any kind is stored; the object stays a button.
    EXPECT_EQ(S_OK, control->put_Kind(vxTBComboBoxControl));
    VxToolbarControlKindEnum kind{};
    control->get_Kind(&kind);
    EXPECT_EQ(vxTBComboBoxControl, kind);
    CComPtr<IUnknown> combo;
    // Kind is a stored value and does not decide the interfaces: after the combo box kind is set,
    // the combo box interface is still refused and ClassName stays the button's.
    EXPECT_EQ(E_NOINTERFACE, control->QueryInterface(IID_IVMXToolbarComboBoxControl, reinterpret_cast<void**>(&combo)));
    CComBSTR className;
    control->get_ClassName(&className);
    EXPECT_EQ(L"ToolbarButtonControl", Text(className));

    // Null out pointers: E_POINTER, but E_INVALIDARG for the getters that answer so.
    EXPECT_EQ(E_INVALIDARG, control->get_IsClientSide(nullptr));
    EXPECT_EQ(E_POINTER, control->get_Kind(nullptr));
    EXPECT_EQ(E_POINTER, control->get_Enabled(nullptr));
    EXPECT_EQ(E_POINTER, control->get_Width(nullptr));
    EXPECT_EQ(E_POINTER, control->GetWidthAndUnit(nullptr));
    EXPECT_EQ(E_POINTER, control->get_ClassName(nullptr));
    EXPECT_EQ(E_POINTER, button->get_UseButton(nullptr));
    EXPECT_EQ(E_POINTER, button->get_PartnerControl(nullptr));
    // The temporary control goes at the end of this statement, but the queried pointer holds a
    // reference of its own.
    CComPtr<IVMXToolbarComboBoxControl> comboBox = Query<IVMXToolbarComboBoxControl>(CreateControl(kControls[4]));
    EXPECT_EQ(E_POINTER, comboBox->get_SelectedIndex(nullptr));
    EXPECT_EQ(E_POINTER, comboBox->get_ListItems(nullptr));
    EXPECT_EQ(E_INVALIDARG, comboBox->get_MaxItemsPerMenu(nullptr));
    EXPECT_EQ(E_INVALIDARG, comboBox->get_MenuNumber(nullptr));
    EXPECT_EQ(E_INVALIDARG, comboBox->get_Left(nullptr));
    EXPECT_EQ(E_INVALIDARG, comboBox->get_Top(nullptr));
    CComPtr<IVMXToolbarTextBoxControl> textBox = Query<IVMXToolbarTextBoxControl>(CreateControl(kControls[3]));
    EXPECT_EQ(E_INVALIDARG, textBox->get_IsMultiLine(nullptr));
    EXPECT_EQ(S_OK, textBox->put_IsMultiLine(2));
    // The 2 comes back as VARIANT_TRUE, so this flag is made a truth value like IsClientSide.
    EXPECT_EQ(S_OK, textBox->get_IsMultiLine(&flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    CComPtr<IVMXToolbarSeparatorControl> separator = Query<IVMXToolbarSeparatorControl>(CreateControl(kControls[0]));
    EXPECT_EQ(E_INVALIDARG, separator->get_IsLineSeparator(nullptr));
    // The flag still holds VARIANT_TRUE from the text box, so the getter must write VARIANT_FALSE.
    EXPECT_EQ(S_OK, separator->get_IsLineSeparator(&flag));
    EXPECT_EQ(VARIANT_FALSE, flag);
}

TEST(ToolbarControls, SizeTextsAreBuiltOnceAndKept)
{
    // 12.34 is rounded to one decimal, 7 gains one, and null and empty units add nothing. 2.25 and
    // -0.25 are exact in binary and so true halves: they give 2.3 and -0.3, where rounding half to
    // even would give 2.2 and -0.2.
    const struct {
        double value;
        const wchar_t* unit;
        const wchar_t* text;
    } cases[] = {
        {120, L"px", L"120.0px"}, {12.34, L"em", L"12.3em"}, {-3.5, nullptr, L"-3.5"},
        {7, L"%", L"7.0%"},       {2.25, L"pt", L"2.3pt"},   // halves round away from zero
        {-0.25, L"", L"-0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        // Each case needs a new control, because the first call of a text getter fixes its text.
        // Size and unit are therefore put before the first call.
        CComPtr<IVMXToolbarControlBase> control = NewButton();
        control->put_Width(c.value);
        control->put_WidthUnit(const_cast<BSTR>(c.unit));
        control->put_Height(c.value);
        control->put_HeightUnit(const_cast<BSTR>(c.unit));
        CComBSTR width, height;
        EXPECT_EQ(S_OK, control->GetWidthAndUnit(&width));
        EXPECT_EQ(c.text, Text(width));
        EXPECT_EQ(S_OK, control->GetHeightAndUnit(&height));
        EXPECT_EQ(c.text, Text(height));
    }

    // Fixed at first use: later changes of size and unit do not reach the texts, and the Ex
    // pointers stay valid and unchanged.
    CComPtr<IVMXToolbarControlBase> control = NewLabel();
    CComPtr<IVMXToolbarControlBaseEx> ex = Query<IVMXToolbarControlBaseEx>(control);
    control->put_Width(120);
    control->put_WidthUnit(const_cast<BSTR>(L"px"));
    LPWSTR widthHeld = nullptr, heightHeld = nullptr;
    EXPECT_EQ(S_OK, ex->GetWidthAndUnit(&widthHeld));
    EXPECT_STREQ(L"120.0px", widthHeld);
    control->put_Height(5);  // the height text is made by its own first call, after this
    control->put_Width(80);
    control->put_WidthUnit(const_cast<BSTR>(L"em"));
    CComBSTR width, height;
    // The base getter gives the text that the Ex getter built, so both share one stored text per
    // size.
    control->GetWidthAndUnit(&width);
    EXPECT_EQ(L"120.0px", Text(width));
    LPWSTR again = nullptr;
    ex->GetWidthAndUnit(&again);
    EXPECT_EQ(widthHeld, again);
    EXPECT_STREQ(L"120.0px", widthHeld);
    control->GetHeightAndUnit(&height);
    // The height was put to 5 before the first call of its getter, so the text shows it, while the
    // width text still shows 120 after 80 was put. No height unit was set.
    EXPECT_EQ(L"5.0", Text(height));
    EXPECT_EQ(S_OK, ex->GetHeightAndUnit(&heightHeld));
    EXPECT_STREQ(L"5.0", heightHeld);
    EXPECT_EQ(E_POINTER, ex->GetWidthAndUnit(nullptr));
    EXPECT_EQ(E_POINTER, ex->GetHeightAndUnit(nullptr));

    // A very large number keeps all its digits.
    CComPtr<IVMXToolbarControlBase> wide = NewButton();
    wide->put_Width(1e100);
    wide->put_WidthUnit(const_cast<BSTR>(L"px"));
    CComBSTR large;
    EXPECT_EQ(S_OK, wide->GetWidthAndUnit(&large));
    const std::wstring text = Text(large);
    // The 1 and its 100 further digits make 101 characters, and .0px adds 4. The length is
    // asserted because substr(101) throws on a shorter text.
    ASSERT_EQ(101u + 4u, text.size()) << text;
    EXPECT_EQ(L"1", text.substr(0, 1));
    EXPECT_EQ(L".0px", text.substr(101));
}

TEST(ToolbarControls, CloneCopiesTheWalkedPropertiesOnly)
{
    CComPtr<IVMXToolbarControlBase> source = NewButton();
    CComPtr<IVMXToolbarButtonControl> button = Query<IVMXToolbarButtonControl>(source);
    // The partner carries a text of its own, so the test can see that a deep clone copied its
    // content and did not just make a new label.
    CComPtr<IVMXToolbarControlBase> partner = NewLabel();
    Query<IVMXToolbarLabelControl>(partner)->put_LabelText(const_cast<BSTR>(L"partner"));
    source->put_Name(const_cast<BSTR>(L"next"));
    source->put_Width(30);
    source->put_Height(20);
    source->put_WidthUnit(const_cast<BSTR>(L"px"));
    source->put_HeightUnit(const_cast<BSTR>(L"em"));
    // A kind other than the button's own shows that Clone copies the stored value and does not
    // keep the new object's default.
    source->put_Kind(vxTBTextBoxControl);
    // Enabled hands a 2 back as it is, which shows below that the clone receives VARIANT_TRUE
    // instead.
    source->put_Enabled(2);
    source->put_StyleClassName(const_cast<BSTR>(L"style"));
    source->put_Action(const_cast<BSTR>(L"go"));
    source->put_DisplayName(const_cast<BSTR>(L"Next page"));
    source->put_ImageName(const_cast<BSTR>(L"next.gif"));
    source->put_IsClientSide(VARIANT_TRUE);
    button->put_Tooltip(const_cast<BSTR>(L"Next"));
    button->put_UseButton(VARIANT_TRUE);
    button->put_PartnerControl(partner);
    CComBSTR sourceText;
    source->GetWidthAndUnit(&sourceText);  // the cached text is not copied either

    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        SCOPED_TRACE(deep);
        CComPtr<IVMXToolbarControlBase> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        CComPtr<IVMXToolbarButtonControl> cloneButton = Query<IVMXToolbarButtonControl>(clone);
        ASSERT_TRUE(cloneButton);
        EXPECT_EQ(L"next", Get(clone, &IVMXToolbarControlBase::get_Name));
        EXPECT_EQ(L"px", Get(clone, &IVMXToolbarControlBase::get_WidthUnit));
        EXPECT_EQ(L"em", Get(clone, &IVMXToolbarControlBase::get_HeightUnit));
        EXPECT_EQ(L"style", Get(clone, &IVMXToolbarControlBase::get_StyleClassName));
        double size = 0;
        clone->get_Width(&size);
        EXPECT_EQ(30.0, size);
        clone->get_Height(&size);
        EXPECT_EQ(20.0, size);
        VxToolbarControlKindEnum kind{};
        clone->get_Kind(&kind);
        EXPECT_EQ(vxTBTextBoxControl, kind);
        VARIANT_BOOL flag = 0;
        clone->get_Enabled(&flag);
        EXPECT_EQ(VARIANT_TRUE, flag);  // put as a truth value
        // Not walked: at their defaults in the clone.
        EXPECT_EQ(L"", Get(clone, &IVMXToolbarControlBase::get_Action));
        EXPECT_EQ(L"", Get(clone, &IVMXToolbarControlBase::get_DisplayName));
        EXPECT_EQ(L"", Get(clone, &IVMXToolbarControlBase::get_ImageName));
        clone->get_IsClientSide(&flag);
        EXPECT_EQ(VARIANT_FALSE, flag);
        CComBSTR tooltip;
        cloneButton->get_Tooltip(&tooltip);
        EXPECT_EQ(L"", Text(tooltip));
        cloneButton->get_UseButton(&flag);
        EXPECT_EQ(VARIANT_FALSE, flag);
        // The partner: a clone of it (deep) or the same object (shallow).
        CComPtr<IVMXToolbarControlBase> clonePartner;
        ASSERT_EQ(S_OK, cloneButton->get_PartnerControl(&clonePartner));
        ASSERT_TRUE(clonePartner);
        // Both sides are truth values: for a deep clone the identities must differ, for a shallow
        // one they must be the same.
        EXPECT_EQ(deep == VARIANT_FALSE, Identity(clonePartner) == Identity(partner));
        // Equal in both rounds, by content after a deep clone and by identity after a shallow one.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(partner, clonePartner));
        CComBSTR partnerText;
        Query<IVMXToolbarLabelControl>(clonePartner)->get_LabelText(&partnerText);
        EXPECT_EQ(L"partner", Text(partnerText));

        // The clone lacks Action, Tooltip, UseButton and others, yet is equal: Equals looks at the
        // same walked properties as Clone.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, source));
    }

    // A null partner stays null.
    button->put_PartnerControl(nullptr);
    CComPtr<IVMXToolbarControlBase> clone;
    // The source now has no partner, which a deep clone must take over as null and not try to
    // clone.
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &clone));
    CComPtr<IVMXToolbarControlBase> none;
    Query<IVMXToolbarButtonControl>(clone)->get_PartnerControl(&none);
    EXPECT_FALSE(none);
}

TEST(ToolbarControls, EqualsComparesTheWalkedPropertiesOnly)
{
    using Change = void (*)(IVMXToolbarControlBase*);
    // One change per row, made to one of two equal controls, and what Equals must answer
    // afterwards. VARIANT_FALSE marks a property that Equals walks, VARIANT_TRUE one it passes
    // over. Enabled is walked, but as a truth value, so 1 equals the VARIANT_TRUE it starts with.
    const struct {
        const char* what;
        int controlClass;  // index into kControls
        // Lambdas without captures convert to this plain function pointer; those that need a
        // derived interface query it from the base pointer.
        Change change;
        VARIANT_BOOL equal;
    } cases[] = {
        {"Name", 1, [](IVMXToolbarControlBase* c) { c->put_Name(const_cast<BSTR>(L"x")); }, VARIANT_FALSE},
        {"Width", 1, [](IVMXToolbarControlBase* c) { c->put_Width(1); }, VARIANT_FALSE},
        {"Height", 1, [](IVMXToolbarControlBase* c) { c->put_Height(1); }, VARIANT_FALSE},
        {"WidthUnit", 1, [](IVMXToolbarControlBase* c) { c->put_WidthUnit(const_cast<BSTR>(L"px")); }, VARIANT_FALSE},
        {"HeightUnit case", 1, [](IVMXToolbarControlBase* c) { c->put_HeightUnit(const_cast<BSTR>(L"PX")); },
         VARIANT_FALSE},
        {"Kind", 0, [](IVMXToolbarControlBase* c) { c->put_Kind(vxTBLabelControl); }, VARIANT_FALSE},
        {"Enabled false", 1, [](IVMXToolbarControlBase* c) { c->put_Enabled(VARIANT_FALSE); }, VARIANT_FALSE},
        {"Enabled 1 is true", 1, [](IVMXToolbarControlBase* c) { c->put_Enabled(1); }, VARIANT_TRUE},
        {"StyleClassName", 1, [](IVMXToolbarControlBase* c) { c->put_StyleClassName(const_cast<BSTR>(L"s")); },
         VARIANT_FALSE},
        {"Action", 1, [](IVMXToolbarControlBase* c) { c->put_Action(const_cast<BSTR>(L"a")); }, VARIANT_TRUE},
        {"DisplayName", 1, [](IVMXToolbarControlBase* c) { c->put_DisplayName(const_cast<BSTR>(L"d")); },
         VARIANT_TRUE},
        {"ImageName", 1, [](IVMXToolbarControlBase* c) { c->put_ImageName(const_cast<BSTR>(L"i")); }, VARIANT_TRUE},
        {"IsClientSide", 1, [](IVMXToolbarControlBase* c) { c->put_IsClientSide(VARIANT_TRUE); }, VARIANT_TRUE},
        {"UseButton", 1,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarButtonControl>(c)->put_UseButton(VARIANT_TRUE); },
         VARIANT_TRUE},
        {"Tooltip", 1,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarButtonControl>(c)->put_Tooltip(const_cast<BSTR>(L"t")); },
         VARIANT_TRUE},
        {"PartnerControl", 1,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarButtonControl>(c)->put_PartnerControl(NewLabel()); },
         VARIANT_FALSE},
        {"LabelText", 2,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarLabelControl>(c)->put_LabelText(const_cast<BSTR>(L"l")); },
         VARIANT_FALSE},
        {"DefaultText", 3,
         [](IVMXToolbarControlBase* c) {
             Query<IVMXToolbarTextBoxControl>(c)->put_DefaultText(const_cast<BSTR>(L"d"));
         },
         VARIANT_FALSE},
        {"IsMultiLine", 3,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarTextBoxControl>(c)->put_IsMultiLine(VARIANT_TRUE); },
         VARIANT_TRUE},
        {"SelectedIndex", 4,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarComboBoxControl>(c)->put_SelectedIndex(1); },
         VARIANT_FALSE},
        {"MaxItemsPerMenu, MenuNumber, Left, Top, prefix, suffix", 4,
         [](IVMXToolbarControlBase* c) {
             // Six properties share one row because none of them is walked: if a single one were,
             // the two would differ and the row would fail.
             CComPtr<IVMXToolbarComboBoxControl> combo = Query<IVMXToolbarComboBoxControl>(c);
             combo->put_MaxItemsPerMenu(5);
             combo->put_MenuNumber(2);
             combo->put_Left(1);
             combo->put_Top(2);
             combo->put_ClientSidePrefix(const_cast<BSTR>(L"p"));
             combo->put_ClientSideSuffix(const_cast<BSTR>(L"s"));
         },
         VARIANT_TRUE},
        {"IsLineSeparator", 0,
         [](IVMXToolbarControlBase* c) { Query<IVMXToolbarSeparatorControl>(c)->put_IsLineSeparator(VARIANT_TRUE); },
         VARIANT_TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CComPtr<IVMXToolbarControlBase> a = CreateControl(kControls[c.controlClass]);
        CComPtr<IVMXToolbarControlBase> b = CreateControl(kControls[c.controlClass]);
        // Without equal controls to start with, an unequal answer would say nothing about the
        // change.
        ASSERT_EQ(VARIANT_TRUE, EqualsOf(a, b));
        c.change(b);
        EXPECT_EQ(c.equal, EqualsOf(a, b));
        EXPECT_EQ(c.equal, EqualsOf(b, a));
    }
}

TEST(ToolbarControls, CopyAndCompareAcrossClassesAndWithItself)
{
    CComPtr<IVMXToolbarControlBase> button = NewButton();
    CComPtr<IVMXToolbarControlBase> label = NewLabel();
    button->put_Name(const_cast<BSTR>(L"b"));
    // Another control class: unequal on compare, E_NOINTERFACE on copy with nothing copied.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(button, label));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(label, button));
    EXPECT_EQ(E_NOINTERFACE, button->CopyTo(label, VARIANT_TRUE));
    // The button has the name b, so the empty name read from the label shows that the base
    // properties both classes share were not copied either.
    EXPECT_EQ(L"", Get(label, &IVMXToolbarControlBase::get_Name));
    // Itself: nothing copied, equal without a walk.
    EXPECT_EQ(S_OK, button->CopyTo(button, VARIANT_FALSE));
    EXPECT_EQ(L"b", Get(button, &IVMXToolbarControlBase::get_Name));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(button, button));
    // 0x1234 is neither truth value, so it shows that a rejected Equals does not write the result.
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(E_POINTER, button->Equals(nullptr, &flag));
    EXPECT_EQ(0x1234, flag);
    EXPECT_EQ(E_POINTER, button->Equals(button, nullptr));
    EXPECT_EQ(E_POINTER, button->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, button->Clone(VARIANT_TRUE, nullptr));

    // CopyTo leaves the target's unwalked properties as they were.
    CComPtr<IVMXToolbarControlBase> target = NewButton();
    // The source's Action is empty, so a copy of it would wipe out the text put here.
    target->put_Action(const_cast<BSTR>(L"keep"));
    EXPECT_EQ(S_OK, button->CopyTo(target, VARIANT_TRUE));
    EXPECT_EQ(L"b", Get(target, &IVMXToolbarControlBase::get_Name));
    EXPECT_EQ(L"keep", Get(target, &IVMXToolbarControlBase::get_Action));
}

TEST(ToolbarControls, PartnerCyclesFailInsteadOfRecursing)
{
    CComPtr<IVMXToolbarControlBase> a = NewButton();
    CComPtr<IVMXToolbarControlBase> b = NewButton();
    // The two buttons name each other as partner, so a deep clone of a needs a clone of b, which
    // needs a clone of a again, and so on.
    Query<IVMXToolbarButtonControl>(a)->put_PartnerControl(b);
    // Each button now keeps the other alive, which the smart pointers alone cannot undo; the end
    // of the test sets the partners to null for that.
    Query<IVMXToolbarButtonControl>(b)->put_PartnerControl(a);

    CComPtr<IVMXToolbarControlBase> clone;
    // The call has to come back with an error and no half-made clone; running on would use up the
    // stack.
    EXPECT_TRUE(FAILED(a->Clone(VARIANT_TRUE, &clone)));
    EXPECT_FALSE(clone);
    // A shallow clone shares the partner and does not recurse.
    ASSERT_EQ(S_OK, a->Clone(VARIANT_FALSE, &clone));
    CComPtr<IVMXToolbarControlBase> partner;
    Query<IVMXToolbarButtonControl>(clone)->get_PartnerControl(&partner);
    EXPECT_EQ(Identity(b), Identity(partner));

    // Two self-partnered buttons: the comparison would call itself.
    CComPtr<IVMXToolbarControlBase> c = NewButton();
    CComPtr<IVMXToolbarControlBase> d = NewButton();
    // Comparing c with d means comparing their partners, which are c and d again. Two objects are
    // used because an object compared with itself is equal without a walk.
    Query<IVMXToolbarButtonControl>(c)->put_PartnerControl(c);
    Query<IVMXToolbarButtonControl>(d)->put_PartnerControl(d);
    VARIANT_BOOL equal = 0;
    EXPECT_TRUE(FAILED(c->Equals(d, &equal)));
    // Break the cycles so the objects can go.
    for (IVMXToolbarControlBase* x : {a.p, b.p, c.p, d.p})
        Query<IVMXToolbarButtonControl>(x)->put_PartnerControl(nullptr);
}

TEST(ToolbarControls, ComboBoxListItems)
{
    CComPtr<IVMXToolbarComboBoxControl> combo = Query<IVMXToolbarComboBoxControl>(CreateControl(kControls[4]));
    CComPtr<IVMXToolbarComboBoxControl> other = Query<IVMXToolbarComboBoxControl>(CreateControl(kControls[4]));
    // Each combo box starts with an empty collection of its own.
    CComPtr<IVMXToolbarListItemCollection> items, otherItems;
    ASSERT_EQ(S_OK, combo->get_ListItems(&items));
    ASSERT_TRUE(items);
    other->get_ListItems(&otherItems);
    // A collection shared by the combo boxes would show an item added to one in the other.
    EXPECT_NE(Identity(items), Identity(otherItems));
    long count = -1;
    EXPECT_EQ(S_OK, items->get_Count(&count));
    EXPECT_EQ(0, count);
    long number = -1;
    double position = -1;
    EXPECT_EQ(S_OK, combo->get_SelectedIndex(&number));
    EXPECT_EQ(0, number);
    EXPECT_EQ(S_OK, combo->get_MaxItemsPerMenu(&number));
    EXPECT_EQ(0, number);
    EXPECT_EQ(S_OK, combo->get_MenuNumber(&number));
    EXPECT_EQ(0, number);
    EXPECT_EQ(S_OK, combo->get_Left(&position));
    EXPECT_EQ(0.0, position);
    EXPECT_EQ(S_OK, combo->get_Top(&position));
    EXPECT_EQ(0.0, position);
    combo->put_SelectedIndex(7);  // no range check
    combo->get_SelectedIndex(&number);
    EXPECT_EQ(7, number);

    CComPtr<IVMXToolbarListItem> item = Create<IVMXToolbarListItem>(L"ToolbarListItem");
    item->put_DisplayName(const_cast<BSTR>(L"Page 1"));
    item->put_Value(const_cast<BSTR>(L"1"));
    ASSERT_EQ(S_OK, items->Add(item));

    // Deep clone: a new collection with a clone of the item; shallow: the same collection.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        SCOPED_TRACE(deep);
        CComPtr<IVMXToolbarControlBase> clone;
        ASSERT_EQ(S_OK, combo->Clone(deep, &clone));
        CComPtr<IVMXToolbarListItemCollection> cloneItems;
        Query<IVMXToolbarComboBoxControl>(clone)->get_ListItems(&cloneItems);
        ASSERT_TRUE(cloneItems);
        EXPECT_EQ(deep == VARIANT_FALSE, Identity(cloneItems) == Identity(items));
        cloneItems->get_Count(&count);
        ASSERT_EQ(1, count);
        CComPtr<IVMXToolbarListItem> cloneItem;
        cloneItems->get_Item(0, &cloneItem);
        // The items follow the collection: cloned with it when deep, shared when shallow.
        EXPECT_EQ(deep == VARIANT_FALSE, Identity(cloneItem) == Identity(item));
        CComBSTR text;
        cloneItem->get_DisplayName(&text);
        EXPECT_EQ(L"Page 1", Text(text));
        // SelectedIndex was put to 7 and is one of the compared properties, so equality also means
        // that it was copied.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(combo, clone));
    }

    // Collections compare item by item; a null collection differs from an empty one.
    CComPtr<IVMXToolbarControlBase> copy;
    // The clone is deep because the item is changed through it; with a shared item both sides
    // would change together and stay equal.
    ASSERT_EQ(S_OK, combo->Clone(VARIANT_TRUE, &copy));
    CComPtr<IVMXToolbarListItemCollection> copyItems;
    Query<IVMXToolbarComboBoxControl>(copy)->get_ListItems(&copyItems);
    CComPtr<IVMXToolbarListItem> copyItem;
    copyItems->get_Item(0, &copyItem);
    // One value inside one item, 2 instead of 1, is enough to make the combo boxes unequal.
    copyItem->put_Value(const_cast<BSTR>(L"2"));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(combo, copy));

    EXPECT_EQ(S_OK, other->put_ListItems(nullptr));
    CComPtr<IVMXToolbarListItemCollection> none;
    EXPECT_EQ(S_OK, other->get_ListItems(&none));
    EXPECT_FALSE(none);
    CComPtr<IVMXToolbarControlBase> fresh = CreateControl(kControls[4]);
    // The first has no collection and the fresh one has its empty one, so null and empty are not
    // taken for the same.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(other, fresh));
    // A null collection is copied as null.
    CComPtr<IVMXToolbarControlBase> noneClone;
    ASSERT_EQ(S_OK, other->Clone(VARIANT_TRUE, &noneClone));
    Query<IVMXToolbarComboBoxControl>(noneClone)->get_ListItems(&none);
    EXPECT_FALSE(none);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(other, noneClone));
    // Setting the collection holds the given one.
    EXPECT_EQ(S_OK, other->put_ListItems(items));
    other->get_ListItems(&none);
    // The getter returns the very collection that was put, not a copy, so both combo boxes now
    // share it.
    EXPECT_EQ(Identity(items), Identity(none));
}

TEST(ToolbarListItem, ValuesCloneAndCompare)
{
    CComPtr<IVMXToolbarListItem> item = Create<IVMXToolbarListItem>(L"ToolbarListItem");
    CComPtr<IVMXToolbarListItemEx> ex = Query<IVMXToolbarListItemEx>(item);
    // A raw BSTR is used because Text would turn null into an empty string and hide the
    // difference.
    BSTR text = nullptr;
    ASSERT_EQ(S_OK, item->get_DisplayName(&text));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(0u, SysStringLen(text));
    SysFreeString(text);
    CComBSTR className;
    EXPECT_EQ(S_OK, item->get_ClassName(&className));
    EXPECT_EQ(L"ToolbarListItem", Text(className));
    EXPECT_EQ(Identity(item), Identity(Query<IVMXToolbarListItem>(item)));
    Query<IDispatch>(item);
    CComPtr<IUnknown> none;
    EXPECT_EQ(E_NOINTERFACE, item->QueryInterface(__uuidof(ISPersistXml), reinterpret_cast<void**>(&none)));
    EXPECT_EQ(E_NOINTERFACE, item->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&none)));
    CComPtr<ISupportErrorInfo> support = Query<ISupportErrorInfo>(item);
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IVMXToolbarListItem));
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IVMXToolbarListItemEx));

    item->put_DisplayName(const_cast<BSTR>(L"A"));
    item->put_Value(const_cast<BSTR>(L"v"));
    LPWSTR held = nullptr;
    EXPECT_EQ(S_OK, ex->getDisplayName(&held));
    EXPECT_STREQ(L"A", held);
    EXPECT_EQ(S_OK, ex->getValue(&held));
    EXPECT_STREQ(L"v", held);
    EXPECT_EQ(E_POINTER, ex->getValue(nullptr));
    EXPECT_EQ(E_POINTER, item->get_Value(nullptr));

    CComPtr<IVMXToolbarListItem> clone;
    ASSERT_EQ(S_OK, item->Clone(VARIANT_TRUE, &clone));
    VARIANT_BOOL equal = 0;
    EXPECT_EQ(S_OK, item->Equals(clone, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Case-sensitive; the value counts too.
    clone->put_DisplayName(const_cast<BSTR>(L"a"));
    EXPECT_EQ(S_OK, item->Equals(clone, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    // Puts the name back, so the next unequal answer comes from the value alone.
    clone->put_DisplayName(const_cast<BSTR>(L"A"));
    clone->put_Value(nullptr);
    CComBSTR value;
    clone->get_Value(&value);
    EXPECT_EQ(L"", Text(value));
    EXPECT_EQ(S_OK, item->Equals(clone, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(S_OK, item->CopyTo(clone, VARIANT_FALSE));
    EXPECT_EQ(S_OK, clone->Equals(item, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

namespace {

// An outer object that aggregates one of the classes and hands its own identity out.
class Outer final : public TestComObject<Outer, IUnknown> {
public:
    // The outer object claims no interface of its own here; the test reaches the aggregated one
    // through the inner IUnknown it keeps.
    bool Answers(REFIID) const { return false; }
};

}  // namespace

TEST(ToolbarControls, EveryClassCanBeAggregated)
{
    for (const wchar_t* name : {L"ToolbarSeparatorControl", L"ToolbarButtonControl", L"ToolbarLabelControl",
                                L"ToolbarTextBoxControl", L"ToolbarComboBoxControl", L"ToolbarListItem"}) {
        SCOPED_TRACE(testing::Message() << name);
        // Held by a plain pointer, so the test gives back its reference by hand at the end of the
        // round.
        Outer* outer = new Outer;
        CLSID clsid;
        ASSERT_EQ(S_OK, CLSIDFromProgID((std::wstring(L"VelmoraDadided.") + name).c_str(), &clsid));
        // COM demands IID_IUnknown when an outer object is given. What comes back is the inner
        // object's own IUnknown, the one pointer whose queries and count do not go to the outer
        // object; without it the inner object could not be reached or released.
        IUnknown* inner = nullptr;
        ASSERT_EQ(S_OK, CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                         reinterpret_cast<void**>(&inner)));
        IDispatch* dispatch = nullptr;
        ASSERT_EQ(S_OK, inner->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)));
        IUnknown* identity = nullptr;
        // An interface of the inner object other than that IUnknown passes QueryInterface, AddRef
        // and Release on to the outer object, so this query must give the outer's IUnknown.
        dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
        EXPECT_EQ(static_cast<IUnknown*>(outer), identity);  // delegates to the outer object
        // The identity and dispatch references are counted on the outer object and go first, then
        // the inner reference that keeps the aggregated object, and the outer one last.
        identity->Release();
        dispatch->Release();
        inner->Release();
        outer->Release();
    }
}
