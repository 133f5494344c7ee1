// The paragraph text and tab elements as a client sees them: created by ProgID through COM,
// filled, cloned, copied, compared and saved to and loaded from the real MSXML; and the
// conversion of a run record into an element, white-box.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "CRuntimeParagraphTabElement.h"
#include "CRuntimeParagraphTextElement.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "components/RichErrorInfo.h"

namespace {

const wchar_t kTextProgId[] = L"VelmoraDadided.RuntimeParagraphTextElement";
const wchar_t kTabProgId[] = L"VelmoraDadided.RuntimeParagraphTabElement";

CComPtr<IVMXRuntimeParagraphTextElement> NewText() { return CreateRegistered<IVMXRuntimeParagraphTextElement>(kTextProgId); }
CComPtr<IVMXRuntimeParagraphTabElement> NewTab() { return CreateRegistered<IVMXRuntimeParagraphTabElement>(kTabProgId); }
CComPtr<IVMXRuntimeFontColor> NewFontColor()
{
    return CreateRegistered<IVMXRuntimeFontColor>(L"VelmoraDadided.RuntimeFontColor");
}

// Reads by SysStringLen, so an embedded null character counts and does not cut the string short. A
// null BSTR becomes the visible mark "<null>", which lets a test tell a null string from an empty
// one.
std::wstring Str(BSTR text) { return text ? std::wstring(text, SysStringLen(text)) : L"<null>"; }

// Reads the Text property of an element; the calls further down that pass an IXMLDOMElement pick
// another overload of the same name. A failed getter is recorded as a test failure but does not
// stop the test.
std::wstring TextOf(IVMXRuntimeParagraphTextElement* e)
{
    CComBSTR text;
    EXPECT_EQ(S_OK, e->get_Text(&text));
    return Str(text);
}

// Builds a one-dimensional, zero-based array, so {VARIANT_TRUE, VARIANT_FALSE} lands at indexes 0
// and 1. The returned variant owns the array and destroys it when it is cleared.
CComVariant BoolArray(std::initializer_list<VARIANT_BOOL> values)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_BOOL, 0, static_cast<ULONG>(values.size()));
    LONG i = 0;
    for (VARIANT_BOOL v : values) {
        // SafeArrayPutElement copies the value behind the pointer, so passing the address of the
        // loop variable is fine.
        SafeArrayPutElement(array, &i, &v);
        ++i;
    }
    CComVariant result;
    result.vt = VT_ARRAY | VT_BOOL;
    result.parray = array;
    return result;
}

// Turns a boolean array variant into a vector that can be compared whole. An empty array has
// bounds 0 and -1, so the loop does not run and the result is empty.
std::vector<VARIANT_BOOL> BoolsOf(const VARIANT& v)
{
    std::vector<VARIANT_BOOL> result;
    EXPECT_EQ(VT_ARRAY | VT_BOOL, v.vt);
    // EXPECT_EQ does not leave the function, so this return keeps the code from reading parray out
    // of a variant that holds something else. The empty result cannot pass unnoticed, because the
    // type mismatch has already been recorded.
    if (v.vt != (VT_ARRAY | VT_BOOL))
        return result;
    EXPECT_EQ(1u, SafeArrayGetDim(v.parray));
    // Starting at -1 means that a bound call which writes nothing fails the check for a lower
    // bound of 0.
    LONG lower = -1, upper = -1;
    SafeArrayGetLBound(v.parray, 1, &lower);
    SafeArrayGetUBound(v.parray, 1, &upper);
    EXPECT_EQ(0, lower);
    for (LONG i = lower; i <= upper; ++i) {
        VARIANT_BOOL b = 0;
        SafeArrayGetElement(v.parray, &i, &b);
        result.push_back(b);
    }
    return result;
}

// Copies the ids in the order the object lists them, so a comparison with an expected table also
// checks the order. The array comes from the COM task allocator and belongs to the caller, hence
// the copy first and CoTaskMemFree after it.
std::vector<IID> InterfaceIds(IUnknown* object)
{
    ULONG count = 0;
    IID* ids = nullptr;
    EXPECT_EQ(S_OK, PersistOf(object)->GetInterfaceIds(&count, &ids));
    std::vector<IID> result(ids, ids + count);
    CoTaskMemFree(ids);
    return result;
}

// Round trips with a FontColor child pass this context, whereas the loads in this suite that read
// only a Text or Kind child pass null. Attach takes over each new pointer without adding a
// reference.
CComPtr<HostSaveContext> LoadContext()
{
    CComPtr<HostSaveContext> context;
    context.Attach(HostSaveContext::Create());
    context->factory.Attach(new RegisteredClassFactory);
    return context;
}

// A text element with every property set; the font colour is given.
void Fill(IVMXRuntimeParagraphTextElement* e, IVMXRuntimeFontColor* fontColor)
{
    // Each value differs from what a new element holds, so a clone or load that skipped one of
    // these properties would compare unequal. The two variants deliberately get different types, a
    // long and a string. Kind is left as it is.
    e->put_FontColor(fontColor);
    e->put_Text(CComBSTR(L"Hello"));
    e->put_CharacterSpacing(-40);
    e->put_RightToLeftReading(VARIANT_TRUE);
    e->put_NeedsToJoinTheNext(CComVariant(7L));
    e->put_IsWhiteSpace(CComVariant(L"ws"));
    e->put_EmbeddedHyperlink(CComBSTR(L"http://example.invalid/a"));
}

// The rich error object behind a raised _com_error.
IRichErrorInfoPtr RichOf(const _com_error& e)
{
    // ErrorInfo hands out a pointer that already carries a reference for the caller; false tells
    // the smart pointer to take that one over and not add another, which would leak the object.
    IErrorInfoPtr info(e.ErrorInfo(), false);
    // The conversion queries for the rich interface and gives a null pointer if the error object
    // does not offer it, so callers have to test the result.
    return IRichErrorInfoPtr(info);
}

}  // namespace

TEST(ParagraphElement, NewElementsInterfacesAndClassNames)
{
    CComPtr<IVMXRuntimeParagraphTextElement> text = NewText();
    CComPtr<IVMXRuntimeParagraphTabElement> tab = NewTab();
    ASSERT_TRUE(text && tab);

    VxRuntimeParagraphElementKindEnum kind = vxRuntimeParagraphElementKindInvalid;
    CComPtr<IVMXRuntimeFontColor> fontColor;
    EXPECT_EQ(S_OK, text->get_Kind(&kind));
    EXPECT_EQ(vxRuntimeParagraphElementKindText, kind);
    EXPECT_EQ(S_OK, tab->get_Kind(&kind));
    EXPECT_EQ(vxRuntimeParagraphElementKindTab, kind);
    EXPECT_EQ(S_OK, text->get_FontColor(&fontColor));
    EXPECT_EQ(nullptr, fontColor.p);
    EXPECT_EQ(S_OK, tab->get_FontColor(&fontColor));
    EXPECT_EQ(nullptr, fontColor.p);

    EXPECT_EQ(L"<null>", TextOf(text));
    CComBSTR link;
    EXPECT_EQ(S_OK, text->get_EmbeddedHyperlink(&link));
    EXPECT_EQ(nullptr, link.m_str);
    // The out values start at something other than the expected default, here 1 against 0 and
    // below VARIANT_TRUE against VARIANT_FALSE, so a getter that returns S_OK without writing is
    // caught.
    long spacing = 1;
    EXPECT_EQ(S_OK, text->get_CharacterSpacing(&spacing));
    EXPECT_EQ(0, spacing);
    VARIANT_BOOL rtl = VARIANT_TRUE;
    EXPECT_EQ(S_OK, text->get_RightToLeftReading(&rtl));
    EXPECT_EQ(VARIANT_FALSE, rtl);
    // Long variants own no memory, so letting a getter overwrite them leaks nothing.
    CComVariant join(1L), white(1L);
    EXPECT_EQ(S_OK, text->get_NeedsToJoinTheNext(&join));
    EXPECT_EQ(S_OK, text->get_IsWhiteSpace(&white));
    EXPECT_EQ(VT_EMPTY, join.vt);
    EXPECT_EQ(VT_EMPTY, white.vt);

    // One row per element class. The object pointer is borrowed from text or tab, which outlive
    // the array; own must be answered by QueryInterface, and other is the sibling's interface,
    // which must be refused.
    struct Case {
        IUnknown* object;
        std::vector<IID> table;
        IID own, other;
        // The class name an object reports has 13 after VelmoraDadided, whereas the ProgID it was
        // created by does not.
        const wchar_t* className;
    };
    const Case cases[] = {
        {text, {IID_IVMXRuntimeParagraphTextElement, IID_IVMXRuntimeParagraphElement, IID_IDispatch, IID_ISPersistXml,
                IID_ISupportErrorInfo},
         IID_IVMXRuntimeParagraphTextElement, IID_IVMXRuntimeParagraphTabElement,
         L"VelmoraDadided13.RuntimeParagraphTextElement"},
        {tab, {IID_IVMXRuntimeParagraphTabElement, IID_IVMXRuntimeParagraphElement, IID_IDispatch, IID_ISPersistXml,
               IID_ISupportErrorInfo},
         IID_IVMXRuntimeParagraphTabElement, IID_IVMXRuntimeParagraphTextElement,
         L"VelmoraDadided13.RuntimeParagraphTabElement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.table, InterfaceIds(c.object));
        // Every element interface of an object is the same pointer, which is also its identity.
        CComPtr<IUnknown> identity, own, base;
        // All three results are kept as plain IUnknown pointers so that their raw addresses can be
        // compared directly. A smart pointer of another type could query again and hide a
        // difference.
        c.object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
        c.object->QueryInterface(c.own, reinterpret_cast<void**>(&own));
        c.object->QueryInterface(IID_IVMXRuntimeParagraphElement, reinterpret_cast<void**>(&base));
        EXPECT_EQ(identity.p, own.p);
        EXPECT_EQ(identity.p, base.p);
        CComPtr<IUnknown> none;
        EXPECT_EQ(E_NOINTERFACE, c.object->QueryInterface(c.other, reinterpret_cast<void**>(&none)));
        EXPECT_EQ(E_NOINTERFACE, c.object->QueryInterface(IID_IVMXObject, reinterpret_cast<void**>(&none)));

        CComPtr<ISupportErrorInfo> support;
        ASSERT_EQ(S_OK, c.object->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
        // Rich errors are claimed for the element's own interface only, not for the shared base
        // interface, although QueryInterface answers both.
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(c.own));
        EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IVMXRuntimeParagraphElement));

        CComBSTR name;
        // The cast is valid because base was filled by a query for exactly this interface; only
        // its static type is IUnknown.
        EXPECT_EQ(S_OK, static_cast<IVMXRuntimeParagraphElement*>(base.p)->get_ClassName(&name));
        EXPECT_EQ(std::wstring(c.className), Str(name));
    }
}

TEST(ParagraphElement, AccessorRules)
{
    CComPtr<IVMXRuntimeParagraphTextElement> e = NewText();
    // Each getter has to check its out pointer before it writes, and reports E_POINTER when it is
    // null.
    EXPECT_EQ(E_POINTER, e->get_FontColor(nullptr));
    EXPECT_EQ(E_POINTER, e->get_Kind(nullptr));
    EXPECT_EQ(E_POINTER, e->get_Text(nullptr));
    EXPECT_EQ(E_POINTER, e->get_CharacterSpacing(nullptr));
    EXPECT_EQ(E_POINTER, e->get_RightToLeftReading(nullptr));
    EXPECT_EQ(E_POINTER, e->get_NeedsToJoinTheNext(nullptr));
    EXPECT_EQ(E_POINTER, e->get_IsWhiteSpace(nullptr));
    EXPECT_EQ(E_POINTER, e->get_EmbeddedHyperlink(nullptr));

    // Any kind is stored; the flag keeps truth only.
    EXPECT_EQ(S_OK, e->put_Kind(static_cast<VxRuntimeParagraphElementKindEnum>(77)));
    VxRuntimeParagraphElementKindEnum kind{};
    e->get_Kind(&kind);
    EXPECT_EQ(77, kind);
    // 2 is neither of the two VARIANT_BOOL values, so reading back VARIANT_TRUE, which is -1,
    // shows that the setter normalizes and does not store the number given.
    e->put_RightToLeftReading(2);
    VARIANT_BOOL rtl = 0;
    e->get_RightToLeftReading(&rtl);
    EXPECT_EQ(VARIANT_TRUE, rtl);

    // The setter copies up to the first null character; the getter hands out the whole held
    // string, so a text with an embedded null (as a load can make) keeps its length.
    BSTR withNull = SysAllocStringLen(L"ab\0cd", 5);
    EXPECT_EQ(S_OK, e->put_Text(withNull));
    EXPECT_EQ(L"ab", TextOf(e));
    SysFreeString(withNull);
    EXPECT_EQ(S_OK, e->put_Text(nullptr));
    EXPECT_EQ(L"<null>", TextOf(e));
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"E", nullptr);
    // The text was null just before, so reading x afterwards proves that the load wrote it. A null
    // context is enough here since the XML holds no nested object.
    AppendElement(element, L"Text", L"x");
    ASSERT_EQ(S_OK, PersistOf(e)->LoadXml(element, nullptr));
    EXPECT_EQ(L"x", TextOf(e));

    // The font colour is held with a reference; the same one again, then null, drop it properly.
    CComPtr<IVMXRuntimeFontColor> fontColor = NewFontColor();
    EXPECT_EQ(S_OK, e->put_FontColor(fontColor));
    // Putting the held pointer again would unbalance the count if the setter added without
    // releasing or released without adding. The test's own reference keeps the object alive either
    // way, so the final count is what shows the mistake.
    EXPECT_EQ(S_OK, e->put_FontColor(fontColor));
    CComPtr<IVMXRuntimeFontColor> held;
    e->get_FontColor(&held);
    EXPECT_EQ(fontColor.p, held.p);
    // Given back early so that it does not count in the check below.
    held.Release();
    EXPECT_EQ(S_OK, e->put_FontColor(nullptr));
    ExpectRefCount(fontColor, 1u);  // only the test holds the font colour
}

TEST(ParagraphElement, FlagVariantsAreCopiesOfAnyType)
{
    CComPtr<IVMXRuntimeParagraphTextElement> e = NewText();
    EXPECT_EQ(S_OK, e->put_NeedsToJoinTheNext(CComVariant(42L)));
    CComVariant out;
    EXPECT_EQ(S_OK, e->get_NeedsToJoinTheNext(&out));
    EXPECT_EQ(VT_I4, out.vt);
    EXPECT_EQ(42, out.lVal);

    // Arrays are duplicated both ways: changing the caller's or the handed-out array leaves the
    // held one alone.
    CComVariant given = BoolArray({VARIANT_TRUE, VARIANT_FALSE});
    EXPECT_EQ(S_OK, e->put_IsWhiteSpace(given));
    LONG index = 0;
    VARIANT_BOOL flip = VARIANT_FALSE;
    // Overwrites the first entry of the caller's array after the put. Had the element kept that
    // same array, the last check would read FALSE, FALSE in place of TRUE, FALSE.
    SafeArrayPutElement(given.parray, &index, &flip);
    CComVariant first, second;
    e->get_IsWhiteSpace(&first);
    SafeArrayPutElement(first.parray, &index, &flip);
    e->get_IsWhiteSpace(&second);
    // Each get hands out a new duplicate, so the write into first cannot reach second or the held
    // array.
    EXPECT_NE(first.parray, second.parray);
    EXPECT_EQ((std::vector<VARIANT_BOOL>{VARIANT_TRUE, VARIANT_FALSE}), BoolsOf(second));
}

TEST(ParagraphElement, CloneCopyAndCompare)
{
    CComPtr<IVMXRuntimeFontColor> fontColor = NewFontColor();
    // Moves the colour away from that of a new font colour, which the "FontColor value" case below
    // relies on: it puts in a fresh object and expects a difference.
    fontColor->put_Color(0x123456);
    CComPtr<IVMXRuntimeParagraphTextElement> source = NewText();
    Fill(source, fontColor);

    // Deep clones the font colour, shallow shares it; both equal the source.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXRuntimeParagraphElement> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        // Clone returns the base interface, so the text properties need a query for the derived
        // one.
        CComQIPtr<IVMXRuntimeParagraphTextElement> text(clone);
        ASSERT_TRUE(text);
        EXPECT_EQ(L"Hello", TextOf(text));
        CComPtr<IVMXRuntimeFontColor> cloned;
        clone->get_FontColor(&cloned);
        ASSERT_TRUE(cloned);
        // For a deep clone the left side is false, so the pointers must differ; for a shallow one
        // it is true, so they must be the same object.
        EXPECT_EQ(deep == VARIANT_FALSE, cloned.p == fontColor.p);
        // Asked in both directions because each call runs the comparison of the object on its
        // left.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, source));
    }

    // Each property alone makes a difference; a null text equals an empty one.
    struct Change {
        const char* what;
        void (*apply)(IVMXRuntimeParagraphTextElement*);
        VARIANT_BOOL equal;
    };
    // Every case starts from the values set by Fill: "HELLO" against "Hello" shows that text is
    // compared by case, 8 against 7 that the variant's value counts, and an empty variant against
    // "ws" that its type does.
    const Change changes[] = {
        {"Kind", [](IVMXRuntimeParagraphTextElement* e) { e->put_Kind(vxRuntimeParagraphElementKindTab); }, VARIANT_FALSE},
        {"FontColor value",
         [](IVMXRuntimeParagraphTextElement* e) {
             CComPtr<IVMXRuntimeFontColor> other = NewFontColor();
             e->put_FontColor(other);
         },
         VARIANT_FALSE},
        {"no FontColor", [](IVMXRuntimeParagraphTextElement* e) { e->put_FontColor(nullptr); }, VARIANT_FALSE},
        {"CharacterSpacing", [](IVMXRuntimeParagraphTextElement* e) { e->put_CharacterSpacing(0); }, VARIANT_FALSE},
        {"Text case", [](IVMXRuntimeParagraphTextElement* e) { e->put_Text(CComBSTR(L"HELLO")); }, VARIANT_FALSE},
        {"RightToLeftReading", [](IVMXRuntimeParagraphTextElement* e) { e->put_RightToLeftReading(VARIANT_FALSE); },
         VARIANT_FALSE},
        {"NeedsToJoinTheNext", [](IVMXRuntimeParagraphTextElement* e) { e->put_NeedsToJoinTheNext(CComVariant(8L)); },
         VARIANT_FALSE},
        {"IsWhiteSpace", [](IVMXRuntimeParagraphTextElement* e) { e->put_IsWhiteSpace(CComVariant()); }, VARIANT_FALSE},
        {"EmbeddedHyperlink", [](IVMXRuntimeParagraphTextElement* e) { e->put_EmbeddedHyperlink(nullptr); },
         VARIANT_FALSE},
        {"FontColor equal copy",
         [](IVMXRuntimeParagraphTextElement* e) {
             // The copy is another object with the same value, so equality here shows that font
             // colours are compared by content and not by pointer.
             CComPtr<IVMXRuntimeFontColor> held, copy;
             e->get_FontColor(&held);
             held->Clone(VARIANT_TRUE, &copy);
             e->put_FontColor(copy);
         },
         VARIANT_TRUE},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        CComPtr<IVMXRuntimeParagraphElement> clone;
        // A fresh deep clone for each case keeps the changes from adding up, so a difference can
        // come only from the one property changed.
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &clone));
        CComQIPtr<IVMXRuntimeParagraphTextElement> text(clone);
        c.apply(text);
        EXPECT_EQ(c.equal, EqualsOf(source, clone));
        EXPECT_EQ(c.equal, EqualsOf(clone, source));
    }
    CComPtr<IVMXRuntimeParagraphTextElement> a = NewText(), b = NewText();
    b->put_Text(CComBSTR(L""));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b));

    // Text and tab elements are of different families: unequal, and no copy between them.
    CComPtr<IVMXRuntimeParagraphTabElement> tab = NewTab();
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, tab));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(tab, source));
    // This is the same code a query for the sibling's interface gives in the first test. Both
    // directions are tried because each class has its own copy.
    EXPECT_EQ(E_NOINTERFACE, source->CopyTo(tab, VARIANT_TRUE));
    EXPECT_EQ(E_NOINTERFACE, tab->CopyTo(source, VARIANT_TRUE));

    // A tab element copies its kind and font colour.
    tab->put_FontColor(fontColor);
    // Field is not the kind a new tab element starts with, so finding it in the copy proves that
    // CopyTo carried it over.
    tab->put_Kind(vxRuntimeParagraphElementKindField);
    CComPtr<IVMXRuntimeParagraphTabElement> tabCopy = NewTab();
    // The two differ before the copy, which gives the equality checked at the end its meaning.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(tab, tabCopy));
    ASSERT_EQ(S_OK, tab->CopyTo(tabCopy, VARIANT_FALSE));
    VxRuntimeParagraphElementKindEnum kind{};
    tabCopy->get_Kind(&kind);
    EXPECT_EQ(vxRuntimeParagraphElementKindField, kind);
    CComPtr<IVMXRuntimeFontColor> shared;
    tabCopy->get_FontColor(&shared);
    EXPECT_EQ(fontColor.p, shared.p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(tab, tabCopy));
}

TEST(ParagraphElement, XmlFormAndRoundTrip)
{
    CComPtr<IVMXRuntimeFontColor> fontColor = NewFontColor();
    fontColor->put_Color(0x10);
    CComPtr<IVMXRuntimeParagraphTextElement> source = NewText();
    Fill(source, fontColor);
    source->put_NeedsToJoinTheNext(CComVariant());  // VT_EMPTY saves; arrays do not (below)
    source->put_Text(nullptr);

    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Element", nullptr);
    ASSERT_EQ(S_OK, PersistOf(source)->SaveXml(element, TRUE, nullptr));
    CComPtr<IXMLDOMElement> parsed = Child(Reparse(element), L"Element");
    // The comparison is by order as well as by name, so moving a property in the save code breaks
    // this check. Text has its child even though its value is null.
    EXPECT_EQ((std::vector<std::wstring>{L"Kind", L"FontColor", L"CharacterSpacing", L"Text", L"RightToLeftReading",
                                         L"NeedsToJoinTheNext", L"IsWhiteSpace", L"EmbeddedHyperlink"}),
              ChildTags(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    EXPECT_EQ(L"TextElement", TextOf(Child(parsed, L"Kind")));
    EXPECT_EQ(L"VelmoraDadided13.RuntimeFontColor", AttributeOf(Child(parsed, L"FontColor"), L"xsi:type"));
    EXPECT_EQ(L"-40", TextOf(Child(parsed, L"CharacterSpacing")));
    // A null string is marked as nil and not written as an empty element, so that a load can
    // restore null.
    EXPECT_EQ(L"true", AttributeOf(Child(parsed, L"Text"), L"xsi:nil"));
    EXPECT_EQ(L"true", TextOf(Child(parsed, L"RightToLeftReading")));
    EXPECT_EQ(L"http://example.invalid/a", TextOf(Child(parsed, L"EmbeddedHyperlink")));

    CComPtr<HostSaveContext> context = LoadContext();
    CComPtr<IVMXRuntimeParagraphTextElement> loaded = NewText();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, static_cast<IXmlSaveContext*>(context)));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, loaded));
    // Checked apart from EqualsOf, which treats null and empty text alike and so would not notice
    // a null that came back as an empty string.
    EXPECT_EQ(L"<null>", TextOf(loaded));
    CComPtr<IVMXRuntimeFontColor> loadedColor;
    loaded->get_FontColor(&loadedColor);
    ASSERT_TRUE(loadedColor);
    // The load makes its own font colour object; the equality above holds by value.
    EXPECT_NE(fontColor.p, loadedColor.p);

    // The tab element writes only the element part; every kind word travels.
    const struct {
        VxRuntimeParagraphElementKindEnum kind;
        const wchar_t* word;
    } kinds[] = {{vxRuntimeParagraphElementKindInvalid, L"Invalid"},
                 {vxRuntimeParagraphElementKindField, L"FieldElement"},
                 {vxRuntimeParagraphElementKindText, L"TextElement"},
                 {vxRuntimeParagraphElementKindTab, L"TabElement"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.word);
        CComPtr<IVMXRuntimeParagraphTabElement> tab = NewTab();
        tab->put_Kind(k.kind);
        CComPtr<IXMLDOMElement> tabElement = AppendElement(NewRoot(), L"Tab", nullptr);
        ASSERT_EQ(S_OK, PersistOf(tab)->SaveXml(tabElement, TRUE, nullptr));
        CComPtr<IXMLDOMElement> tabParsed = Child(Reparse(tabElement), L"Tab");
        // Both children are written even for a new tab element without a font colour. None of the
        // text properties appear.
        EXPECT_EQ((std::vector<std::wstring>{L"Kind", L"FontColor"}), ChildTags(tabParsed));
        EXPECT_EQ(k.word, TextOf(Child(tabParsed, L"Kind")));
        EXPECT_TRUE(ChildTags(Child(tabParsed, L"FontColor")).empty()) << "a null object";
        // The tab's XML is read into a text element, which shows that both classes read the shared
        // part alike and that absent text children do not fail the load. The font colour put in
        // first has to be cleared when the null object is read.
        CComPtr<IVMXRuntimeParagraphTextElement> into = NewText();
        into->put_FontColor(fontColor);
        ASSERT_EQ(S_OK, PersistOf(into)->LoadXml(tabParsed, static_cast<IXmlSaveContext*>(context)));
        VxRuntimeParagraphElementKindEnum kind{};
        into->get_Kind(&kind);
        EXPECT_EQ(k.kind, kind);
        CComPtr<IVMXRuntimeFontColor> none;
        into->get_FontColor(&none);
        EXPECT_EQ(nullptr, none.p) << "the held font colour is dropped";
    }

    // An unknown or absent kind word keeps the current kind.
    CComPtr<IVMXRuntimeParagraphTabElement> tab = NewTab();
    CComPtr<IXMLDOMElement> unknown = AppendElement(NewRoot(), L"Tab", nullptr);
    AppendElement(unknown, L"Kind", L"Paragraph");
    ASSERT_EQ(S_OK, PersistOf(tab)->LoadXml(unknown, nullptr));
    ASSERT_EQ(S_OK, PersistOf(tab)->LoadXml(AppendElement(NewRoot(), L"Tab", nullptr), nullptr));
    VxRuntimeParagraphElementKindEnum kind{};
    // One check after both loads is enough: neither may move the kind from Tab, the value a new
    // tab element starts with.
    tab->get_Kind(&kind);
    EXPECT_EQ(vxRuntimeParagraphElementKindTab, kind);
}

TEST(ParagraphElement, RecordConversion)
{
    CComPtr<IVMXRuntimeFontColor> fontColor = NewFontColor();
    // The flags are bytes in which any non-zero value means true: 1, 0, 2 becomes TRUE, FALSE,
    // TRUE, and 0, 3, 0 below becomes FALSE, TRUE, FALSE.
    unsigned char join[] = {1, 0, 2};
    unsigned char white[] = {0, 3, 0};
    wchar_t text[] = L"abc";
    wchar_t link[] = L"#target";
    _VXParagraphElement record{};
    record.CharacterSpacing = 12;
    record.pText = text;
    // One size serves both byte arrays, so they must have the same number of entries.
    record.arraySize = 3;
    record.pNeedsToJoinTheNext = join;
    record.pIsWhiteSpace = white;
    record.pFontColor = fontColor;
    record.pEmbeddedHyperlink = link;

    // In a record only direction 1 of the three tried means right to left, and 2 does not. This
    // differs from put_RightToLeftReading, which turns 2 into VARIANT_TRUE, so the byte must not
    // simply be passed on to that setter.
    struct Case {
        unsigned char direction;
        VARIANT_BOOL rtl;
    };
    for (const Case& c : {Case{1, VARIANT_TRUE}, Case{2, VARIANT_FALSE}, Case{0, VARIANT_FALSE}}) {
        SCOPED_TRACE(c.direction);
        record.RightToLeftReading = c.direction;
        CComObject<CRuntimeParagraphTextElement>* object = nullptr;
        ASSERT_EQ(S_OK, CComObject<CRuntimeParagraphTextElement>::CreateInstance(&object));
        // In ATL, CreateInstance returns an object with a reference count of zero. This query
        // takes the first reference, so e owns the object and the raw pointer is valid only while
        // e lives.
        CComQIPtr<IVMXRuntimeParagraphTextElement> e(object->GetMainInterface());
        // Kind and flags are preset to values the record does not give, so the checks below prove
        // that Import replaces them.
        e->put_Kind(vxRuntimeParagraphElementKindInvalid);
        e->put_NeedsToJoinTheNext(CComVariant(1L));
        ASSERT_EQ(S_OK, object->Import(record, StringArenaRef()));

        VxRuntimeParagraphElementKindEnum kind{};
        e->get_Kind(&kind);
        EXPECT_EQ(vxRuntimeParagraphElementKindText, kind);
        CComPtr<IVMXRuntimeFontColor> held;
        e->get_FontColor(&held);
        // The element shares the record's font colour object and does not clone it, unlike the
        // texts, which are copied.
        EXPECT_EQ(fontColor.p, held.p);
        EXPECT_EQ(L"abc", TextOf(e));
        CComBSTR heldLink;
        e->get_EmbeddedHyperlink(&heldLink);
        EXPECT_EQ(L"#target", Str(heldLink));
        long spacing = 0;
        e->get_CharacterSpacing(&spacing);
        EXPECT_EQ(12, spacing);
        VARIANT_BOOL rtl = 0x1234;
        e->get_RightToLeftReading(&rtl);
        EXPECT_EQ(c.rtl, rtl);
        CComVariant flags;
        e->get_NeedsToJoinTheNext(&flags);
        EXPECT_EQ((std::vector<VARIANT_BOOL>{VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE}), BoolsOf(flags));
        // The getter overwrites the variant without freeing what it holds, so the first array has
        // to be released here.
        flags.Clear();
        e->get_IsWhiteSpace(&flags);
        EXPECT_EQ((std::vector<VARIANT_BOOL>{VARIANT_FALSE, VARIANT_TRUE, VARIANT_FALSE}), BoolsOf(flags));

        // The element owns copies: the record's text may go away.
        text[0] = L'X';
        EXPECT_EQ(L"abc", TextOf(e));
        // Restored because the record still points at this buffer and the next round expects abc
        // again.
        text[0] = L'a';

        // The arrays have no XML form: the save fails at NeedsToJoinTheNext, after the children
        // before it.
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Element", nullptr);
        EXPECT_TRUE(FAILED(PersistOf(e)->SaveXml(element, TRUE, nullptr)));
        // A failed save does not roll back: the five children written before the failure stay in
        // the element, and a caller must not take them for a complete one.
        EXPECT_EQ((std::vector<std::wstring>{L"Kind", L"FontColor", L"CharacterSpacing", L"Text", L"RightToLeftReading"}),
                  ChildTags(element));
    }

    // Null texts stay null; an array size of 0 gives empty arrays.
    _VXParagraphElement bare{};
    // The arrays are given even though the size is 0, because a null pointer raises an error
    // regardless of the size, as the cases further down show.
    bare.pNeedsToJoinTheNext = join;
    bare.pIsWhiteSpace = white;
    CComObject<CRuntimeParagraphTextElement>* object = nullptr;
    ASSERT_EQ(S_OK, CComObject<CRuntimeParagraphTextElement>::CreateInstance(&object));
    CComQIPtr<IVMXRuntimeParagraphTextElement> e(object->GetMainInterface());
    // Old values are put in first so that the null fields of the record are seen to clear them and
    // not just to be skipped.
    e->put_Text(CComBSTR(L"old"));
    e->put_FontColor(fontColor);
    ASSERT_EQ(S_OK, object->Import(bare, StringArenaRef()));
    EXPECT_EQ(L"<null>", TextOf(e));
    CComPtr<IVMXRuntimeFontColor> none;
    e->get_FontColor(&none);
    EXPECT_EQ(nullptr, none.p);
    CComVariant flags;
    e->get_IsWhiteSpace(&flags);
    // BoolsOf also checks the variant type and the lower bound, so this proves a real array
    // without entries and not an empty variant.
    EXPECT_TRUE(BoolsOf(flags).empty());

    // A missing byte array raises E_FAIL with the place of its conversion.
    struct Missing {
        unsigned char* join;
        unsigned char* white;
        // The line the rich error must report, a fixed number for each of the two conversions.
        // These literals have to agree with what the conversion code raises.
        long line;
    };
    for (const Missing& m : {Missing{nullptr, white, 241}, Missing{join, nullptr, 242}}) {
        SCOPED_TRACE(m.line);
        bare.pNeedsToJoinTheNext = m.join;
        bare.pIsWhiteSpace = m.white;
        // With these starting values, an Import that raises nothing fails all three checks below.
        HRESULT raised = S_OK;
        long line = 0;
        std::wstring file;
        try {
            // The failure arrives as a C++ exception and not as a returned HRESULT, so a caller
            // that only tests the result would miss it.
            object->Import(bare, StringArenaRef());
        } catch (const _com_error& error) {
            raised = error.Error();
            // Without a rich error object, line stays 0 and file stays empty, and the checks after
            // the catch report it.
            if (IRichErrorInfoPtr rich = RichOf(error)) {
                // The getter passes ownership of the string to the caller. Str copies it before it
                // is freed.
                BSTR raisedFile = nullptr;
                rich->get_File(&raisedFile);
                file = Str(raisedFile);
                SysFreeString(raisedFile);
                rich->get_Line(&line);
            }
        }
        EXPECT_EQ(E_FAIL, raised);
        EXPECT_EQ(m.line, line);
        EXPECT_EQ(L"RuntimeParagraphTextElement", file);
    }

    // A tab element takes the font colour and its own kind.
    CComObject<CRuntimeParagraphTabElement>* tabObject = nullptr;
    ASSERT_EQ(S_OK, CComObject<CRuntimeParagraphTabElement>::CreateInstance(&tabObject));
    CComQIPtr<IVMXRuntimeParagraphTabElement> tab(tabObject->GetMainInterface());
    tab->put_Kind(vxRuntimeParagraphElementKindField);
    // The record still carries its text, link and arrays from above, and the import into a tab
    // element succeeds with them present.
    record.isTabElement = 1;
    ASSERT_EQ(S_OK, tabObject->Import(record, StringArenaRef()));
    VxRuntimeParagraphElementKindEnum kind{};
    tab->get_Kind(&kind);
    EXPECT_EQ(vxRuntimeParagraphElementKindTab, kind);
    CComPtr<IVMXRuntimeFontColor> held;
    tab->get_FontColor(&held);
    EXPECT_EQ(fontColor.p, held.p);
}

TEST(ParagraphElement, CollectionOfBothKindsRoundTrips)
{
    CComPtr<IVMXRuntimeParagraphElements> source = CreateRegistered<IVMXRuntimeParagraphElements>(L"VelmoraDadided.RuntimeParagraphElements");
    ASSERT_TRUE(source);
    CComPtr<IVMXRuntimeParagraphTextElement> text = NewText();
    Fill(text, NewFontColor());
    text->put_NeedsToJoinTheNext(CComVariant());
    ASSERT_EQ(S_OK, source->Add(text));
    // The temporary pointer is gone after this statement, so the collection has to hold a
    // reference of its own for the later save and comparison to work.
    ASSERT_EQ(S_OK, source->Add(NewTab()));

    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Elements", nullptr);
    ASSERT_EQ(S_OK, PersistOf(source)->SaveXml(element, TRUE, nullptr));
    CComPtr<IXMLDOMElement> parsed = Child(Reparse(element), L"Elements");
    CComPtr<HostSaveContext> context = LoadContext();
    CComPtr<IVMXRuntimeParagraphElements> loaded = CreateRegistered<IVMXRuntimeParagraphElements>(L"VelmoraDadided.RuntimeParagraphElements");
    // The items, and the font colour inside the text item, are nested objects, hence the context
    // with a class factory.
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, static_cast<IXmlSaveContext*>(context)));
    long count = 0;
    loaded->get_Count(&count);
    EXPECT_EQ(2, count);
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Since text and tab elements never compare equal here, as the clone test shows, equality also
    // confirms that each item came back as its own class and in its own place.
    EXPECT_EQ(S_OK, source->Equals(loaded, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}
