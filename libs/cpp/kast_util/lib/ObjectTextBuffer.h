// A growable wide-character buffer in which object texts are built bit by bit.
//
// Texts of up to 255 characters stay in an area inside the object; a longer text moves to a heap
// block that grows in large steps, the step doubling with every growth after the first. The text
// is not kept terminated: Terminate writes the 0 when the text is wanted, and there is always room
// for it.
#pragma once

#include <cstddef>
#include <cstdint>

class ObjectTextBuffer {
public:
    // Resizes a heap block as std::realloc does (null block: a new one); its blocks are freed
    // with std::free.
    using Reallocator = void* (*)(void* block, std::size_t bytes);

    explicit ObjectTextBuffer(int step, Reallocator reallocate = &ReallocateBlock) noexcept;
    ~ObjectTextBuffer();

    ObjectTextBuffer(const ObjectTextBuffer&) = delete;
    ObjectTextBuffer& operator=(const ObjectTextBuffer&) = delete;

    // Appends n characters; nothing when the length would wrap around the 32-bit range.
    // Raises std::bad_alloc when the buffer cannot grow (the text is then unchanged).
    void Append(const wchar_t* chars, std::uint32_t n);
    // Appends a 0-terminated text; a null or empty text appends nothing.
    void AppendString(const wchar_t* text);
    // Appends the decimal text of a signed 32-bit value.
    void AppendLong(long value);

    // Makes room for n more characters. Raises std::bad_alloc when the memory cannot be had or
    // the capacity would pass the 32-bit range; the text and its storage are then as before.
    void Grow(std::uint32_t n);

    // Drops the text; the storage is kept.
    void Clear() noexcept { m_length = 0; }

    // Writes the terminating 0 after the text and answers the text.
    wchar_t* Terminate() noexcept;
    int GetLength() const noexcept { return m_length; }

private:
    static constexpr int kInlineCapacity = 255;

    static void* ReallocateBlock(void* block, std::size_t bytes);

    bool IsInline() const noexcept { return m_data == m_inline; }

    wchar_t m_inline[kInlineCapacity + 1];
    wchar_t* m_data;
    int m_capacity;  // characters, not counting the place of the terminator
    int m_step;
    int m_length;
    Reallocator m_reallocate;
};
