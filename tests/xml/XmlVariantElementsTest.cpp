// VARIANT values with their type words, dates and objects.
#include <gtest/gtest.h>

#include "HostSaveContext.h"
#include "ProbeFactory.h"
#include "ProbeObject.h"
#include "XmlDom.h"
#include "XmlTestDocument.h"
#include "XmlVariantElements.h"

using namespace _xml_util;

namespace {

// Checks how VARIANTs are stored as an element with a type word and a text, how dates use xsi:type
// instead, and how objects are nested or reduced to an empty element. Typed makes the input values
// out of texts and Load reads one element back by its tag. The tests write under a new root,
// usually parse it again from text, and compare attributes, texts and loaded types. The stored
// word decides the loaded type, so it need not be the type that was saved.
_variant_t Typed(VARTYPE type, const wchar_t* text)
{
    _variant_t value(text);
    // These two types carry no value, so only the type is set. Clear comes first because it frees
    // the string held so far; overwriting vt alone would lose it.
    if (type == VT_EMPTY || type == VT_NULL) {
        value.Clear();
        value.vt = type;
    } else {
        value.ChangeType(type);
    }
    return value;
}

// The reader fills the VARIANT inside the _variant_t, which releases the string or object when it
// goes out of scope. A context is passed only where an object has to be created.
_variant_t Load(IXMLDOMElement* root, const wchar_t* tag, IUnknown* context = nullptr)
{
    _variant_t value;
    ReadVariantElement(root, tag, &value.GetVARIANT(), nullptr, context);
    return value;
}

}  // namespace

// Several types share one word, and their width is not kept: a VT_UI1 of 200 is saved as Integer
// with the text "200" and loads as a VT_I4 of 200, just as VT_R4 comes back as VT_R8. A Boolean is
// stored here as "-1", not as the word true that WriteBoolElement writes.
TEST(XmlVariants, TypeWordsTextsAndLoadedTypes)
{
    const struct {
        VARTYPE type;
        const wchar_t* value;
        const wchar_t* word;
        const wchar_t* text;
        VARTYPE loadsAs;
    } cases[] = {
        {VT_I2, L"5", L"Integer", L"5", VT_I4},       {VT_I4, L"-7", L"Integer", L"-7", VT_I4},
        {VT_UI1, L"200", L"Integer", L"200", VT_I4},  {VT_I1, L"-3", L"Integer", L"-3", VT_I4},
        {VT_UI2, L"65535", L"Integer", L"65535", VT_I4},
        {VT_R4, L"1.5", L"Double", L"1.5", VT_R8},    {VT_R8, L"-0.25", L"Double", L"-0.25", VT_R8},
        {VT_CY, L"12.3456", L"Currency", L"12.3456", VT_CY},
        {VT_DECIMAL, L"1234.5678", L"Decimal", L"1234.5678", VT_DECIMAL},
        {VT_BSTR, L"some text", L"String", L"some text", VT_BSTR},
        {VT_BOOL, L"-1", L"Boolean", L"-1", VT_BOOL},
        {VT_EMPTY, nullptr, L"Nothing", L"", VT_EMPTY},
        {VT_NULL, nullptr, L"Null", L"", VT_NULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + std::wstring(L" ") + (c.value ? c.value : L""));
        const _variant_t value = Typed(c.type, c.value ? c.value : L"");
        CComPtr<IXMLDOMElement> root = NewRoot();
        WriteVariantElement(root, L"Value", &value, nullptr);

        CComPtr<IXMLDOMElement> parsed = Reparse(root);
        CComPtr<IXMLDOMElement> element = Child(parsed, L"Value");
        EXPECT_EQ(AttributeNames(element), std::vector<std::wstring>{L"VariantType"});
        EXPECT_EQ(AttributeOf(element, L"VariantType"), c.word);
        EXPECT_EQ(TextOf(element), c.text);

        for (IXMLDOMElement* source : {static_cast<IXMLDOMElement*>(root), static_cast<IXMLDOMElement*>(parsed)}) {
            _variant_t loaded = Load(source, L"Value");
            EXPECT_EQ(loaded.vt, c.loadsAs);
            _variant_t expected = value;
            // Brings the original to the loaded type before comparing, for example a VT_I2 of 5 to
            // a VT_I4 of 5.
            if (expected.vt != c.loadsAs)
                expected.ChangeType(c.loadsAs);
            // VarCmp answers VARCMP_NULL as soon as one side is VT_NULL, even when both are, so
            // that row cannot expect VARCMP_EQ.
            EXPECT_EQ(VarCmp(&loaded.GetVARIANT(), &expected.GetVARIANT(), 2057, 0),
                      c.type == VT_NULL ? VARCMP_NULL : VARCMP_EQ);
        }
    }
}

TEST(XmlVariants, DatesUseTheFixedPattern)
{
    // The third field of SYSTEMTIME is the day of the week, so the 1 is a Monday and the 9 the day
    // of the month. The expected text "2014-6-9T8:5:3.0" has no leading zeros.
    SYSTEMTIME time = {2014, 6, 1, 9, 8, 5, 3, 0};
    _variant_t date;
    date.vt = VT_DATE;
    ASSERT_TRUE(SystemTimeToVariantTime(&time, &date.date));
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteVariantElement(root, L"When", &date, nullptr);

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    CComPtr<IXMLDOMElement> element = Child(parsed, L"When");
    // A date is marked by xsi:type alone and has no VariantType, unlike the other values.
    EXPECT_EQ(AttributeNames(element), std::vector<std::wstring>{L"xsi:type"});
    EXPECT_EQ(AttributeOf(element, L"xsi:type"), L"dateTime");
    EXPECT_EQ(TextOf(element), L"2014-6-9T8:5:3.0");
    for (IXMLDOMElement* source : {static_cast<IXMLDOMElement*>(root), static_cast<IXMLDOMElement*>(parsed)}) {
        const _variant_t loaded = Load(source, L"When");
        ASSERT_EQ(loaded.vt, VT_DATE);
        // A DATE is a count of days in a double, and loading computes it again from the separate
        // fields, so the last bits may differ.
        EXPECT_DOUBLE_EQ(loaded.date, date.date);
    }

    // A dateTime element with missing fields, and one without text.
    CComPtr<IXMLDOMElement> partial = AppendElement(root, L"Partial", L"2001-2-3");
    SetAttribute(partial, L"xsi:type", L"DATETIME");
    CComPtr<IXMLDOMElement> empty = AppendElement(root, L"Empty", nullptr);
    SetAttribute(empty, L"VariantType", L"DateTime");
    const _variant_t loaded = Load(root, L"Partial");
    ASSERT_EQ(loaded.vt, VT_DATE);
    SYSTEMTIME parts = {};
    VariantTimeToSystemTime(loaded.date, &parts);
    EXPECT_EQ(parts.wYear, 2001);
    EXPECT_EQ(parts.wMonth, 2);
    EXPECT_EQ(parts.wDay, 3);
    EXPECT_EQ(parts.wHour, 0);
    // Without text there is no date to load, and the result is VT_EMPTY instead of a zero date.
    EXPECT_EQ(Load(root, L"Empty").vt, VT_EMPTY);
}

// An object with ISPersistXml is saved with its type and version and can be created again. Any
// other object leaves only an element with VariantType and loads as VT_EMPTY, without a failure on
// either side, so it is lost in the round trip.
TEST(XmlVariants, ObjectsWithAndWithoutPersistence)
{
    CComPtr<ProbeObject> probe;
    probe.Attach(ProbeObject::Create());
    probe->number = 11;
    CComPtr<PlainUnknown> plain;
    plain.Attach(new PlainUnknown);
    // The inner cast fixes through which interface the IUnknown is reached. The _variant_t adds a
    // reference of its own, so probe keeps its own one.
    const _variant_t persistable(static_cast<IUnknown*>(static_cast<ISPersistXml*>(probe)));
    const _variant_t opaque(static_cast<IUnknown*>(plain));
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteVariantElement(root, L"Persistable", &persistable, nullptr);
    WriteVariantElement(root, L"Opaque", &opaque, nullptr);

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(AttributeNames(Child(parsed, L"Persistable")),
              (std::vector<std::wstring>{L"VariantType", L"xsi:type", L"version"}));
    EXPECT_EQ(AttributeNames(Child(parsed, L"Opaque")), std::vector<std::wstring>{L"VariantType"});
    EXPECT_FALSE(HasChildNodes(Child(parsed, L"Opaque")));

    CComPtr<HostSaveContext> loading;
    loading.Attach(HostSaveContext::Create());
    // The loading context carries the factory that supplies the object for the stored type.
    loading->factory.Attach(ProbeFactory::Create());
    const _variant_t loaded = Load(parsed, L"Persistable", loading);
    ASSERT_EQ(loaded.vt, VT_UNKNOWN);
    CComPtr<ISPersistXml> object;
    ASSERT_EQ(loaded.punkVal->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&object)), S_OK);
    // The 11 shows that the content was loaded too, not merely that an object was created.
    EXPECT_EQ(AsProbe(object)->number, 11);
    EXPECT_EQ(Load(parsed, L"Opaque", loading).vt, VT_EMPTY);
}

// A type without a word fails on save and an unknown word fails on load, both with E_UNEXPECTED.
// Known words match in any letter case, and a text that does not fit its word raises
// DISP_E_TYPEMISMATCH.
TEST(XmlVariants, TypesWithoutWordsAndUnknownWords)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    _variant_t big;
    big.vt = VT_I8;
    big.llVal = 5;
    EXPECT_EQ(RaisedBy([&] { WriteVariantElement(root, L"Big", &big, nullptr); }), E_UNEXPECTED);
    _variant_t array;
    array.vt = VT_ARRAY | VT_I4;
    // The variant owns the array from here on and destroys it when it is cleared.
    array.parray = SafeArrayCreateVector(VT_I4, 0, 2);
    const HRESULT arrayFailure = RaisedBy([&] { WriteVariantElement(root, L"Array", &array, nullptr); });
    EXPECT_TRUE(FAILED(arrayFailure));
    EXPECT_NE(arrayFailure, E_UNEXPECTED) << "the conversion fails first";

    SetAttribute(AppendElement(root, L"Lower", L"abc"), L"VariantType", L"string");
    SetAttribute(AppendElement(root, L"Unknown", L"abc"), L"VariantType", L"Text");
    SetAttribute(AppendElement(root, L"BadNumber", L"abc"), L"VariantType", L"Integer");
    AppendElement(root, L"Untyped", L"42");
    const _variant_t lower = Load(root, L"Lower");
    ASSERT_EQ(lower.vt, VT_BSTR);
    EXPECT_STREQ(lower.bstrVal, L"abc");
    EXPECT_EQ(RaisedBy([&] { Load(root, L"Unknown"); }), E_UNEXPECTED);
    EXPECT_EQ(RaisedBy([&] { Load(root, L"BadNumber"); }), DISP_E_TYPEMISMATCH);
    // Two kinds of absence differ: an element without a type word loads as VT_NULL, its text "42"
    // ignored, while a missing element gives VT_EMPTY.
    EXPECT_EQ(Load(root, L"Untyped").vt, VT_NULL);
    EXPECT_EQ(Load(root, L"Missing").vt, VT_EMPTY);
}
