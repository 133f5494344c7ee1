// Typed values under child elements, in a live document and after the round trip through text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "EnumTagMaps.h"
#include "HostSaveContext.h"
#include "XmlDom.h"
#include "XmlSaveContext.h"
#include "XmlTestDocument.h"
#include "XmlValueElements.h"
#include "atl/CComBSTR.h"

using namespace _xml_util;

namespace {

// One field for each typed writer and reader pair. The case tables fill it by position, so a new
// field has to be added at the same place in the rows and also in WriteNumbers, ReadNumbers and
// ExpectSame.
struct Numbers {
    long longValue;
    int intValue;
    short shortValue;
    signed char charValue;
    double doubleValue;
    bool boolValue;
};

// The order of these calls is the order of the children in the document, which the round trip test
// compares tag by tag.
void WriteNumbers(IXMLDOMElement* root, const Numbers& n)
{
    WriteLongElement(root, L"L", n.longValue);
    WriteIntElement(root, L"I", n.intValue);
    WriteShortElement(root, L"S", n.shortValue);
    WriteCharElement(root, L"C", n.charValue);
    WriteDoubleElement(root, L"D", n.doubleValue);
    WriteBoolElement(root, L"B", n.boolValue);
}

Numbers ReadNumbers(IXMLDOMElement* root)
{
    // Every start value is non-zero or true, so a reader that leaves its output alone is caught by
    // the rows that expect 0 or false.
    Numbers n = {1, 1, 1, 1, 1.0, true};
    ReadLongElement(root, L"L", &n.longValue);
    ReadIntElement(root, L"I", &n.intValue);
    ReadShortElement(root, L"S", &n.shortValue);
    ReadCharElement(root, L"C", &n.charValue);
    ReadDoubleElement(root, L"D", &n.doubleValue);
    ReadBoolElement(root, L"B", &n.boolValue);
    return n;
}

void ExpectSame(const Numbers& a, const Numbers& b)
{
    EXPECT_EQ(a.longValue, b.longValue);
    EXPECT_EQ(a.intValue, b.intValue);
    EXPECT_EQ(a.shortValue, b.shortValue);
    EXPECT_EQ(a.charValue, b.charValue);
    // Exact equality works here because 2.5, -0.125 and 1234567.875 are sums of powers of two,
    // which a double holds without rounding.
    EXPECT_EQ(a.doubleValue, b.doubleValue);
    EXPECT_EQ(a.boolValue, b.boolValue);
}

}  // namespace

TEST(XmlTypedValues, RoundTripLiveAndThroughText)
{
    // The first row has the lowest short and signed char, the second the highest, together with
    // both ends of the 32-bit range. The lowest int is written as a subtraction because the
    // literal 2147483648 does not fit an int. A signed char is saved as a number: -128 gives the
    // text "-128", not a character.
    struct Case {
        Numbers values;
        const wchar_t* texts[6];  // L, I, S, C, D, B as written
    } cases[] = {
        {{-5, 7, -32768, -128, 2.5, true}, {L"-5", L"7", L"-32768", L"-128", L"2.5", L"true"}},
        {{2147483647, -2147483647 - 1, 32767, 127, -0.125, false},
         {L"2147483647", L"-2147483648", L"32767", L"127", L"-0.125", L"false"}},
        {{0, 0, 0, 0, 1234567.875, false}, {L"0", L"0", L"0", L"0", L"1234567.875", L"false"}},
    };
    // Runs parallel to Case::texts: index 3 is the tag "C" and also the text expected of
    // charValue.
    const wchar_t* const tags[] = {L"L", L"I", L"S", L"C", L"D", L"B"};
    for (const Case& c : cases) {
        CComPtr<IXMLDOMElement> root = NewRoot();
        WriteNumbers(root, c.values);
        // Reading the live document first separates a fault in the writers or readers from one
        // that appears only after serializing and parsing.
        ExpectSame(ReadNumbers(root), c.values);

        CComPtr<IXMLDOMElement> parsed = Reparse(root);
        EXPECT_EQ(ChildTags(parsed), (std::vector<std::wstring>{L"L", L"I", L"S", L"C", L"D", L"B"}));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(TextOf(Child(parsed, tags[i])), c.texts[i]) << tags[i];
            EXPECT_EQ(AttributeNames(Child(parsed, tags[i])).size(), 0u) << tags[i];
        }
        ExpectSame(ReadNumbers(parsed), c.values);
    }
}

TEST(XmlTypedValues, MissingElementsOverwriteWithZeroValues)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    // XML names are case-sensitive. If the lookup ignored case, number would become 12 below
    // instead of 0.
    AppendElement(root, L"number", L"12");  // another case: not the element "Number"
    long number = 99;
    double ratio = 3.5;
    bool flag = true;
    _bstr_t text(L"old");
    ReadLongElement(root, L"Number", &number);
    ReadDoubleElement(root, L"Ratio", &ratio);
    ReadBoolElement(root, L"Flag", &flag);
    ReadBstrElement(root, L"Text", text);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_FALSE(flag);
    // length() is 0 for a null _bstr_t as well as for an empty one, so this check accepts either.
    EXPECT_EQ(text.length(), 0u);
}

TEST(XmlTypedValues, OnlyAFirstTextChildCounts)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXMLDOMDocument> document = OwnerDocument(root);
    CComPtr<IXMLDOMElement> element = AppendElement(root, L"Number", nullptr);
    CComPtr<IXMLDOMComment> comment;
    ASSERT_EQ(document->createComment(_bstr_t(L"note"), &comment), S_OK);
    CComPtr<IXMLDOMNode> appended;
    // The comment has to go in before the text. The reader then meets a first child that is not
    // text and gives 0, where a reader that collected all the text of the element would give 12.
    element->appendChild(comment, &appended);
    AppendText(element, L"12");
    long number = 5;
    ReadLongElement(root, L"Number", &number);
    EXPECT_EQ(number, 0);
}

// Unlike a missing element, which overwrites the output with zero, a failed conversion raises and
// leaves the output as it was. A caller can therefore keep its old value after catching the error.
TEST(XmlTypedValues, TextThatDoesNotConvertFailsAndKeepsTheValue)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    AppendElement(root, L"Number", L"abc");
    // The trailing x makes this text invalid. The comma alone would not be a sure failure, since
    // the English locale takes commas as digit grouping: "1,000.5" loads as 1000.5.
    AppendElement(root, L"Ratio", L"1,5x");
    long number = 42;
    double ratio = 2.0;
    EXPECT_EQ(RaisedBy([&] { ReadLongElement(root, L"Number", &number); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(RaisedBy([&] { ReadDoubleElement(root, L"Ratio", &ratio); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(ratio, 2.0);
}

TEST(XmlTypedValues, BooleanWords)
{
    // Only the word "true", in any case, gives true. Everything else gives false without an error,
    // even "1" and "-1", the numeric value of VARIANT_TRUE. The number readers, by contrast, raise
    // on text they cannot convert.
    const struct {
        const wchar_t* text;  // null: no element; L"": an element without text
        bool expected;
    } cases[] = {{L"true", true}, {L"TRUE", true}, {L"True", true}, {L"false", false}, {L"1", false},
                 {L"-1", false},  {L"yes", false}, {L"", false},    {nullptr, false}};
    for (const auto& c : cases) {
        CComPtr<IXMLDOMElement> root = NewRoot();
        if (c.text)
            AppendElement(root, L"Flag", *c.text ? c.text : nullptr);
        // Starting from the opposite of the expected result makes a reader that does not write its
        // output fail in every row.
        bool flag = !c.expected;
        ReadBoolElement(root, L"Flag", &flag);
        EXPECT_EQ(flag, c.expected) << (c.text ? c.text : L"(absent)");
    }
}

// A null string is written with xsi:nil and an empty text node: in the live document it reads back
// as an empty string, once parsed from text (the empty text node is gone) as null. Under
// XmlSaveSkipNulls it is left out and reads back as empty.
TEST(XmlStrings, NullEmptyAndSkippedNulls)
{
    // Each row owns its BSTR until the end of its loop pass, where it is freed, so the table can
    // be walked only once. The second row shows what skipping costs: the null leaves no element
    // and comes back as an empty string, not as null.
    const struct {
        BSTR value;
        long options;
        bool element;
        bool nil;
        bool nullAfterReparse;
    } cases[] = {
        {nullptr, 0, true, true, true},
        {nullptr, XmlSaveSkipNulls, false, false, false},
        {SysAllocString(L""), XmlSaveSkipNulls, true, false, false},
        {SysAllocString(L"abc"), XmlSaveSkipNulls, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : L"(null)");
        CComPtr<HostSaveContext> context;
        context.Attach(HostSaveContext::Create(c.options));
        CComPtr<IXMLDOMElement> root = NewRoot();
        BSTR value = c.value;
        WriteStringElement(root, L"Name", &value, context);
        // This compares pointers, not characters: a writer that swapped in a new string with the
        // same text would fail here.
        EXPECT_EQ(value, c.value) << "the caller's string is written, not replaced";

        CComPtr<IXMLDOMElement> parsed = Reparse(root);
        CComPtr<IXMLDOMElement> element = Child(parsed, L"Name");
        ASSERT_EQ(element != nullptr, c.element);
        if (element) {
            EXPECT_EQ(AttributeOf(element, L"xsi:nil"), c.nil ? L"true" : L"<none>");
        }

        BSTR live = SysAllocString(L"old");
        ReadStringElement(root, L"Name", &live);
        ASSERT_NE(live, nullptr);
        EXPECT_STREQ(live, c.value && *c.value ? c.value : L"");
        SysFreeString(live);

        BSTR reread = SysAllocString(L"old");
        ReadStringElement(parsed, L"Name", &reread);
        if (c.nullAfterReparse) {
            EXPECT_EQ(reread, nullptr);
        } else {
            ASSERT_NE(reread, nullptr);
            EXPECT_STREQ(reread, c.value ? c.value : L"");
        }
        // SysFreeString accepts null, so neither a null result nor the null rows need a test
        // before the call.
        SysFreeString(reread);
        SysFreeString(c.value);
    }
}

TEST(XmlStrings, TextWritersAndWrappersAgree)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteBstrElement(root, L"A", _bstr_t(L"wrapped"), nullptr);
    WriteTextElement(root, L"B", L"wide", nullptr);
    WriteAnsiTextElement(root, L"C", "narrow", nullptr);
    WriteTextElement(root, L"D", nullptr, nullptr);
    CComPtr<HostSaveContext> skipping;
    skipping.Attach(HostSaveContext::Create(XmlSaveSkipNulls));
    // A default _bstr_t holds a null BSTR, not an empty string, so this element is skipped like F
    // and G. D is null too, but is written without a context and so stays in the document with
    // xsi:nil.
    WriteBstrElement(root, L"E", _bstr_t(), skipping);
    WriteTextElement(root, L"F", nullptr, skipping);
    WriteAnsiTextElement(root, L"G", nullptr, skipping);

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(ChildTags(parsed), (std::vector<std::wstring>{L"A", L"B", L"C", L"D"}));
    EXPECT_EQ(TextOf(Child(parsed, L"C")), L"narrow");
    EXPECT_EQ(AttributeOf(Child(parsed, L"D"), L"xsi:nil"), L"true");
    _bstr_t text;
    ReadBstrElement(parsed, L"B", text);
    EXPECT_EQ(text, _bstr_t(L"wide"));
    ReadBstrElement(parsed, L"D", text);
    // The cast tells null from empty, which length() would not. The variable held "wide" before
    // the call, so null also proves that the old string was replaced.
    EXPECT_EQ(static_cast<const wchar_t*>(text), nullptr);
}

TEST(XmlStrings, SkipNullValuesAsksOnlySaveContexts)
{
    CComPtr<PlainUnknown> plain;
    plain.Attach(new PlainUnknown);
    CComPtr<HostSaveContext> none, skipping, broken;
    none.Attach(HostSaveContext::Create(0));
    // The second option is set as well so that a test for equality with XmlSaveSkipNulls, instead
    // of a test of its bit, would fail.
    skipping.Attach(HostSaveContext::Create(XmlSaveSkipNulls | XmlSaveSharedObjects));
    broken.Attach(HostSaveContext::Create(XmlSaveSkipNulls));
    // The skip option is set on this context, but asking for it fails. The failure has to reach
    // the caller; it must not be taken for a yes or a no.
    broken->optionsResult = E_ACCESSDENIED;

    EXPECT_FALSE(SkipNullValues(nullptr));
    EXPECT_FALSE(SkipNullValues(plain));
    EXPECT_FALSE(SkipNullValues(none));
    EXPECT_TRUE(SkipNullValues(skipping));
    EXPECT_EQ(RaisedBy([&] { SkipNullValues(broken); }), E_ACCESSDENIED);
}

TEST(XmlElements, NullAndOwnerlessNodesFailWithEPointer)
{
    long number = 0;
    // A null parent is an error, whereas a missing child of a valid parent simply reads as 0.
    EXPECT_EQ(RaisedBy([&] { ReadLongElement(nullptr, L"Number", &number); }), E_POINTER);
    EXPECT_EQ(RaisedBy([&] { WriteLongElement(nullptr, L"Number", 1); }), E_POINTER);
}

TEST(XmlElements, OwnTextAndCdata)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXMLDOMElement> own = AppendElement(root, L"Own", nullptr);
    // SetElementLong and GetElementLong work on the text of the element they are given, not on a
    // named child as the WriteLongElement and ReadLongElement pair does.
    SetElementLong(own, -12);
    // As ordinary text, the less-than sign and the ampersands would have to be escaped; a CDATA
    // section holds them as they are.
    WriteCdataElement(root, L"Script", L"a < b && c");
    WriteCdataElement(root, L"Empty", nullptr);

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    long value = 0;
    GetElementLong(Child(parsed, L"Own"), &value);
    EXPECT_EQ(value, -12);

    BSTR text = SysAllocString(L"old");
    ReadCdataElement(parsed, L"Script", &text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, L"a < b && c");
    ReadCdataElement(parsed, L"Empty", &text);
    EXPECT_EQ(text, nullptr);
    // The read above left text null, so this assignment loses no string.
    text = SysAllocString(L"kept");
    // The element does have text, "-12", but ordinary text is not taken for CDATA.
    ReadCdataText(Child(parsed, L"Own"), &text);  // no CDATA section: left as it was
    EXPECT_STREQ(text, L"kept");
    SysFreeString(text);
}

// Enum properties travel as tag words through the string helpers.
TEST(XmlElements, EnumTagWordsThroughStringElements)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    BSTR tag = nullptr;
    ValueToTag(CAlignmentEnumTagMap::Instance(), 3, &tag);
    // Passing false makes the _bstr_t take over the BSTR from ValueToTag without copying it, so
    // tag must not be freed separately.
    WriteBstrElement(root, L"Alignment", _bstr_t(tag, false), nullptr);
    AppendElement(root, L"Unknown", L"right");

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(TextOf(Child(parsed, L"Alignment")), L"Right");
    _bstr_t word;
    ReadBstrElement(parsed, L"Alignment", word);
    // The last argument is the fallback for a word that is not in the map. It differs from 3, so a
    // failed lookup cannot pass as a match.
    EXPECT_EQ(TagToValue(CAlignmentEnumTagMap::Instance(), word, 0), 3);
    ReadBstrElement(parsed, L"Unknown", word);
    // The stored word is "Right" and the match is case-sensitive, so "right" yields the fallback
    // 4. A match that ignored case would give 3.
    EXPECT_EQ(TagToValue(CAlignmentEnumTagMap::Instance(), word, 4), 4);
}

namespace {

// The text a double is saved as, and what that text reads back as, after the round trip through
// the document's text.
std::wstring SavedDoubleText(double value)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteDoubleElement(root, L"D", value);
    return TextOf(Child(Reparse(root), L"D"));
}

double LoadedDouble(const wchar_t* text)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    AppendElement(root, L"D", text);
    // No case expects 12345, so a reader that writes nothing is noticed. A text that fails to
    // convert is reported by the check below and the caller's loop goes on with the next one.
    double value = 12345;
    EXPECT_EQ(RaisedBy([&] { ReadDoubleElement(root, L"D", &value); }), S_OK) << text;
    return value;
}

bool SameDouble(double a, double b)
{
    // Comparing the bytes tells 0.0 from -0.0, which == treats as equal. NaN needs its own test
    // because its bits may differ between two NaNs and == is false even for identical ones.
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

}  // namespace

// Every double is saved in the fewest significant digits that read back as the same value, in
// the English (UK) form, and reads back as exactly that value; infinities and NaN included.
TEST(XmlTypedValues, DoublesReadBackAsTheSavedValue)
{
    // The digit count varies with the value: 0.1 needs one digit, 1.0 / 3 needs 16, and 0.1 + 0.2
    // needs 17 to stay distinct from 0.3. The smallest denormal, about 4.94E-324, needs only
    // "5E-324", as no other double is nearer to that text.
    const struct {
        double value;
        const wchar_t* text;  // null: only the round trip is checked
    } cases[] = {
        {1.0 / 3, L"0.3333333333333333"},
        {2.0 / 3, L"0.6666666666666666"},
        {0.1, L"0.1"},
        {-0.125, L"-0.125"},
        {1e20, L"1E+20"},
        {1e-5, L"1E-05"},
        {123456789012345678.0, L"1.2345678901234568E+17"},
        {0.1 + 0.2, L"0.30000000000000004"},
        {0.0, L"0"},
        {-0.0, L"0"},
        {std::numeric_limits<double>::infinity(), L"INF"},
        {-std::numeric_limits<double>::infinity(), L"-INF"},
        {std::numeric_limits<double>::quiet_NaN(), L"NaN"},
        {std::numeric_limits<double>::max(), nullptr},
        {std::numeric_limits<double>::min(), nullptr},
        {std::numeric_limits<double>::denorm_min(), L"5E-324"},
        {-1234.5678e-300, nullptr},
    };
    for (const auto& c : cases) {
        const std::wstring text = SavedDoubleText(c.value);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        const double back = LoadedDouble(text.c_str());
        // The comparison with 0 is true for -0.0 as well, so the expected value becomes plain 0.0.
        // Negative zero is saved as "0" and loses its sign, which SameDouble would otherwise
        // report.
        EXPECT_TRUE(SameDouble(back, c.value == 0 ? 0.0 : c.value)) << text;
    }

    // Texts in the forms written before still load; the words in any case.
    const struct {
        const wchar_t* text;
        double value;
    } older[] = {
        {L"0.333333333333333", 0.333333333333333},
        {L"1,000.5", 1000.5},
        {L" 2.5 ", 2.5},
        {L"inf", std::numeric_limits<double>::infinity()},
        {L"NAN", std::numeric_limits<double>::quiet_NaN()},
    };
    // The first text has 15 digits and must load as exactly that decimal, not as 1.0 / 3. The
    // others cover digit grouping, spaces at both ends, and the special words in another case.
    for (const auto& o : older)
        EXPECT_TRUE(SameDouble(LoadedDouble(o.text), o.value)) << o.text;
}

// A text that XML 1.0 cannot hold fails the save with an error naming the element, instead of
// giving a document that cannot be read back; every character XML can hold is saved and read
// back as it was.
TEST(XmlTypedValues, TextsXmlCannotHoldFailTheSave)
{
    // These are control characters other than tab, line feed and carriage return, the two
    // noncharacters U+FFFE and U+FFFF, and surrogates without a partner. In the last text the high
    // surrogate is the final character, so the search for its partner meets the end of the string.
    const std::wstring bad[] = {
        L"a\x0001", L"\x0008", L"b\x000B", L"\x000C", L"\x000E", L"c\x001F", L"\xFFFE", L"\xFFFF",
        L"lone \xD800 high", L"lone \xDC00 low", L"ends high \xDBFF",
    };
    for (const std::wstring& text : bad) {
        // CDATA lifts the need for escaping but allows no further characters, so both writers must
        // refuse the same texts.
        for (bool cdata : {false, true}) {
            CComPtr<IXMLDOMElement> root = NewRoot();
            // Starting with S_OK makes a save that raises nothing fail the check of the code. The
            // whole error object is kept because its description is needed too.
            _com_error raised(S_OK);
            try {
                if (cdata)
                    WriteCdataElement(root, L"Note", text.c_str());
                else
                    WriteTextElement(root, L"Note", text.c_str(), nullptr);
            } catch (const _com_error& e) {
                raised = e;
            }
            EXPECT_EQ(raised.Error(), kNonXmlCharacter);
            // Description() may hold a null string, and a std::wstring must not be built from a
            // null pointer, so the length is tested first.
            const std::wstring description = raised.Description().length() ? std::wstring(raised.Description()) : L"";
            EXPECT_NE(description.find(L"Note"), std::wstring::npos) << description;
        }
    }
    // A BSTR counts every character within its length: U+0000 inside it is one XML cannot hold.
    for (const std::wstring& text : {std::wstring(L"a\0b", 3), std::wstring(L"\0", 1), std::wstring(L"ab\0", 3)}) {
        // The length is passed explicitly because a plain pointer would end at the first U+0000:
        // "a", U+0000, "b" would become just "a". For the same reason this test uses
        // WriteStringElement, which takes a BSTR, and not WriteTextElement.
        CComBSTR value(text.data(), static_cast<UINT>(text.size()));
        CComPtr<IXMLDOMElement> root = NewRoot();
        _com_error raised(S_OK);
        try {
            WriteStringElement(root, L"Note", &value.m_str, nullptr);
        } catch (const _com_error& e) {
            raised = e;
        }
        EXPECT_EQ(raised.Error(), kNonXmlCharacter) << text.size();
        const std::wstring description = raised.Description().length() ? std::wstring(raised.Description()) : L"";
        EXPECT_NE(description.find(L"U+0000"), std::wstring::npos) << description;
    }

    // A carriage return within the text is written as a character reference, which the parser
    // does not turn into a line feed.
    auto readBack = [](const std::wstring& text) {
        CComPtr<IXMLDOMElement> root = NewRoot();
        WriteTextElement(root, L"Note", text.c_str(), nullptr);
        _bstr_t back;
        ReadBstrElement(Reparse(root), L"Note", back);
        return std::wstring(back.length() ? static_cast<const wchar_t*>(back) : L"");
    };
    // The text touches the edges of what is allowed: a surrogate pair, U+E000 just after the
    // surrogate range, and U+FFFD just before U+FFFE. Its carriage returns all lie between visible
    // characters. Written raw, both "\r" and "\r\n" would come back from the parser as a single
    // "\n".
    const std::wstring good =
        L"tab\t line\n pair \xD83D\xDE00 private \xE000 last \xFFFD cr\r crlf\r\n lf\n\r end";
    EXPECT_EQ(readBack(good), good);
    // Carriage returns in the white space at either end read back as the line feeds they always
    // did (a parser that does not preserve white space drops a reference there).
    const struct {
        // Within the outer white space, a "\r\n" pair or a lone "\r" counts as one "\n". In the
        // fourth row the "\r" between x and y is inside the text and stays, while those before x
        // and after y change.
        const wchar_t* text;
        const wchar_t* asLineFeeds;
    } ends[] = {
        {L"\rfirst", L"\nfirst"},     {L"last\r", L"last\n"},        {L"crlf\r\n", L"crlf\n"},
        {L" \r\n x\ry \r", L" \n x\ry \n"}, {L"\r", L"\n"},        {L"\r\n \r", L"\n \n"},
    };
    // Both texts go through the document, so the test asks only that they end up alike. It does
    // not depend on how much white space at the ends the parser keeps.
    for (const auto& e : ends)
        EXPECT_EQ(readBack(e.asLineFeeds), readBack(e.text)) << testing::PrintToString(std::wstring(e.text));
}
