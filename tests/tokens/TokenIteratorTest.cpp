// TokenIterator and TrimWString.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TokenIterator.h"

namespace {

// The tokens of the text, a delimiter token written in brackets: "a", "[,]", "b".
std::vector<std::wstring> Tokens(TokenIterator& tokens)
{
    std::vector<std::wstring> result;
    std::wstring token;
    bool isDelimiter = true;
    while (tokens.NextToken(token, isDelimiter)) {
        result.push_back(isDelimiter ? L"[" + token + L"]" : token);
        if (result.size() > 100)
            break;  // a run-away iteration fails the test instead of hanging it
    }
    return result;
}

struct SplitCase {
    const wchar_t* text;
    std::vector<std::wstring> delimiters;
    const wchar_t* quote;
    const wchar_t* escape;
    std::vector<std::wstring> expected;
};

TEST(TokenIterator, SplitsAsTheCasesSay)
{
    const std::wstring longEscaped = L"''" + std::wstring(150, L'!') + L"''";
    const SplitCase cases[] = {
        {L"a,b", {L","}, L"", L"", {L"a", L"[,]", L"b"}},
        {L",a", {L","}, L"", L"", {L"[,]", L"a"}},
        {L"a,,b,", {L","}, L"", L"", {L"a", L"[,]", L"[,]", L"b", L"[,]"}},
        {L"", {L","}, L"", L"", {}},
        {L"abc", {}, L"", L"", {L"abc"}},
        // Delimiters are tried in list order at each position.
        {L"xaby", {L"ab", L"a"}, L"", L"", {L"x", L"[ab]", L"y"}},
        {L"xaby", {L"a", L"ab"}, L"", L"", {L"x", L"[a]", L"by"}},
        {L"a, b;c", {L",", L";"}, L"", L"", {L"a", L"[,]", L" b", L"[;]", L"c"}},
        // A delimiter longer than the rest of the text does not match.
        {L"a-", {L"--"}, L"", L"", {L"a-"}},
        // Quotes group delimiters and are dropped; an empty quoted part is an empty token.
        {L"\"a,b\",c", {L","}, L"\"", L"", {L"a,b", L"[,]", L"c"}},
        {L"x\"a,b\"y", {L","}, L"\"", L"", {L"xa,by"}},
        {L"\"\",x", {L","}, L"\"", L"", {L"", L"[,]", L"x"}},
        {L"\"\"", {L","}, L"\"", L"", {L""}},
        {L"\"a,b", {L","}, L"\"", L"", {L"a,b"}},
        // An escape inside quotes stands for the quote; outside quotes it is ordinary text.
        {L"\"a\"\"b\",c", {L","}, L"\"", L"\"\"", {L"a\"b", L"[,]", L"c"}},
        {L"x\\qy,\"\\q\"", {L","}, L"\"", L"\\q", {L"x\\qy", L"[,]", L"\""}},
        // Escapes that put in a longer quote make the token longer than the text.
        {longEscaped.c_str(), {L","}, L"''", L"!", {std::wstring(300, L'\'')}},
    };
    for (const SplitCase& c : cases) {
        TokenIterator tokens;
        for (const std::wstring& d : c.delimiters)
            tokens.AddDelimiter(d);
        tokens.SetQuote(c.quote);
        tokens.SetEscape(c.escape);
        tokens.SetText(c.text);
        EXPECT_EQ(c.expected, Tokens(tokens)) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(TokenIterator, EmptyDelimiterIsRejected)
{
    TokenIterator tokens;
    EXPECT_THROW(tokens.AddDelimiter(L""), std::invalid_argument);
    tokens.AddDelimiter(L",");
    EXPECT_THROW(tokens.AddDelimiter(std::wstring()), std::invalid_argument);
    tokens.SetText(L"a,b");
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"[,]", L"b"}), Tokens(tokens));
}

TEST(TokenIterator, RemoveDelimiterRemovesTheFirstEqualOne)
{
    TokenIterator tokens;
    tokens.AddDelimiter(L",");
    tokens.AddDelimiter(L";");
    tokens.AddDelimiter(L",");
    tokens.RemoveDelimiter(L",");
    tokens.RemoveDelimiter(L"x");
    tokens.SetText(L"a,b;c");
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"[,]", L"b", L"[;]", L"c"}), Tokens(tokens));
    tokens.RemoveDelimiter(L",");
    tokens.SetText(L"a,b;c");
    EXPECT_EQ((std::vector<std::wstring>{L"a,b", L"[;]", L"c"}), Tokens(tokens));
}

TEST(TokenIterator, SettingTheTextStartsAgain)
{
    TokenIterator tokens;
    tokens.AddDelimiter(L",");
    tokens.SetText(L"a,b");
    std::wstring token;
    bool isDelimiter = false;
    ASSERT_TRUE(tokens.NextToken(token, isDelimiter));
    tokens.SetText(L"c,d");
    EXPECT_EQ((std::vector<std::wstring>{L"c", L"[,]", L"d"}), Tokens(tokens));
    EXPECT_FALSE(tokens.NextToken(token, isDelimiter));
}

TEST(TokenIterator, QuoteTokenIsReadBackIntoTheText)
{
    TokenIterator tokens;
    tokens.AddDelimiter(L",");
    tokens.SetQuote(L"\"");
    tokens.SetEscape(L"\"\"");
    const wchar_t* const texts[] = {L"a\"b", L"x,y", L"", L"\"\"", L"plain"};
    for (const wchar_t* text : texts) {
        std::wstring quoted;
        tokens.QuoteToken(text, quoted);
        tokens.SetText(quoted + L",next");
        EXPECT_EQ((std::vector<std::wstring>{text, L"[,]", L"next"}), Tokens(tokens)) << testing::PrintToString(quoted);
    }
    std::wstring quoted;
    tokens.QuoteToken(L"a\"b", quoted);
    EXPECT_EQ(L"\"a\"\"b\"", quoted);

    std::wstring untouched = L"as it was";
    tokens.QuoteToken(nullptr, untouched);
    EXPECT_EQ(L"as it was", untouched);

    // Without a quote there is nothing to quote with.
    TokenIterator unquoted;
    unquoted.SetEscape(L"!");
    unquoted.QuoteToken(L"a\"b", quoted);
    EXPECT_EQ(L"a\"b", quoted);
}

TEST(TrimWString, CutsWhiteSpaceAtBothEnds)
{
    const struct {
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"", L""}, {L"   ", L""}, {L"x", L"x"}, {L" \t a b \r\n", L"a b"}, {L"a ", L"a"}, {L"\n a", L"a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, TrimWString(c.text)) << testing::PrintToString(std::wstring(c.text));
}

}  // namespace
