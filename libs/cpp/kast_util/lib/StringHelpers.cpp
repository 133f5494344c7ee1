/*
 * Builds, compares, cuts and measures wide strings and BSTRs. New BSTRs come from AllocOrRaise,
 * which turns a failed allocation into a _com_error, so its callers need no null check of their
 * own. Length reads a null text as empty. A raw BSTR that is returned belongs to the caller, while
 * the _bstr_t forms take it over without copying it.
 */
#include "StringHelpers.h"

#include <cwchar>
#include <cwctype>

const _bstr_t g_emptyBstr;

namespace {

unsigned Length(const wchar_t* text) noexcept
{
    return text ? static_cast<unsigned>(std::wcslen(text)) : 0;
}

// With a null text the characters are left unset for the caller to fill; SysAllocStringLen still
// writes the terminator at count.
BSTR AllocOrRaise(const wchar_t* text, unsigned count)
{
    BSTR result = SysAllocStringLen(text, count);
    if (!result)
        _com_issue_error(E_OUTOFMEMORY);
    return result;
}

}  // namespace

bool CompareStrings(const wchar_t* first, const wchar_t* second, bool ignoreCase) noexcept
{
    if (first == second)
        return true;
    if (!first)
        return *second == L'\0';
    if (!second)
        return *first == L'\0';
    return (ignoreCase ? _wcsicmp(first, second) : std::wcscmp(first, second)) == 0;
}

BSTR ConcatStringList(const wchar_t* const* texts, std::size_t count)
{
    unsigned total = 0;
    for (std::size_t i = 0; i < count; ++i)
        total += Length(texts[i]);
    BSTR result = AllocOrRaise(nullptr, total);
    wchar_t* out = result;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned length = Length(texts[i]);
        std::wmemcpy(out, texts[i], length);
        out += length;
    }
    return result;
}

BSTR Substring(const wchar_t* text, int start, int end)
{
    // Tested before the range checks, so equal bounds give an empty BSTR even for a null text.
    if (start == end)
        return AllocOrRaise(L"", 0);
    const int length = static_cast<int>(Length(text));
    if (start < 0 || start >= length || end > length)
        return nullptr;
    if (end == -1)
        end = length;
    const int count = end - start;
    if (count <= 0)
        return nullptr;
    return AllocOrRaise(text + start, static_cast<unsigned>(count));
}

_bstr_t Substring(const _bstr_t& text, int start, int end)
{
    return _bstr_t(Substring(static_cast<const wchar_t*>(text), start, end), false);
}

bool MatchAt(const wchar_t* text, const wchar_t* part, unsigned index) noexcept
{
    if (!text || !part)
        return false;
    const unsigned length = Length(text);
    const unsigned partLength = Length(part);
    // Subtracting after the first test keeps index + partLength from wrapping: length 5, index 4
    // and partLength 2 leave 1 < 2, so there is no match.
    if (index > length || length - index < partLength)
        return false;
    return std::wmemcmp(text + index, part, partLength) == 0;
}

unsigned CountCodePoints(BSTR text) noexcept
{
    const unsigned units = text ? SysStringLen(text) : 0;
    if (units == 0)
        return 0;
    unsigned count = 0;
    // The last unit is left to the + 1 below. For an a and one surrogate pair, 3 units, the loop
    // counts the a, skips the high surrogate, and the result is 2.
    for (unsigned i = 0; i + 1 < units && text[i] != L'\0'; ++i) {
        if (!IsHighSurrogate(text[i]))
            ++count;
    }
    return count + 1;
}

_bstr_t TrimWhiteSpace(const _bstr_t& text)
{
    const wchar_t* s = text;
    const int length = static_cast<int>(Length(s));
    int first = 0;
    while (first < length && std::iswspace(s[first]))
        ++first;
    // Returning here guarantees a character that is not white space, which stops the backward scan
    // before it can read s[-1].
    if (first == length)
        return g_emptyBstr;
    int last = length;
    while (std::iswspace(s[last - 1]))
        --last;
    if (first == 0 && last == length)
        return text;
    return Substring(text, first, last == length ? -1 : last);
}

_bstr_t StringFromLong(long value)
{
    wchar_t digits[16];
    std::swprintf(digits, sizeof digits / sizeof digits[0], L"%ld", value);
    return _bstr_t(AllocOrRaise(digits, Length(digits)), false);
}
