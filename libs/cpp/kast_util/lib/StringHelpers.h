// Helpers on wide strings and BSTRs. A null string counts as empty wherever a length is taken.
// Allocation failures raise E_OUTOFMEMORY as _com_error.
#pragma once

#include <comdef.h>

#include <cstddef>

// The empty string that the trimming hands out (copies of it): a process-wide wrapper holding no
// text. Its zero state is its whole state, so it needs no construction and its place in the order
// of the process-wide objects does not matter.
extern const _bstr_t g_emptyBstr;

// True when both are the same pointer, when one is null and the other null or empty, or when the
// texts are equal; ignoreCase uses the C runtime's case-insensitive comparison.
bool CompareStrings(const wchar_t* first, const wchar_t* second, bool ignoreCase = false) noexcept;

// A new BSTR of the non-null texts in order (up to 14 of them).
BSTR ConcatStringList(const wchar_t* const* texts, std::size_t count);
template <class... Texts>
BSTR ConcatStrings(const wchar_t* first, Texts... rest)
{
    static_assert(sizeof...(rest) <= 13, "ConcatStrings takes at most 14 texts");
    const wchar_t* const texts[] = {first, static_cast<const wchar_t*>(rest)...};
    return ConcatStringList(texts, 1 + sizeof...(rest));
}
template <class... Texts>
_bstr_t ConcatStringsBstr(const wchar_t* first, Texts... rest)
{
    return _bstr_t(ConcatStrings(first, rest...), false);
}

// The characters from start up to end (end -1: to the end of the text). start == end gives an
// empty BSTR; a start outside the text, an end beyond it or an empty range gives null.
BSTR Substring(const wchar_t* text, int start, int end);
_bstr_t Substring(const _bstr_t& text, int start, int end);

// True when text holds part at the character index.
bool MatchAt(const wchar_t* text, const wchar_t* part, unsigned index) noexcept;

inline bool IsHighSurrogate(wchar_t character) noexcept
{
    return character >= 0xD800 && character <= 0xDBFF;
}

// Unicode code points of a BSTR: a surrogate pair counts once.
unsigned CountCodePoints(BSTR text) noexcept;

// The text without leading and trailing white space; the text itself when it has none, the shared
// empty string when nothing is left.
_bstr_t TrimWhiteSpace(const _bstr_t& text);

_bstr_t StringFromLong(long value);
