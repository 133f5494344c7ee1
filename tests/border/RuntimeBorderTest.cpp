// The border as a client sees it: created by ProgID through COM, filled, cloned, copied, compared
// and saved to and loaded from the real MSXML.
#include <gtest/gtest.h>

#include <comdef.h>

#include <string>
#include <type_traits>
#include <vector>

#include "ObjectChecks.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlObjectElements.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// The ProgID used here carries no number, while the border reports its class name and XML type as
// VelmoraDadided13.RuntimeBorder.
CComPtr<IVMXRuntimeBorder> NewBorder() { return CreateRegistered<IVMXRuntimeBorder>(L"VelmoraDadided.RuntimeBorder"); }

// The nine values of a border held together, so that a test can write, read and compare them in
// one step. The braced lists in the tests depend on this member order, in which OverriddenInfo
// comes last although copy and save take it first.
struct Values {
    // Kept as long and not as RdmLineStyle, so that numbers with no named style, such as 9 or -1,
    // can be written and compared.
    long left, right, top, bottom;
    OLE_COLOR background, color;
    VARIANT_BOOL shadow, tight;
    long overridden;
};

// The style getters write an RdmLineStyle, so each style passes through a local before it is
// widened to long.
Values Read(IVMXRuntimeBorder* b)
{
    Values v{};
    RdmLineStyle style;
    b->get_LeftLineStyle(&style), v.left = style;
    b->get_RightLineStyle(&style), v.right = style;
    b->get_TopLineStyle(&style), v.top = style;
    b->get_BottomLineStyle(&style), v.bottom = style;
    b->get_BackgroundColor(&v.background);
    b->get_BorderColor(&v.color);
    b->get_HasDropShadow(&v.shadow);
    b->get_EnableTightHorizontal(&v.tight);
    b->get_OverriddenInfo(&v.overridden);
    return v;
}

// Values go to the setters as they stand, so a flag of 2 reaches the border as 2 and it is the
// border that has to normalise it.
void Write(IVMXRuntimeBorder* b, const Values& v)
{
    b->put_LeftLineStyle(static_cast<RdmLineStyle>(v.left));
    b->put_RightLineStyle(static_cast<RdmLineStyle>(v.right));
    b->put_TopLineStyle(static_cast<RdmLineStyle>(v.top));
    b->put_BottomLineStyle(static_cast<RdmLineStyle>(v.bottom));
    b->put_BackgroundColor(v.background);
    b->put_BorderColor(v.color);
    b->put_HasDropShadow(v.shadow);
    b->put_EnableTightHorizontal(v.tight);
    b->put_OverriddenInfo(v.overridden);
}

// The expected values come first. Comparing member by member lets a failure name the value that
// differs.
void ExpectValues(const Values& e, const Values& a)
{
    EXPECT_EQ(e.left, a.left);
    EXPECT_EQ(e.right, a.right);
    EXPECT_EQ(e.top, a.top);
    EXPECT_EQ(e.bottom, a.bottom);
    EXPECT_EQ(e.background, a.background);
    EXPECT_EQ(e.color, a.color);
    EXPECT_EQ(e.shadow, a.shadow);
    EXPECT_EQ(e.tight, a.tight);
    EXPECT_EQ(e.overridden, a.overridden);
}

// Each value differs from that of a new border, so a value lost in a copy or load shows up. 0x1C5
// is 256 + 128 + 64 + 4 + 1 = 453, the number expected in the XML.
const Values kSample = {1, 2, 3, 4, 0x123456, 0x00FF00, VARIANT_TRUE, VARIANT_TRUE, 0x1C5};

// A border of another implementation, standing in as the other side of a copy or compare: it
// forwards to a real border, logs each getter and setter called on it, keeps the flag values
// handed to its two flag setters, and answers failWith from the method named failAt.
class SpyBorder final : public TestComObject<SpyBorder, IVMXRuntimeBorder> {
public:
    explicit SpyBorder(IVMXRuntimeBorder* inner) : inner(inner) {}
    // Answers to the border interface and IDispatch alone, so a copy or compare has just the
    // public border methods to work with.
    bool Answers(REFIID iid) const { return iid == IID_IVMXRuntimeBorder || iid == IID_IDispatch; }

    // Can be replaced during a test, which puts a fresh border behind the same spy.
    CComPtr<IVMXRuntimeBorder> inner;
    std::vector<std::wstring> calls;
    std::vector<VARIANT_BOOL> flagsPassed;
    // The full method name with its prefix, such as get_RightLineStyle. As long as it matches no
    // logged name, each property call is forwarded.
    std::wstring failAt;
    HRESULT failWith = E_FAIL;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    // Whole-object methods are not forwarded, so the border under test gets an error if it hands
    // the copy or compare over to the other side.
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXRuntimeBorder**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IVMXRuntimeBorder*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXRuntimeBorder*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP IsPropertyOverridden(VxOverriddenPropertyEnum, VARIANT_BOOL*) override { return E_NOTIMPL; }

// Each use makes a getter and a setter. The name is logged before it is compared with failAt, so a
// failing call is in the log too, but it never reaches inner, whose value stays as it was. The
// test for VARIANT_BOOL is an ordinary if, compiled for every type, which is why the value is cast
// before it is stored.
#define SPY_PROPERTY(name, type)                                                   \
    STDMETHODIMP get_##name(type* value) override                                  \
    {                                                                              \
        calls.push_back(L"get_" L## #name);                                        \
        return failAt == calls.back() ? failWith : inner->get_##name(value);       \
    }                                                                              \
    STDMETHODIMP put_##name(type value) override                                   \
    {                                                                              \
        calls.push_back(L"put_" L## #name);                                        \
        if (std::is_same_v<type, VARIANT_BOOL>)                                    \
            flagsPassed.push_back(static_cast<VARIANT_BOOL>(value));               \
        return failAt == calls.back() ? failWith : inner->put_##name(value);       \
    }
    // The type given here also decides what is recorded: only HasDropShadow and
    // EnableTightHorizontal add to flagsPassed.
    SPY_PROPERTY(LeftLineStyle, RdmLineStyle)
    SPY_PROPERTY(RightLineStyle, RdmLineStyle)
    SPY_PROPERTY(TopLineStyle, RdmLineStyle)
    SPY_PROPERTY(BottomLineStyle, RdmLineStyle)
    SPY_PROPERTY(HasDropShadow, VARIANT_BOOL)
    SPY_PROPERTY(BackgroundColor, OLE_COLOR)
    SPY_PROPERTY(BorderColor, OLE_COLOR)
    SPY_PROPERTY(EnableTightHorizontal, VARIANT_BOOL)
    SPY_PROPERTY(OverriddenInfo, long)
#undef SPY_PROPERTY
};

// The order in which copy and compare take the values.
const std::vector<std::wstring> kWalkOrder = {L"OverriddenInfo", L"LeftLineStyle", L"RightLineStyle",
                                              L"TopLineStyle", L"BottomLineStyle", L"BackgroundColor",
                                              L"BorderColor", L"HasDropShadow", L"EnableTightHorizontal"};

// Builds the log expected after the first count steps of the walk: Calls(L"get_", 4) ends with
// get_TopLineStyle. The count must not exceed the nine names, because the index is not checked.
std::vector<std::wstring> Calls(const wchar_t* prefix, size_t count)
{
    std::vector<std::wstring> calls;
    for (size_t i = 0; i < count; ++i)
        calls.push_back(prefix + kWalkOrder[i]);
    return calls;
}

}  // namespace

TEST(RuntimeBorder, DefaultsAndPropertyValues)
{
    CComPtr<IVMXRuntimeBorder> border = NewBorder();
    ExpectValues({0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF, VARIANT_FALSE, VARIANT_FALSE, 0}, Read(border));

    // Any value is stored; a non-zero flag reads as VARIANT_TRUE.
    Write(border, {9, -1, 4, 0, 0, 0x80000005, 2, 1, -1});
    // 0x80000005 has the high bit set, the OLE_COLOR form of a system colour, and comes back
    // without being turned into an RGB value.
    ExpectValues({9, -1, 4, 0, 0, 0x80000005, VARIANT_TRUE, VARIANT_TRUE, -1}, Read(border));
    // One getter for each kind of value: a style, a flag and a number.
    EXPECT_EQ(E_POINTER, border->get_LeftLineStyle(nullptr));
    EXPECT_EQ(E_POINTER, border->get_HasDropShadow(nullptr));
    EXPECT_EQ(E_POINTER, border->get_OverriddenInfo(nullptr));
}

TEST(RuntimeBorder, IsPropertyOverriddenTestsOneBitPerValue)
{
    CComPtr<IVMXRuntimeBorder> border = NewBorder();
    // Indexed by the property's enum value. The bits do not simply double from one to the next:
    // property 5 has 0x100, 6 has 0x80 and 7 has 0x10.
    const long bits[] = {0x1, 0x2, 0x4, 0x8, 0x40, 0x100, 0x80, 0x10};
    for (long property = 0; property < 8; ++property) {
        border->put_OverriddenInfo(bits[property]);
        // The range runs past both ends. With -1 and 8 to 12 no property is meant, and the answer
        // is still S_OK with VARIANT_FALSE.
        for (long asked = -1; asked <= 12; ++asked) {
            // Neither VARIANT_TRUE nor VARIANT_FALSE, so a result that was never written fails the
            // comparison.
            VARIANT_BOOL overridden = 0x1234;
            EXPECT_EQ(S_OK, border->IsPropertyOverridden(static_cast<VxOverriddenPropertyEnum>(asked), &overridden));
            EXPECT_EQ(asked == property ? VARIANT_TRUE : VARIANT_FALSE, overridden)
                << "bits " << bits[property] << " asked " << asked;
        }
    }
    // The eight bits add up to 0xF + 0x10 + 0x40 + 0x80 + 0x100 = 0x1DF.
    border->put_OverriddenInfo(~0x1DF);  // every bit but the eight, 0x20 included
    for (long asked = 0; asked < 8; ++asked) {
        // Starts as true, so the false expected below must have been written by the call.
        VARIANT_BOOL overridden = VARIANT_TRUE;
        border->IsPropertyOverridden(static_cast<VxOverriddenPropertyEnum>(asked), &overridden);
        EXPECT_EQ(VARIANT_FALSE, overridden) << asked;
    }
    EXPECT_EQ(E_POINTER, border->IsPropertyOverridden(vxOverriddenPropertyLeftLineStyle, nullptr));
}

TEST(RuntimeBorder, InterfacesAndClassName)
{
    CComPtr<IVMXRuntimeBorder> border = NewBorder();
    CComBSTR name;
    EXPECT_EQ(S_OK, border->get_ClassName(&name));
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeBorder", name);
    CComBSTR xmlName;
    EXPECT_EQ(S_OK, PersistOf(border)->GetXmlClassName(&xmlName));
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeBorder", xmlName);

    ULONG count = 0;
    IID* ids = nullptr;
    // The array comes from the COM task allocator and belongs to the caller, who frees it with
    // CoTaskMemFree.
    ASSERT_EQ(S_OK, PersistOf(border)->GetInterfaceIds(&count, &ids));
    const std::vector<IID> expected = {IID_IVMXRuntimeBorder, IID_IDispatch, __uuidof(ISPersistXml),
                                       IID_ISupportErrorInfo};
    // Stops the test on a wrong count, since the loop uses count to index expected as well.
    ASSERT_EQ(expected.size(), count);
    for (ULONG i = 0; i < count; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    CoTaskMemFree(ids);

    CComPtr<IUnknown> internal;
    // IVMXObject is not offered to clients, although the header for it is at hand here.
    EXPECT_EQ(E_NOINTERFACE, border->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&internal)));
    CComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, border->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IVMXRuntimeBorder));
    // S_FALSE is a success code, so the exact value is compared; a SUCCEEDED test could not tell
    // the two answers apart.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
}

TEST(RuntimeBorder, CloneCopyToAndEquals)
{
    CComPtr<IVMXRuntimeBorder> source = NewBorder();
    Write(source, kSample);
    // A border holds plain values and no child objects, so deep and shallow clones must come out
    // the same.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXRuntimeBorder> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        ExpectValues(kSample, Read(clone));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));
    }
    CComPtr<IVMXRuntimeBorder> target = NewBorder();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_TRUE));
    ExpectValues(kSample, Read(target));
    // Source and target are one object here, and its values must survive being copied onto
    // themselves.
    EXPECT_EQ(S_OK, source->CopyTo(source, VARIANT_FALSE));
    ExpectValues(kSample, Read(source));
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(E_POINTER, source->Equals(nullptr, &flag));
    // A null argument is refused before the result is touched. This differs from a getter that
    // fails during the compare, which leaves VARIANT_TRUE behind.
    EXPECT_EQ(0x1234, flag);
    EXPECT_EQ(E_POINTER, source->Equals(source, nullptr));

    // Each value on its own makes two borders unequal; flags compare as truth values.
    for (int which = 0; which < 9; ++which) {
        CComPtr<IVMXRuntimeBorder> other;
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &other));
        Values v = kSample;
        // One pointer for each value, in the order of Values. The colours are unsigned long and
        // may be reached through a long pointer. Entries 6 and 7 are null because a flag is
        // switched off and not incremented, so those two must be handled before the last branch
        // dereferences the entry.
        long* fields[] = {&v.left, &v.right, &v.top, &v.bottom, reinterpret_cast<long*>(&v.background),
                          reinterpret_cast<long*>(&v.color), nullptr, nullptr, &v.overridden};
        if (which == 6)
            v.shadow = VARIANT_FALSE;
        else if (which == 7)
            v.tight = VARIANT_FALSE;
        else
            *fields[which] += 1;
        Write(other, v);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, other)) << which;
    }
    CComPtr<IVMXRuntimeBorder> shadowTwo;
    source->Clone(VARIANT_TRUE, &shadowTwo);
    // Stored or read as a truth value, 2 is the same as the sample's VARIANT_TRUE, so the borders
    // stay equal.
    shadowTwo->put_HasDropShadow(2);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, shadowTwo));
}

TEST(RuntimeBorder, XmlFormAndRoundTrip)
{
    CComPtr<IVMXRuntimeBorder> source = NewBorder();
    Write(source, kSample);
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Border", nullptr);
    ASSERT_EQ(S_OK, PersistOf(source)->SaveXml(element, TRUE, nullptr));
    const std::vector<std::wstring> tags = {L"OverriddenInfo", L"LeftLineStyle", L"RightLineStyle",
                                            L"TopLineStyle", L"BottomLineStyle", L"BackgroundColor",
                                            L"BorderColor", L"HasDropShadow", L"EnableTightHorizontal"};
    // The children appear in the same order as the copy and compare walk, OverriddenInfo first.
    EXPECT_EQ(tags, ChildTags(element));
    // No xsi:type is expected here: SaveXml fills an element the caller made, and the type name is
    // added when the element is written through WriteObjectElement.
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(element));

    CComPtr<IXMLDOMElement> parsed = Child(Reparse(element), L"Border");
    ASSERT_NE(nullptr, parsed.p);
    // Runs parallel to tags. Styles 1 to 4 are saved as words, numbers and colours in decimal:
    // 0x1C5 is 453, 0x123456 is 1193046 and 0x00FF00 is 65280.
    const wchar_t* texts[] = {L"453", L"Single", L"Double", L"Dashed", L"Dotted", L"1193046", L"65280",
                              L"true", L"true"};
    for (size_t i = 0; i < tags.size(); ++i) {
        CComPtr<IXMLDOMElement> child = Child(parsed, tags[i].c_str());
        EXPECT_EQ(texts[i], TextOf(child)) << tags[i].c_str();
        EXPECT_TRUE(AttributeNames(child).empty()) << tags[i].c_str();
        EXPECT_TRUE(ChildTags(child).empty()) << tags[i].c_str();
    }
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));

    // Starts with the defaults, which differ from the sample in every value, so equality after
    // loading cannot come about by chance.
    CComPtr<IVMXRuntimeBorder> loaded = NewBorder();
    ExpectRoundTrip(source.p, loaded.p, L"Border");
}

TEST(RuntimeBorder, XmlOfUnnamedLineStylesAndMissingElements)
{
    // A style without a tag word is saved as its number, also when the context skips nulls, and
    // loads back as itself.
    CComPtr<IVMXRuntimeBorder> source = NewBorder();
    source->put_LeftLineStyle(static_cast<RdmLineStyle>(9));
    CComPtr<HostSaveContext> skipNulls;
    skipNulls.Attach(HostSaveContext::Create(XmlSaveSkipNulls));
    IUnknown* const skippingNulls = static_cast<IXmlSaveContext*>(skipNulls);
    for (IUnknown* context : {static_cast<IUnknown*>(nullptr), skippingNulls}) {
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Border", nullptr);
        ASSERT_EQ(S_OK, PersistOf(source)->SaveXml(element, TRUE, context));
        CComPtr<IXMLDOMElement> parsed = Child(Reparse(element), L"Border");
        EXPECT_EQ(L"9", TextOf(Child(parsed, L"LeftLineStyle")));
        CComPtr<IVMXRuntimeBorder> loaded = NewBorder();
        loaded->put_LeftLineStyle(static_cast<RdmLineStyle>(3));
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, nullptr));
        RdmLineStyle style;
        loaded->get_LeftLineStyle(&style);
        EXPECT_EQ(9, style);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, loaded.p));
    }

    // Absent elements: numbers 0 and flags false, whatever the defaults; styles kept.
    CComPtr<IVMXRuntimeBorder> bare = NewBorder();
    Write(bare, kSample);
    ASSERT_EQ(S_OK, PersistOf(bare)->LoadXml(AppendElement(NewRoot(), L"Border", nullptr), nullptr));
    ExpectValues({1, 2, 3, 4, 0, 0, VARIANT_FALSE, VARIANT_FALSE, 0}, Read(bare));
}

TEST(RuntimeBorder, CopyAndCompareGoThroughTheOtherBorderInOrder)
{
    CComPtr<IVMXRuntimeBorder> source = NewBorder();
    Write(source, kSample);
    // The raw pointer is kept to reach the log and the failure settings. It stays valid as long as
    // other, which adopts the object without an AddRef, holds it.
    SpyBorder* spy = new SpyBorder(NewBorder());
    CComPtr<IVMXRuntimeBorder> other;
    other.Attach(spy);

    // Copy: every setter in walk order, the flags handed over as VARIANT_TRUE or VARIANT_FALSE.
    source->put_HasDropShadow(2);
    ASSERT_EQ(S_OK, source->CopyTo(other, VARIANT_TRUE));
    EXPECT_EQ(Calls(L"put_", 9), spy->calls);
    // One entry for each flag setter. The source was given 2 for its shadow, so the first entry
    // shows that the normalised value is what gets passed on.
    EXPECT_EQ((std::vector<VARIANT_BOOL>{VARIANT_TRUE, VARIANT_TRUE}), spy->flagsPassed);
    // Reads the inner border directly, which adds nothing to the spy's log.
    ExpectValues(kSample, Read(spy->inner));

    // Compare: every getter in walk order when all are equal ...
    spy->calls.clear();
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, other));
    EXPECT_EQ(Calls(L"get_", 9), spy->calls);

    // ... and no getter after the first difference.
    spy->inner->put_TopLineStyle(static_cast<RdmLineStyle>(0));
    // The style was changed through inner, so the log holds only what the compare calls.
    spy->calls.clear();
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, other));
    // OverriddenInfo, left and right are equal; top is the fourth getter and finds 3 against 0,
    // which ends the walk.
    EXPECT_EQ(Calls(L"get_", 4), spy->calls);

    // A failing getter ends the compare with its HRESULT and leaves the preset result.
    spy->failAt = L"get_RightLineStyle";
    // The right style is asked for before the top style that still differs, so the failure is met
    // first and the log ends at the third getter.
    spy->failWith = E_UNEXPECTED;
    spy->calls.clear();
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(E_UNEXPECTED, source->Equals(other, &flag));
    // Equals had replaced 0x1234 with VARIANT_TRUE before it walked the values. After a failure
    // the flag therefore means nothing, and a caller has to look at the HRESULT first.
    EXPECT_EQ(VARIANT_TRUE, flag);
    EXPECT_EQ(Calls(L"get_", 3), spy->calls);

    // A failing setter ends the copy; what was set before stays set.
    CComPtr<IVMXRuntimeBorder> fresh = NewBorder();
    // The holder releases the earlier inner border and puts one with default values behind the
    // spy, so whatever the copy sets can be told from what it never reached.
    spy->inner = fresh;
    spy->failAt = L"put_BackgroundColor";
    spy->failWith = E_ACCESSDENIED;
    spy->calls.clear();
    EXPECT_EQ(E_ACCESSDENIED, source->CopyTo(other, VARIANT_FALSE));
    // OverriddenInfo, the four styles and the background colour, whose setter is the one that
    // fails.
    EXPECT_EQ(Calls(L"put_", 6), spy->calls);
    // The first five values arrived. The background was refused and the later three were never
    // tried, so these four still have their defaults.
    ExpectValues({1, 2, 3, 4, 0xFFFFFF, 0xFFFFFF, VARIANT_FALSE, VARIANT_FALSE, kSample.overridden}, Read(fresh));
}

TEST(RuntimeBorder, NestedElementCarriesTheRegisteredTypeName)
{
    CComPtr<IVMXRuntimeBorder> source = NewBorder();
    Write(source, kSample);
    CComPtr<IXMLDOMElement> root = NewRoot();
    // Makes the Border child under root itself and records the object's class name on it, so that
    // a reader can tell which class to create.
    _xml_util::WriteObjectElement(root, L"Border", PersistOf(source), nullptr);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    CComPtr<IXMLDOMElement> nested = Child(parsed, L"Border");
    ASSERT_NE(nullptr, nested.p);
    EXPECT_EQ((std::vector<std::wstring>{L"xsi:type", L"version"}), AttributeNames(nested));
    EXPECT_EQ(L"VelmoraDadided13.RuntimeBorder", AttributeOf(nested, L"xsi:type"));
    EXPECT_EQ(L"2", AttributeOf(nested, L"version"));
    EXPECT_EQ(9u, ChildTags(nested).size());

    // Without a factory the element asks for the ProgID "<type name>.2", which no class registers.
    CComPtr<ISPersistXml> loaded;
    // The error arrives as an exception, which RaisedBy turns into an HRESULT. Type name and
    // version together ask for VelmoraDadided13.RuntimeBorder.2.
    EXPECT_EQ(CO_E_CLASSSTRING,
              RaisedBy([&] { _xml_util::ReadObjectElement(parsed, L"Border", &loaded, nullptr, nullptr); }));
    // The failed read must leave the holder empty, and the same holder is used again for the read
    // that succeeds.
    EXPECT_EQ(nullptr, loaded.p);

    // A host factory makes it from the registered class.
    CComPtr<IXmlObjectFactory> factory;
    factory.Attach(new RegisteredClassFactory);
    _xml_util::ReadObjectElement(parsed, L"Border", &loaded, factory, nullptr);
    // The reader returns the object's persistence interface, so the border interface has to be
    // queried from it before the values can be compared.
    CComQIPtr<IVMXRuntimeBorder> border(loaded);
    ASSERT_NE(nullptr, border.p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, border));
}
