// A growable wide-character text on BSTR storage.
#pragma once

#include <comdef.h>

// The storage is a BSTR whose length is the capacity; the text inside it is 0-terminated and
// may be shorter. Growth doubles the capacity plus one, so appending one character at a time
// reallocates only O(log n) times. Allocation failures raise E_OUTOFMEMORY as _com_error.
class BstrBuffer {
public:
    BstrBuffer() noexcept = default;
    ~BstrBuffer() { Free(); }
    BstrBuffer(const BstrBuffer&) = delete;
    BstrBuffer& operator=(const BstrBuffer&) = delete;

    // Makes room for n characters (the terminator not counted).
    void Reserve(unsigned n);

    void Append(const wchar_t* text, unsigned count);
    void Append(const wchar_t* text);
    void AppendChar(wchar_t character);
    // Inserts a 0-terminated text before the character at index; an index equal to the length
    // appends. An index beyond the text raises E_INVALIDARG.
    void InsertAt(unsigned index, const wchar_t* text);

    unsigned GetLength() const noexcept;
    unsigned GetCapacity() const noexcept { return begin_ ? SysStringLen(begin_) : 0; }
    // The text; an empty text for a buffer without storage.
    const wchar_t* GetText() const noexcept { return begin_ ? begin_ : L""; }

    void Free() noexcept;
    // Hands the storage (its BSTR length is the capacity) to the caller without copying.
    _bstr_t Detach();

private:
    wchar_t* End() const noexcept;

    BSTR begin_ = nullptr;
    // The terminator of the text; null while not known, found then by scanning from begin_.
    mutable wchar_t* end_ = nullptr;
};
