// The font and the font colour as a client sees them: created by ProgID through COM, filled,
// called late-bound, cloned, copied, compared and saved to and loaded from the real MSXML.
#include <gtest/gtest.h>

#include <comdef.h>
#include <olectl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

CComPtr<IVMXFont> NewFont() { return CreateRegistered<IVMXFont>(L"VelmoraDadided.RuntimeFont"); }
CComPtr<IVMXRuntimeFontColor> NewFontColor()
{
    return CreateRegistered<IVMXRuntimeFontColor>(L"VelmoraDadided.RuntimeFontColor");
}

// A CY counts ten-thousandths in a 64-bit integer, so 100000 stands for 10 points and kSample's
// 123456 for 12.3456.
CY Currency(LONGLONG value)
{
    CY cy;
    cy.int64 = value;
    return cy;
}

// The tests fill this by position, so the order of the fields is part of every braced list: name,
// size, the four flags, weight, charset.
struct FontValues {
    std::wstring name;
    LONGLONG size;
    VARIANT_BOOL bold, italic, underline, strikethrough;
    short weight, charset;
};

// Only the name's result is checked. The other values start at zero, so a getter that fails and
// writes nothing shows up as a wrong value in the comparison. A null BSTR reads as an empty name.
FontValues Read(IVMXFont* f)
{
    FontValues v{};
    CComBSTR name;
    EXPECT_EQ(S_OK, f->get_Name(&name));
    v.name = name.m_str ? name.m_str : L"";
    CY size{};
    f->get_Size(&size);
    v.size = size.int64;
    f->get_Bold(&v.bold);
    f->get_Italic(&v.italic);
    f->get_Underline(&v.underline);
    f->get_Strikethrough(&v.strikethrough);
    f->get_Weight(&v.weight);
    f->get_Charset(&v.charset);
    return v;
}

// Weight last, so that the values stand as given when Bold agrees with Weight.
void Write(IVMXFont* f, const FontValues& v)
{
    // The BSTR belongs to this function and is freed on return, so the font has to keep a text of
    // its own.
    CComBSTR name(v.name.c_str());
    f->put_Name(name);
    f->put_Size(Currency(v.size));
    f->put_Bold(v.bold);
    f->put_Italic(v.italic);
    f->put_Underline(v.underline);
    f->put_Strikethrough(v.strikethrough);
    // On a new font put_Bold(VARIANT_TRUE) has already moved the weight from 400 to 700; for
    // kSample this line then makes it 800 and Bold stays true. Values that disagree do not
    // survive: Bold true with weight 400 ends as not bold.
    f->put_Weight(v.weight);
    f->put_Charset(v.charset);
}

// Takes the expected values first. The checks do not stop at the first difference, so one run
// reports every field that is wrong.
void ExpectValues(const FontValues& e, const FontValues& a)
{
    EXPECT_EQ(e.name, a.name);
    EXPECT_EQ(e.size, a.size);
    EXPECT_EQ(e.bold, a.bold);
    EXPECT_EQ(e.italic, a.italic);
    EXPECT_EQ(e.underline, a.underline);
    EXPECT_EQ(e.strikethrough, a.strikethrough);
    EXPECT_EQ(e.weight, a.weight);
    EXPECT_EQ(e.charset, a.charset);
}

const FontValues kSample = {L"Courier New", 123456, VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE, 800, 238};

// The object allocates the array and the caller owns it, so the ids are copied into the vector
// before the memory is freed. Their order is kept, because the callers compare position by
// position.
std::vector<IID> InterfaceIds(IUnknown* object)
{
    ULONG count = 0;
    IID* ids = nullptr;
    EXPECT_EQ(S_OK, PersistOf(object)->GetInterfaceIds(&count, &ids));
    std::vector<IID> result(ids, ids + count);
    CoTaskMemFree(ids);
    return result;
}

// The face name a new font takes on this system: the full-width Japanese face under a Japanese
// user language, else that of the stock default GUI font.
bool UserLanguageIsJapanese() { return (GetUserDefaultLangID() & 0x3FF) == 0x11; }

std::wstring ExpectedDefaultFace()
{
    if (UserLanguageIsJapanese())
        return L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF";
    // A stock object belongs to the system, so the handle is not deleted after its LOGFONTW is
    // read.
    LOGFONTW logFont{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    return logFont.lfFaceName;
}

// Supplies the class factory that loading needs for a nested object, such as the font inside a
// font colour; a font on its own is loaded with a null context. Attach takes over the reference it
// is given without adding another.
CComPtr<HostSaveContext> LoadContext()
{
    CComPtr<HostSaveContext> context;
    context.Attach(HostSaveContext::Create());
    context->factory.Attach(new RegisteredClassFactory);
    return context;
}

// Saves under a fresh root and looks the element up again after Reparse, so that the checks read
// the parsed text and not the nodes the save has just written.
CComPtr<IXMLDOMElement> SavedAndReparsed(IUnknown* object, const wchar_t* tag)
{
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), tag, nullptr);
    EXPECT_EQ(S_OK, PersistOf(object)->SaveXml(element, TRUE, nullptr));
    return Child(Reparse(element), tag);
}

}  // namespace

TEST(RuntimeFont, DefaultFontOfTheUserLanguage)
{
    // The Japanese run of this program sets ORVANE_EXPECT_JAPANESE to be sure that branch ran.
    if (std::getenv("ORVANE_EXPECT_JAPANESE")) {
        ASSERT_TRUE(UserLanguageIsJapanese());
    }
    CComPtr<IVMXFont> font = NewFont();
    const std::wstring face = ExpectedDefaultFace();
    // With an empty expected face, a font without any name would pass the comparison below.
    ASSERT_FALSE(face.empty());
    ExpectValues({face, 100000, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, 400,
                  static_cast<short>(UserLanguageIsJapanese() ? 128 : 1)},
                 Read(font));

    // The clone of a changed font starts from the defaults too and then takes the source's values.
    Write(font, kSample);
    CComPtr<IVMXFont> clone;
    ASSERT_EQ(S_OK, font->Clone(VARIANT_FALSE, &clone));
    ExpectValues(kSample, Read(clone));
}

// Setting one of the pair moves the other, with 700 as the border. The first table goes from Bold
// to Weight, the second from Weight to Bold.
TEST(RuntimeFont, BoldAndWeightFollowEachOther)
{
    struct Case {
        short weightBefore;
        VARIANT_BOOL bold;
        short weightAfter;
    };
    // Bold true lifts a weight below 700 to 700 and leaves a higher one alone: 699 becomes 700,
    // 900 stays. Bold false drops a weight of 700 or more to 400 and leaves a lower one alone: 800
    // becomes 400, 600 stays. The last case shows that 2 counts as true and reads back as
    // VARIANT_TRUE.
    const Case boldCases[] = {{400, VARIANT_TRUE, 700}, {699, VARIANT_TRUE, 700}, {900, VARIANT_TRUE, 900},
                              {-5, VARIANT_TRUE, 700},  {800, VARIANT_FALSE, 400}, {700, VARIANT_FALSE, 400},
                              {600, VARIANT_FALSE, 600}, {-900, VARIANT_FALSE, -900}, {400, 2, 700}};
    CComPtr<IVMXFont> font = NewFont();
    for (const Case& c : boldCases) {
        font->put_Weight(c.weightBefore);
        EXPECT_EQ(S_OK, font->put_Bold(c.bold));
        short weight = 0;
        // Neither VARIANT_TRUE nor VARIANT_FALSE, so a getter that writes nothing is noticed.
        VARIANT_BOOL bold = 0x1234;
        font->get_Weight(&weight);
        font->get_Bold(&bold);
        EXPECT_EQ(c.weightAfter, weight) << c.weightBefore << " " << c.bold;
        EXPECT_EQ(c.bold ? VARIANT_TRUE : VARIANT_FALSE, bold) << c.weightBefore;
    }
    const std::pair<short, VARIANT_BOOL> weightCases[] = {
        {699, VARIANT_FALSE}, {700, VARIANT_TRUE}, {1000, VARIANT_TRUE}, {-700, VARIANT_FALSE}, {0, VARIANT_FALSE}};
    for (const auto& [weight, expected] : weightCases) {
        // Bold first gets the opposite of the expected value, so put_Weight has to change it. For
        // 699 it starts true and must turn false; for 700 it starts false and must turn true.
        font->put_Bold(expected ? VARIANT_FALSE : VARIANT_TRUE);
        EXPECT_EQ(S_OK, font->put_Weight(weight));
        VARIANT_BOOL bold = 0x1234;
        font->get_Bold(&bold);
        EXPECT_EQ(expected, bold) << weight;
    }

    // The other flags keep any non-zero value as true; Charset and Size are stored as given.
    font->put_Italic(2);
    // Negative values come back unchanged, so neither setter checks a range.
    font->put_Charset(-3);
    font->put_Size(Currency(-1));
    FontValues v = Read(font);
    EXPECT_EQ(VARIANT_TRUE, v.italic);
    EXPECT_EQ(-3, v.charset);
    EXPECT_EQ(-1, v.size);
}

TEST(RuntimeFont, NameThroughBothInterfacesAndNullOutPointers)
{
    CComPtr<IVMXFont> font = NewFont();
    CComQIPtr<IVMXFontEx> ex(font);
    ASSERT_NE(nullptr, ex.p);

    CComBSTR arial(L"Arial");
    font->put_Name(arial);
    // getName lends the font's own buffer: the caller must not free it, and this test fetches the
    // pointer again after the name has changed instead of reading through the old one.
    LPWSTR held = nullptr;
    ASSERT_EQ(S_OK, ex->getName(&held));
    EXPECT_STREQ(L"Arial", held);
    LPWSTR again = nullptr;
    ex->getName(&again);
    EXPECT_EQ(held, again);  // the font's own text, not a copy

    // An empty BSTR, a null BSTR and a null text all empty the name.
    CComBSTR empty(L"");
    font->put_Name(empty);
    EXPECT_EQ(L"", Read(font).name);
    EXPECT_EQ(S_OK, ex->setName(const_cast<LPWSTR>(L"Tahoma")));
    EXPECT_EQ(L"Tahoma", Read(font).name);
    font->put_Name(nullptr);
    EXPECT_EQ(L"", Read(font).name);
    // Gives the font a name again, so that the null text on the next line has something to empty.
    ex->setName(const_cast<LPWSTR>(L"Tahoma"));
    EXPECT_EQ(S_OK, ex->setName(nullptr));
    EXPECT_EQ(L"", Read(font).name);
    ex->getName(&held);
    // An emptied name is still answered with a pointer to an empty text, so callers of getName
    // need not expect null here.
    ASSERT_NE(nullptr, held);
    EXPECT_STREQ(L"", held);

    // A null out pointer is refused with E_POINTER, through the raw text interface as well as the
    // property getters.
    EXPECT_EQ(E_POINTER, ex->getName(nullptr));
    EXPECT_EQ(E_POINTER, font->get_Name(nullptr));
    EXPECT_EQ(E_POINTER, font->get_Size(nullptr));
    EXPECT_EQ(E_POINTER, font->get_Bold(nullptr));
    EXPECT_EQ(E_POINTER, font->get_Strikethrough(nullptr));
    EXPECT_EQ(E_POINTER, font->get_Weight(nullptr));
    EXPECT_EQ(E_POINTER, font->get_Charset(nullptr));
}

TEST(RuntimeFont, InterfacesAndClassName)
{
    CComPtr<IVMXFont> font = NewFont();
    // The order counts: the loop below compares by index, so an interface that is moved in the
    // list fails as surely as one that is missing.
    const std::vector<IID> expected = {IID_IVMXFont, IID_IVMXFontEx, IID_IDispatch, IID_IFontDisp,
                                       __uuidof(ISPersistXml)};
    const std::vector<IID> ids = InterfaceIds(font);
    ASSERT_EQ(expected.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;

    // IFontDisp and IDispatch answer the IVMXFont pointer itself.
    for (REFIID iid : {IID_IFontDisp, IID_IDispatch}) {
        // Kept as a raw pointer because its exact value is compared. QueryInterface has added a
        // reference, which the loop gives back itself.
        IUnknown* answered = nullptr;
        ASSERT_EQ(S_OK, font->QueryInterface(iid, reinterpret_cast<void**>(&answered)));
        EXPECT_EQ(static_cast<IUnknown*>(font.p), answered);
        answered->Release();
    }
    CComPtr<IUnknown> none;
    // The font offers no rich error support, unlike the font colour, whose list further down ends
    // with ISupportErrorInfo.
    EXPECT_EQ(E_NOINTERFACE, font->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&none)));
    EXPECT_EQ(E_NOINTERFACE, font->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&none)));

    CComBSTR name;
    EXPECT_EQ(S_OK, font->get_ClassName(&name));
    // The class name carries a 13 that the ProgID used in NewFont does not have, so the two texts
    // are not interchangeable.
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeFont", name);
}

// Names and type information are those of the standard OLE font, for a new font and for a clone
// of it (which makes its OLE font only when asked).
void ExpectTheNamesOfAnOleFont(IDispatch* dispatch)
{
    UINT count = 0;
    EXPECT_EQ(S_OK, dispatch->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    CComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    // The type information describes another interface than IVMXFont, so a late-bound client
    // learns only what that one offers.
    EXPECT_FALSE(IsEqualIID(IID_IVMXFont, attr->guid));
    info->ReleaseTypeAttr(attr);

    const std::pair<const wchar_t*, DISPID> names[] = {{L"Name", 0},      {L"Size", 2},          {L"Bold", 3},
                                                       {L"Italic", 4},    {L"Underline", 5},     {L"Strikethrough", 6},
                                                       {L"Weight", 7},    {L"Charset", 8}};
    for (const auto& [name, expected] : names) {
        // A start value that is no expected answer. Name has DISPID 0, so starting from 0 would
        // hide a call that wrote nothing.
        DISPID id = -99;
        LPOLESTR text = const_cast<LPOLESTR>(name);
        EXPECT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id)) << name;
        EXPECT_EQ(expected, id) << name;
    }
    DISPID id = 0;
    LPOLESTR clone = const_cast<LPOLESTR>(L"Clone");
    // Clone can be called through IVMXFont, yet its name is unknown to late-bound callers.
    EXPECT_EQ(DISP_E_UNKNOWNNAME, dispatch->GetIDsOfNames(IID_NULL, &clone, 1, LOCALE_USER_DEFAULT, &id));
}

TEST(RuntimeFont, LateBoundCallersSeeAnOleFont)
{
    CComPtr<IVMXFont> font = NewFont();
    IDispatch* dispatch = font;
    CComPtr<IVMXFont> clone;
    ASSERT_EQ(S_OK, font->Clone(VARIANT_TRUE, &clone));
    // The clone is asked before its source, so its answers cannot come from an OLE font that the
    // checks on the source brought about.
    ExpectTheNamesOfAnOleFont(clone);
    ExpectTheNamesOfAnOleFont(dispatch);

    // The cloneable operations and anything outside the font properties are refused.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    // The font properties use 0 and 2 to 8, so the list holds the gap at 1 and the first number
    // past the end, 9. Its 99 and 101 enclose 100, which is answered differently below.
    for (DISPID refused : {-1, -4, 1, 9, 99, 101, 1001, 1002, 1003, 1004}) {
        CComVariant result;
        EXPECT_EQ(E_NOTIMPL, dispatch->Invoke(refused, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                              &none, &result, nullptr, nullptr))
            << refused;
    }
    // DISPID 100 is passed on to the font's own dispatch, which has no such member.
    CComVariant result;
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND,
              dispatch->Invoke(100, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr));

    // The font properties reach the font object itself, with its setter rules.
    CComBSTR arial(L"Arial");
    font->put_Name(arial);
    // Empties the result of the previous call, so that the type and text checked next can only
    // come from this one.
    result.Clear();
    ASSERT_EQ(S_OK,
              dispatch->Invoke(0, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr));
    ASSERT_EQ(VT_BSTR, result.vt);
    EXPECT_STREQ(L"Arial", result.bstrVal);

    CComVariant bold(true);
    // A property put passes its new value as a named argument with DISPID_PROPERTYPUT; hence one
    // argument and one name in the DISPPARAMS below.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put = {&bold, &named, 1, 1};
    ASSERT_EQ(S_OK, dispatch->Invoke(3, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr,
                                     nullptr));
    // The font was new, with weight 400. That it is now 700 shows that the late-bound put of Bold
    // ran the same rule as put_Bold.
    EXPECT_EQ(700, Read(font).weight);

    // A caller asking for IFontDisp gets the font itself, not the OLE font behind its names.
    CComPtr<IFontDisp> ole;
    ASSERT_EQ(S_OK, font->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(&ole)));
    EXPECT_EQ(static_cast<IDispatch*>(font.p), static_cast<IDispatch*>(ole.p));
}

TEST(RuntimeFont, CloneCopyToAndEquals)
{
    CComPtr<IVMXFont> source = NewFont();
    Write(source, kSample);
    // The depth makes no difference to a font's values: both kinds of clone are equal to the
    // source, asked from either side.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXFont> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        ExpectValues(kSample, Read(clone));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, source));
    }
    CComPtr<IVMXFont> target = NewFont();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    ExpectValues(kSample, Read(target));
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, source->Equals(target, nullptr));

    // Each value on its own makes two fonts unequal: the last decimal of Size, the case of the
    // name, a flag, the weight, the character set.
    const auto variants = std::vector<void (*)(FontValues&)>{
        [](FontValues& v) { v.size += 1; },
        [](FontValues& v) { v.name = L"courier new"; },
        [](FontValues& v) { v.italic = VARIANT_FALSE; },
        [](FontValues& v) { v.underline = VARIANT_TRUE; },
        [](FontValues& v) { v.strikethrough = VARIANT_FALSE; },
        [](FontValues& v) { v.weight = 900; },
        [](FontValues& v) { v.charset = 0; },
        [](FontValues& v) { v.size += LONGLONG(1) << 32; },
    };
    // Each round starts from kSample and changes one value. Weight goes from 800 to 900, which
    // stays above 700, so Bold is not changed along with it. The last variant adds 1 to the upper
    // 32 bits of Size alone, which a comparison of the lower half would miss.
    for (size_t i = 0; i < variants.size(); ++i) {
        CComPtr<IVMXFont> other = NewFont();
        FontValues v = kSample;
        variants[i](v);
        Write(other, v);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, other)) << i;
    }
}

TEST(RuntimeFont, XmlFormAndRoundTrip)
{
    CComPtr<IVMXFont> source = NewFont();
    Write(source, kSample);
    // Chosen to give both halves of the 64-bit size a value of their own: -3 * 2^32 + 5 has 5 as
    // its low part and -3 as its high part, the texts expected for Size.Low and Size.High below.
    source->put_Size(Currency(-(LONGLONG(3) << 32) + 5));
    CComPtr<IXMLDOMElement> parsed = SavedAndReparsed(source, L"Font");
    ASSERT_NE(nullptr, parsed.p);
    const std::vector<std::wstring> tags = {L"Name", L"Size.Low", L"Size.High", L"Bold", L"Italic", L"Underline",
                                            L"Strikethrough", L"Weight", L"Charset"};
    // The saved children are compared as a list, so their order is fixed as well as their names.
    EXPECT_EQ(tags, ChildTags(parsed));
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    const wchar_t* texts[] = {L"Courier New", L"5", L"-3", L"true", L"true", L"false", L"true", L"800", L"238"};
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(texts[i], TextOf(Child(parsed, tags[i].c_str()))) << tags[i].c_str();

    CComPtr<IVMXFont> loaded = NewFont();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, nullptr));
    // The round trip has to put the two halves together again with the sign: a high part read as
    // unsigned would not give the source's size back.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, loaded));

    // A new font saves its 10 points as 100000 and 0.
    CComPtr<IXMLDOMElement> fresh = SavedAndReparsed(NewFont(), L"Font");
    EXPECT_EQ(L"100000", TextOf(Child(fresh, L"Size.Low")));
    EXPECT_EQ(L"0", TextOf(Child(fresh, L"Size.High")));
}

TEST(RuntimeFont, LoadingRunsNoSetterRuleButCopyingDoes)
{
    // Bold true with weight 400 loads as it stands ...
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Font", nullptr);
    AppendElement(element, L"Name", L"Arial");
    AppendElement(element, L"Bold", L"true");
    AppendElement(element, L"Weight", L"400");
    CComPtr<IVMXFont> loaded = NewFont();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, nullptr));
    // Only three children are present. The missing ones load as zero or false and do not keep the
    // defaults of a new font: Size goes from 100000 to 0, and the character set to 0.
    ExpectValues({L"Arial", 0, VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, 400, 0}, Read(loaded));

    // ... and clones through the setters, whose rules make Bold follow the weight.
    CComPtr<IVMXFont> clone;
    // The result shows that the weight is set after Bold: Bold true first lifts the weight to 700,
    // then weight 400 switches Bold off. In the other order the clone would end with Bold true and
    // 700.
    ASSERT_EQ(S_OK, loaded->Clone(VARIANT_TRUE, &clone));
    ExpectValues({L"Arial", 0, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, 400, 0}, Read(clone));
    // A clone is therefore unequal to its source when the source was loaded with a Bold and a
    // Weight that disagree.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(loaded, clone));

    // An empty element empties the name and zeroes the numbers.
    CComPtr<IVMXFont> bare = NewFont();
    ASSERT_EQ(S_OK, PersistOf(bare)->LoadXml(AppendElement(NewRoot(), L"Font", nullptr), nullptr));
    ExpectValues({L"", 0, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, 0, 0}, Read(bare));
}

TEST(RuntimeFontColor, PropertiesAndOverriddenBits)
{
    CComPtr<IVMXRuntimeFontColor> color = NewFontColor();
    CComPtr<IVMXFont> font;
    EXPECT_EQ(S_OK, color->get_Font(&font));
    EXPECT_EQ(nullptr, font.p);  // never made on read
    // Both start at 1, so the zeros expected of a new object must have been written by the
    // getters.
    OLE_COLOR rgb = 1;
    long overridden = 1;
    color->get_Color(&rgb);
    color->get_OverriddenInfo(&overridden);
    EXPECT_EQ(0u, rgb);
    EXPECT_EQ(0, overridden);

    // The font is held with one reference; setting it again changes nothing.
    CComPtr<IVMXFont> held = NewFont();
    // Counts are compared with this starting value and not with fixed numbers, because the test's
    // own pointer holds references too.
    const ULONG before = test_support::RefCountOf(held);
    ASSERT_EQ(S_OK, color->put_Font(held));
    ASSERT_EQ(S_OK, color->put_Font(held));
    ExpectRefCount(held, before + 1);
    EXPECT_EQ(S_OK, color->get_Font(&font));
    EXPECT_EQ(held.p, font.p);
    // get_Font handed out a reference of its own. It has to go before the count is compared, or
    // the font would seem to be held still after put_Font(nullptr).
    font.Release();
    color->put_Font(nullptr);
    ExpectRefCount(held, before);

    // The value 3 sets the two lowest bits, and only Color and Font answer true. A property
    // outside these, even -1, is answered with S_OK and false, not with an error.
    color->put_OverriddenInfo(3);
    const std::pair<long, VARIANT_BOOL> asked[] = {{vxOverriddenPropertyColor, VARIANT_TRUE},
                                                   {vxOverriddenPropertyFont, VARIANT_TRUE},
                                                   {vxOverriddenPropertyVisible, VARIANT_FALSE},
                                                   {vxOverriddenPropertyLeftLineStyle, VARIANT_FALSE},
                                                   {vxOverriddenPropertyRightLineStyle, VARIANT_FALSE},
                                                   {-1, VARIANT_FALSE}};
    for (const auto& [property, expected] : asked) {
        VARIANT_BOOL answer = 0x1234;
        EXPECT_EQ(S_OK, color->IsPropertyOverridden(static_cast<VxOverriddenPropertyEnum>(property), &answer));
        EXPECT_EQ(expected, answer) << property;
    }
    // Now every bit except the lowest two is set, and 8 and 9 still answer false: the answer does
    // not come from whatever bit a property number might point to.
    color->put_OverriddenInfo(~0x3);
    for (long property : {8L, 9L}) {
        VARIANT_BOOL answer = VARIANT_TRUE;
        color->IsPropertyOverridden(static_cast<VxOverriddenPropertyEnum>(property), &answer);
        EXPECT_EQ(VARIANT_FALSE, answer) << property;
    }
    EXPECT_EQ(E_POINTER, color->IsPropertyOverridden(vxOverriddenPropertyFont, nullptr));
    EXPECT_EQ(E_POINTER, color->get_Font(nullptr));
    EXPECT_EQ(E_POINTER, color->get_Color(nullptr));

    const std::vector<IID> expected = {IID_IVMXRuntimeFontColor, IID_IDispatch, __uuidof(ISPersistXml),
                                       IID_ISupportErrorInfo};
    const std::vector<IID> ids = InterfaceIds(color);
    ASSERT_EQ(expected.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    CComQIPtr<ISupportErrorInfo> support(color);
    ASSERT_NE(nullptr, support.p);
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IVMXRuntimeFontColor));
    // Error information is promised for the object's own interface only; another one gets S_FALSE,
    // which is a success code, so callers must compare with S_OK.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IVMXFont));
    CComBSTR name;
    color->get_ClassName(&name);
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeFontColor", name);
}

TEST(RuntimeFontColor, DeepAndShallowCloneAndCompare)
{
    CComPtr<IVMXRuntimeFontColor> source = NewFontColor();
    CComPtr<IVMXFont> font = NewFont();
    Write(font, kSample);
    source->put_Font(font);
    source->put_Color(0x123456);
    source->put_OverriddenInfo(2);

    CComPtr<IVMXRuntimeFontColor> deep, shallow;
    // A deep clone gets a font of its own with the same values, a shallow one shares the source's
    // font object. Both count as equal to the source, because Equals looks at the font's values
    // and not at its pointer.
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &deep));
    ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
    CComPtr<IVMXFont> deepFont, shallowFont;
    deep->get_Font(&deepFont);
    shallow->get_Font(&shallowFont);
    ASSERT_NE(nullptr, deepFont.p);
    EXPECT_NE(font.p, deepFont.p);
    ExpectValues(kSample, Read(deepFont));
    EXPECT_EQ(font.p, shallowFont.p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, deep));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, shallow));

    // The fonts are compared by their Equals; exactly one null font is unequal, two are equal.
    deepFont->put_Charset(7);
    // deepFont is the very object that deep holds, so changing its character set from 238 to 7
    // changes deep but leaves the source's font alone.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, deep));
    deep->put_Font(nullptr);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, deep));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(deep, source));
    source->put_Font(nullptr);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, deep));
    CComPtr<IVMXRuntimeFontColor> nullClone;
    // A deep clone of an object without a font succeeds and makes none.
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &nullClone));
    CComPtr<IVMXFont> none;
    nullClone->get_Font(&none);
    EXPECT_EQ(nullptr, none.p);

    // The source's font is null by now, so the clone has none either, and the one number changed
    // in each round is the only possible difference: the colour by 1, or the overridden bits from
    // 2 to 3.
    for (int which = 0; which < 2; ++which) {
        CComPtr<IVMXRuntimeFontColor> other;
        source->Clone(VARIANT_TRUE, &other);
        if (which == 0)
            other->put_Color(0x123457);
        else
            other->put_OverriddenInfo(3);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, other)) << which;
    }

    // CopyTo takes the font as held (shallow) or cloned (deep).
    source->put_Font(font);
    CComPtr<IVMXRuntimeFontColor> target = NewFontColor();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    CComPtr<IVMXFont> copied;
    target->get_Font(&copied);
    EXPECT_EQ(font.p, copied.p);
    // Emptied before it is passed as an out parameter again, since get_Font writes over the
    // pointer without releasing what it held.
    copied.Release();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_TRUE));
    target->get_Font(&copied);
    // The target still shared the source's font from the shallow copy. The deep copy replaces it
    // with a new object and does not write into the shared one.
    EXPECT_NE(font.p, copied.p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(font, copied));
}

TEST(RuntimeFontColor, XmlFormWithTheNestedFont)
{
    CComPtr<IVMXRuntimeFontColor> source = NewFontColor();
    CComPtr<IVMXFont> font = NewFont();
    Write(font, kSample);
    source->put_Font(font);
    source->put_Color(0x00FF8040);
    source->put_OverriddenInfo(1);

    CComPtr<IXMLDOMElement> parsed = SavedAndReparsed(source, L"FontColor");
    ASSERT_NE(nullptr, parsed.p);
    EXPECT_EQ((std::vector<std::wstring>{L"OverriddenInfo", L"Color", L"Font"}), ChildTags(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    EXPECT_EQ(L"1", TextOf(Child(parsed, L"OverriddenInfo")));
    // Colours are saved in decimal: 0x00FF8040 is 16744512.
    EXPECT_EQ(L"16744512", TextOf(Child(parsed, L"Color")));
    CComPtr<IXMLDOMElement> nested = Child(parsed, L"Font");
    // The nested font names its class in xsi:type, using the class name with the 13, so that a
    // loader can tell which object to make. The font element saved on its own above has version as
    // its sole attribute.
    EXPECT_EQ(L"VelmoraDadided13.RuntimeFont", AttributeOf(nested, L"xsi:type"));
    EXPECT_EQ(L"2", AttributeOf(nested, L"version"));
    EXPECT_EQ(9u, ChildTags(nested).size());

    CComPtr<HostSaveContext> context = LoadContext();
    CComPtr<IVMXRuntimeFontColor> loaded = NewFontColor();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, static_cast<IXmlSaveContext*>(context)));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, loaded));
    CComPtr<IVMXFont> loadedFont;
    loaded->get_Font(&loadedFont);
    ASSERT_NE(nullptr, loadedFont.p);
    // Loading makes a new font, equal in its values but not the source's object.
    EXPECT_NE(font.p, loadedFont.p);

    // A null font is saved as an empty element and loads as null, dropping the font held before.
    source->put_Font(nullptr);
    CComPtr<IXMLDOMElement> empty = SavedAndReparsed(source, L"FontColor");
    CComPtr<IXMLDOMElement> emptyFont = Child(empty, L"Font");
    // The element must be there although the font is null: what marks the null is that it has no
    // children, not that it is left out.
    ASSERT_NE(nullptr, emptyFont.p);
    EXPECT_TRUE(ChildTags(emptyFont).empty());
    // Loads into the same object as before, which still holds the font of the first load; a load
    // that skipped the empty element would leave that font in place.
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(empty, static_cast<IXmlSaveContext*>(context)));
    loadedFont.Release();
    loaded->get_Font(&loadedFont);
    EXPECT_EQ(nullptr, loadedFont.p);
}
