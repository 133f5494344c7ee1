/*
 * Keeps a growing wide text in one BSTR, with begin_ at its start and end_ at its terminator.
 * Append and InsertAt first call Reserve, which may move the text to larger storage, and then
 * write and set end_ again. Free and Detach give up the storage and leave an empty buffer.
 */
#include "BstrBuffer.h"

#include <algorithm>
#include <cwchar>

void BstrBuffer::Reserve(unsigned n)
{
    const unsigned capacity = GetCapacity();
    if (capacity >= n)
        return;
    // From capacity 0, a request for 5 gives 6; from 6, a request for 7 gives max(12, 7) + 1 = 13.
    const unsigned grown = std::max(2 * capacity, n) + 1;
    BSTR storage = SysAllocStringLen(nullptr, grown);
    if (!storage)
        _com_issue_error(E_OUTOFMEMORY);
    // The zeros terminate the text, since the copy below leaves out the terminator.
    std::wmemset(storage, 0, grown);
    if (begin_) {
        const unsigned length = GetLength();
        std::wmemcpy(storage, begin_, length);
        SysFreeString(begin_);
        begin_ = storage;
        end_ = storage + length;
    } else {
        begin_ = storage;
        end_ = storage;
    }
}

wchar_t* BstrBuffer::End() const noexcept
{
    if (!end_ && begin_)
        end_ = begin_ + std::wcslen(begin_);
    return end_;
}

unsigned BstrBuffer::GetLength() const noexcept
{
    return begin_ ? static_cast<unsigned>(End() - begin_) : 0;
}

void BstrBuffer::Append(const wchar_t* text, unsigned count)
{
    if (count == 0)
        return;
    Reserve(GetLength() + count);
    // Reserve may have replaced the storage, so the end is looked up after it.
    wchar_t* end = End();
    std::wmemcpy(end, text, count);
    end_ = end + count;
    *end_ = L'\0';
}

void BstrBuffer::Append(const wchar_t* text)
{
    if (text)
        Append(text, static_cast<unsigned>(std::wcslen(text)));
}

void BstrBuffer::AppendChar(wchar_t character)
{
    Append(&character, 1);
}

void BstrBuffer::InsertAt(unsigned index, const wchar_t* text)
{
    const unsigned length = GetLength();
    if (index > length)
        _com_issue_error(E_INVALIDARG);
    if (index == length) {
        Append(text);
        return;
    }
    const unsigned count = text ? static_cast<unsigned>(std::wcslen(text)) : 0;
    if (count == 0)
        return;
    // Inserting "XY" at 1 in "abcd" needs room for 6; four characters, "bcd" and the terminator,
    // then move from 1 to 3.
    Reserve(length + count);
    // The tail moves up with its terminator.
    std::wmemmove(begin_ + index + count, begin_ + index, length - index + 1);
    std::wmemcpy(begin_ + index, text, count);
    end_ = begin_ + length + count;
}

void BstrBuffer::Free() noexcept
{
    SysFreeString(begin_);
    begin_ = nullptr;
    end_ = nullptr;
}

_bstr_t BstrBuffer::Detach()
{
    // Should the wrapper fail to allocate, the buffer still owns its storage.
    _bstr_t result(begin_, false);
    begin_ = nullptr;
    end_ = nullptr;
    return result;
}
