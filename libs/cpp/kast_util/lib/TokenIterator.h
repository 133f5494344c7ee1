// Splitting a wide text into tokens at delimiter strings.
#pragma once

#include <string>
#include <vector>

// Hands out, in turn, the pieces of a text between delimiters and the delimiters themselves (the
// latter marked as such). An optional quote string groups text that contains delimiters; inside
// quotes an escape string stands for one quote string. The quote characters never appear in a
// token, an escape outside quotes is ordinary text, and an unclosed quote ends with the text.
//
// With the delimiter ",": the text "a,b" gives "a", "," (delimiter), "b", then no more tokens.
class TokenIterator {
public:
    TokenIterator();
    virtual ~TokenIterator();

    TokenIterator(const TokenIterator&) = delete;
    TokenIterator& operator=(const TokenIterator&) = delete;

    // Puts the position at the start of the new text.
    void SetText(const std::wstring& text);
    // An empty quote turns quoting off; an empty escape turns escaping off.
    void SetQuote(const std::wstring& quote) { quote_ = quote; }
    void SetEscape(const std::wstring& escape) { escape_ = escape; }

    // Delimiters are tried in the order they were added. An empty delimiter would match at every
    // position without moving it, so it raises std::invalid_argument and is not added.
    void AddDelimiter(const std::wstring& delimiter);
    // Removes the first delimiter equal to the string, if any.
    void RemoveDelimiter(const std::wstring& delimiter);

    // False at the end of the text. Otherwise true with the next token: the text up to the next
    // delimiter outside quotes, or, when the token would be empty, the delimiter itself with
    // isDelimiter set. An empty quoted part before a delimiter gives an empty token, not the
    // delimiter. Raises std::bad_alloc when the token storage cannot grow.
    bool NextToken(std::wstring& token, bool& isDelimiter);

    // The quote, the text with every quote string replaced by the escape, and the quote again,
    // which NextToken reads back into the text. Nothing for a null text. Without a quote there is
    // no quoted form, and the result is the text itself.
    void QuoteToken(const wchar_t* text, std::wstring& quoted) const;

private:
    bool MatchesAt(const std::wstring& what) const;
    void Reserve(int needed);
    void Append(const wchar_t* characters, int count);

    std::wstring::const_iterator position_;
    std::wstring text_;
    int tokenCapacity_ = 0;
    wchar_t* tokenBuffer_ = nullptr;  // C runtime heap
    wchar_t* tokenEnd_ = nullptr;
    std::wstring quote_;
    std::wstring escape_;
    std::vector<std::wstring> delimiters_;
};

// A copy of the text without leading and trailing white space (as iswspace decides).
std::wstring TrimWString(const std::wstring& text);
