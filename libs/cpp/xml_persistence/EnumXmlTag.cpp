#include "EnumXmlTag.h"

#include <comdef.h>

#include <cwchar>
#include <exception>
#include <new>
#include <string>

#include "TokenIterator.h"

namespace _xml_util {

CEnumXmlTag::~CEnumXmlTag()
{
    entries_.clear();
}

void CEnumXmlTag::SetFallback(long value, const wchar_t* tag) noexcept
{
    fallbackValue_ = value;
    fallbackTag_ = tag;
}

void CEnumXmlTag::AddEntry(long value, const wchar_t* tag)
{
    // Assignment rather than insert, so rows {1, "A"} and {1, "B"} leave 1 mapped to "B".
    entries_[value] = tag;
}

void CEnumXmlTag::AddEntries(const Row* rows, std::size_t count) noexcept
{
    try {
        for (std::size_t i = 0; i < count; ++i)
            AddEntry(rows[i].value, rows[i].tag);
    } catch (const std::exception&) {
    }
}

namespace {

// tag, when it is a decimal number as ValueToTag writes one ("-" and digits) within the range of
// a long, as that number.
bool ParseDecimalTag(const wchar_t* tag, long* value)
{
    const bool negative = *tag == L'-';
    const wchar_t* p = negative ? tag + 1 : tag;
    if (!*p)
        return false;
    long long number = 0;
    for (; *p; ++p) {
        if (*p < L'0' || *p > L'9')
            return false;
        number = number * 10 + (*p - L'0');
        if (number > 2147483648LL)
            return false;
    }
    if (negative)
        number = -number;
    if (number > 2147483647LL)
        return false;
    *value = static_cast<long>(number);
    return true;
}

}  // namespace

void ValueToTag(const CEnumXmlTag& map, long value, BSTR* result)
{
    const CEnumXmlTag::Entries& entries = map.GetEntries();
    CEnumXmlTag::Entries::const_iterator found = entries.find(value);
    if (found != entries.end()) {
        *result = SysAllocString(found->second);
    } else if (map.HasFallback() && value == map.GetFallbackValue()) {
        *result = SysAllocString(map.GetFallbackTag());
    } else {
        wchar_t digits[16];
        swprintf(digits, 16, L"%ld", value);
        *result = SysAllocString(digits);
    }
}

long TagToValue(const CEnumXmlTag& map, const wchar_t* tag, long current)
{
    if (tag) {
        for (const auto& entry : map.GetEntries()) {
            if (std::wcscmp(entry.second, tag) == 0)
                return entry.first;
        }
        long number = 0;
        if (ParseDecimalTag(tag, &number))
            return number;
    }
    return map.HasFallback() ? map.GetFallbackValue() : current;
}

// The entries are walked in ascending value order and each one whose bits are all still set
// takes them. So a 0 entry matches any flags, and a combined value (the directory item type's
// "AllFolders") is listed only when some of its bits are left after the single bits below it.
// Bits that no entry covers are ignored.
void FlagsToTags(const CEnumXmlTag& map, long flags, BSTR* result)
{
    BSTR text = nullptr;
    try {
        std::wstring tags;
        long remaining = flags;
        for (const auto& entry : map.GetEntries()) {
            // With entries 1, 2 and 3, flags 3 takes 1, then 2, and stops at 0 left, so the word
            // of 3 is not listed.
            if ((remaining & entry.first) != entry.first)
                continue;
            remaining &= ~entry.first;
            if (!tags.empty())
                tags += L", ";
            tags += entry.second;
            if (remaining == 0)
                break;
        }
        if (!tags.empty()) {
            text = SysAllocStringLen(tags.data(), static_cast<UINT>(tags.size()));
            if (!text)
                throw std::bad_alloc();
        } else if (map.GetFallbackTag()) {
            text = SysAllocString(map.GetFallbackTag());
            if (!text)
                throw std::bad_alloc();
        }
    } catch (const std::bad_alloc&) {
        _com_issue_error(E_OUTOFMEMORY);
    }
    *result = text;
}

long TagsToFlags(const CEnumXmlTag& map, const wchar_t* text)
{
    long flags = 0;
    bool matched = false;
    try {
        TokenIterator tokens;
        tokens.AddDelimiter(L",");
        tokens.SetText(text ? text : L"");
        std::wstring token;
        bool isDelimiter = false;
        // At -1 all bits are set and further words could add nothing, so reading stops early.
        while (flags != -1 && tokens.NextToken(token, isDelimiter)) {
            if (isDelimiter)
                continue;
            const std::wstring word = TrimWString(token);
            if (word.empty())
                continue;
            // A word without a row is skipped silently and does not spoil the other words in the
            // list.
            for (const auto& entry : map.GetEntries()) {
                if (word == entry.second) {
                    flags |= entry.first;
                    matched = true;
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        _com_issue_error(E_OUTOFMEMORY);
    }
    // Tracked apart from flags because a word whose value is 0 is a real match, which must not be
    // replaced by the fallback value.
    if (!matched)
        return map.HasFallback() ? map.GetFallbackValue() : 0;
    return flags;
}

}  // namespace _xml_util
