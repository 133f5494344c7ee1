/*
 * Collects arguments as strings and puts them into a pattern in one pass from left to right. In
 * ToBstr, p scans while pending marks the start of ordinary text not yet copied; a sequence that
 * is replaced first flushes that run and then moves pending past itself. Inserted arguments are
 * not scanned again, so a percent sign inside one stays.
 */
#include "BstrFormatter.h"

#include "BstrBuffer.h"
#include "StringHelpers.h"

#include <cwchar>
#include <exception>

void BstrFormatter::AddArgument(_bstr_t argument)
{
    try {
        arguments_.reserve(5);
        arguments_.push_back(std::move(argument));
    } catch (const std::exception&) {
        _com_issue_error(E_OUTOFMEMORY);
    }
}

BstrFormatter& BstrFormatter::AddString(const wchar_t* text)
{
    AddArgument(_bstr_t(text));
    return *this;
}

BstrFormatter& BstrFormatter::AddInteger(long value)
{
    AddArgument(StringFromLong(value));
    return *this;
}

void BstrFormatter::Format(BSTR* out) const
{
    *out = ToBstr().Detach();
}

_bstr_t BstrFormatter::ToBstr() const
{
    const wchar_t* pattern = pattern_;
    if (!pattern || !*pattern)
        return _bstr_t(L"");

    const unsigned patternLength = pattern_.length();
    // A first estimate, not a limit: "%1%1" uses its argument twice, and Append then grows the
    // buffer.
    unsigned total = patternLength;
    for (const _bstr_t& argument : arguments_)
        total += argument.length();
    BstrBuffer buffer;
    buffer.Reserve(total);

    const unsigned argumentCount = static_cast<unsigned>(arguments_.size());
    const wchar_t* pending = pattern;
    const wchar_t* p = pattern;
    while (*p) {
        if (*p != L'%') {
            ++p;
            continue;
        }
        if (p[1] == L'%') {
            buffer.Append(pending, static_cast<unsigned>(p - pending));
            buffer.AppendChar(L'%');
            p += 2;
            pending = p;
            continue;
        }
        const wchar_t* digits = p + 1;
        const wchar_t* q = digits;
        unsigned number = 0;
        while (*q >= L'0' && *q <= L'9') {
            // Past the argument count the value no longer matters; stop it before it overflows.
            if (number <= argumentCount)
                number = number * 10 + static_cast<unsigned>(*q - L'0');
            ++q;
        }
        // With three arguments "%12" is number 12, not "%1" before a 2, so it stays text; pending
        // is left alone and the next flush copies it.
        if (q == digits || number == 0 || number > argumentCount) {
            p = q;  // "%" and its digits are ordinary text
            continue;
        }
        buffer.Append(pending, static_cast<unsigned>(p - pending));
        const _bstr_t& argument = arguments_[number - 1];
        buffer.Append(static_cast<const wchar_t*>(argument), argument.length());
        p = q;
        pending = p;
    }
    buffer.Append(pending, static_cast<unsigned>(p - pending));
    // The copy ends at the terminator, so the result's BSTR length is not the buffer's capacity.
    return _bstr_t(buffer.GetText());
}
