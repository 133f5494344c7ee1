// The message formatter, the BSTR buffer and the string helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BstrBuffer.h"
#include "BstrFormatter.h"
#include "StringHelpers.h"

namespace {

// A null _bstr_t reads as an empty string; the explicit length keeps embedded null characters.
std::wstring Text(const _bstr_t& text)
{
    return text.length() ? std::wstring(static_cast<const wchar_t*>(text), text.length()) : std::wstring();
}

TEST(BstrFormatter, PlaceholdersAndPercentSigns)
{
    struct Case {
        const wchar_t* pattern;
        std::vector<const wchar_t*> arguments;
        const wchar_t* expected;
    };
    // A placeholder reads all digits after the percent sign, so %10 is the tenth argument and not
    // %1 followed by 0. One without a matching argument, such as %0, %3 with two arguments or a
    // number too large for an int, stays as written. A null argument still takes its number and
    // gives empty text.
    const Case cases[] = {
        {L"%1 - %2", {L"x", L"y"}, L"x - y"},
        {L"%2%1%2", {L"a", L"b"}, L"bab"},
        {L"100%%", {}, L"100%"},
        {L"%%1", {L"a"}, L"%1"},
        {L"50%", {L"a"}, L"50%"},
        {L"%", {}, L"%"},
        {L"%0 and %x", {L"a"}, L"%0 and %x"},
        {L"%3", {L"a", L"b"}, L"%3"},
        {L"%99999999999999", {L"a"}, L"%99999999999999"},
        {L"[%10]", {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"ten"}, L"[ten]"},
        {L"[%1]", {L""}, L"[]"},
        {L"[%1]", {nullptr}, L"[]"},
        {L"", {L"a"}, L""},
        {nullptr, {L"a"}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern ? c.pattern : L"(null)");
        BstrFormatter formatter(c.pattern);
        for (const wchar_t* argument : c.arguments)
            formatter.AddString(argument);
        EXPECT_EQ(Text(formatter.ToBstr()), c.expected);
        // Format runs on the same formatter after ToBstr and must give the same text, so ToBstr
        // may not use up the arguments.
        BSTR out = nullptr;
        formatter.Format(&out);
        ASSERT_NE(out, nullptr) << "an empty result is an empty BSTR, not null";
        EXPECT_EQ(std::wstring(out, SysStringLen(out)), c.expected);
        SysFreeString(out);
    }
    EXPECT_EQ(Text(BstrFormatter(L"%1 (%2)").AddString(L"File").AddInteger(-42).ToBstr()), L"File (-42)");
}

TEST(BstrBuffer, GrowsToTwiceItsCapacityPlusOne)
{
    BstrBuffer buffer;
    EXPECT_EQ(buffer.GetLength(), 0u);
    std::vector<unsigned> capacities;
    std::wstring expected;
    // 24 characters are one more than the capacity of 23, which forces the last step: 2, then 2 *
    // 2 + 1 = 5, 11, 23 and 47.
    for (int i = 0; i < 24; ++i) {
        const wchar_t c = static_cast<wchar_t>(L'a' + i);
        buffer.AppendChar(c);
        expected += c;
        if (capacities.empty() || capacities.back() != buffer.GetCapacity())
            capacities.push_back(buffer.GetCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<unsigned>{2, 5, 11, 23, 47}));
    EXPECT_EQ(buffer.GetText(), expected);
    EXPECT_EQ(buffer.GetLength(), 24u);

    // Detach hands over the storage itself: its length is the capacity.
    _bstr_t storage = buffer.Detach();
    EXPECT_EQ(storage.length(), 47u);
    // Reading up to the terminator gives the 24 characters; the length of 47 also counts the
    // unused rest of the storage.
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(storage)), expected);
    EXPECT_EQ(buffer.GetLength(), 0u);
    EXPECT_EQ(buffer.GetCapacity(), 0u);
}

TEST(BstrBuffer, AppendsAndInserts)
{
    BstrBuffer buffer;
    buffer.Append(nullptr);
    buffer.Append(L"");
    buffer.Append(L"xyz", 0);
    EXPECT_EQ(buffer.GetCapacity(), 0u) << "appending nothing reserves nothing";

    // Step by step: ce, then cef as the count of 1 takes only the f, cdef, abcdef, and abcdef!
    // from an insert at the end.
    buffer.InsertAt(0, L"ce");  // an empty buffer appends
    buffer.Append(L"fgh", 1);
    buffer.InsertAt(1, L"d");
    buffer.InsertAt(0, L"ab");
    buffer.InsertAt(buffer.GetLength(), L"!");
    buffer.InsertAt(2, nullptr);
    EXPECT_EQ(std::wstring(buffer.GetText()), L"abcdef!");
    EXPECT_EQ(buffer.GetLength(), 7u);
    try {
        // The text has 7 characters: an insert at 7 appends, while 8 is past the end and must
        // raise without changing the text.
        buffer.InsertAt(8, L"beyond");
        ADD_FAILURE() << "an index beyond the text is refused";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_INVALIDARG);
    }
    EXPECT_EQ(std::wstring(buffer.GetText()), L"abcdef!");
}

TEST(StringHelpers, CompareStrings)
{
    const wchar_t* same = L"same";
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        bool ignoreCase;
        bool equal;
    };
    // Null and empty count as equal. Ignoring case matches ABC with abc but not U+00C4 with
    // U+00E4, the capital and small a with diaeresis.
    const Case cases[] = {
        {nullptr, nullptr, false, true}, {nullptr, L"", false, true},      {L"", nullptr, false, true},
        {nullptr, L"a", false, false},   {L"a", nullptr, true, false},     {same, same, false, true},
        {L"abc", L"abc", false, true},   {L"abc", L"abd", false, false},   {L"ab", L"abc", false, false},
        {L"ABC", L"abc", false, false},  {L"ABC", L"abc", true, true},     {L"\u00C4", L"\u00E4", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.first ? c.first : L"(null)") << " / "
                                        << (c.second ? c.second : L"(null)") << " ignoreCase " << c.ignoreCase);
        EXPECT_EQ(CompareStrings(c.first, c.second, c.ignoreCase), c.equal);
    }
}

TEST(StringHelpers, Substring)
{
    struct Case {
        const wchar_t* text;
        int start, end;
        const wchar_t* expected;  // null: no string
    };
    // start is inclusive and end exclusive, with -1 for the end of the text. An empty range such
    // as 1..1 gives an empty string, but a start at the length with -1 gives null, as do ranges
    // that are reversed or out of bounds.
    const Case cases[] = {
        {L"abc", 1, -1, L"bc"}, {L"abc", 0, 3, L"abc"}, {L"abc", 1, 2, L"b"},   {L"abc", 1, 1, L""},
        {nullptr, 0, 0, L""},   {L"abc", 3, -1, nullptr}, {L"abc", 0, 4, nullptr}, {L"abc", -1, 2, nullptr},
        {L"abc", 2, 1, nullptr}, {nullptr, 0, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.text ? c.text : L"(null)") << " " << c.start << ".." << c.end);
        BSTR part = Substring(c.text, c.start, c.end);
        if (!c.expected) {
            EXPECT_EQ(part, nullptr);
        } else {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(std::wstring(part, SysStringLen(part)), c.expected);
        }
        SysFreeString(part);
    }
}

TEST(StringHelpers, TrimWhiteSpace)
{
    EXPECT_FALSE(TrimWhiteSpace(_bstr_t(L" \t\n ")).GetBSTR()) << "white space only gives the shared empty string";
    EXPECT_EQ(TrimWhiteSpace(_bstr_t()).length(), 0u);
    const _bstr_t bare(L"a b");
    // Addresses are compared here, not contents: copies of a _bstr_t share one counted buffer, so
    // a new allocation would show.
    EXPECT_EQ(static_cast<const wchar_t*>(TrimWhiteSpace(bare)), static_cast<const wchar_t*>(bare))
        << "nothing to trim shares the text";
    for (const wchar_t* padded : {L" a b ", L"\ta b", L"a b\r\n"})
        EXPECT_EQ(Text(TrimWhiteSpace(_bstr_t(padded))), L"a b") << padded;
}

TEST(StringHelpers, CodePointsAndMatching)
{
    // A surrogate pair is two wchar_t but one code point: the last text has 4 units and counts 3.
    const struct {
        const wchar_t* text;
        unsigned codePoints;
    } counts[] = {{L"", 0}, {L"a", 1}, {L"ab", 2}, {L"\xD83D\xDE00", 1}, {L"a\xD83D\xDE00z", 3}};
    for (const auto& c : counts)
        EXPECT_EQ(CountCodePoints(_bstr_t(c.text).GetBSTR()), c.codePoints) << c.text;
    EXPECT_EQ(CountCodePoints(nullptr), 0u);
    EXPECT_TRUE(IsHighSurrogate(0xD800) && IsHighSurrogate(0xDBFF));
    EXPECT_FALSE(IsHighSurrogate(0xDC00) || IsHighSurrogate(L'a'));

    // The match is tried at the given position only, without searching further, and a pattern
    // longer than the rest, such as bcd at 1 in abc, fails.
    EXPECT_TRUE(MatchAt(L"abc", L"bc", 1));
    EXPECT_FALSE(MatchAt(L"abc", L"bcd", 1));
    EXPECT_FALSE(MatchAt(L"abc", L"b", 0));
    EXPECT_FALSE(MatchAt(nullptr, L"a", 0));

    BSTR joined = ConcatStrings(L"a", nullptr, L"bc", L"", L"d");
    EXPECT_EQ(std::wstring(joined, SysStringLen(joined)), L"abcd");
    SysFreeString(joined);
    // Written as a subtraction because 2147483648 does not fit a 32-bit long, so the minimum has
    // no direct literal.
    EXPECT_EQ(Text(StringFromLong(-2147483647L - 1)), L"-2147483648");
}

}  // namespace
