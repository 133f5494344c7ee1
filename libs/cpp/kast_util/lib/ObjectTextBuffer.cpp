#include "ObjectTextBuffer.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

ObjectTextBuffer::ObjectTextBuffer(int step, Reallocator reallocate) noexcept
    : m_data(m_inline),
      m_capacity(kInlineCapacity),
      m_step(step),
      m_length(0),
      m_reallocate(reallocate) {}

ObjectTextBuffer::~ObjectTextBuffer() {
    if (!IsInline())
        std::free(m_data);
}

void* ObjectTextBuffer::ReallocateBlock(void* block, std::size_t bytes) {
    return std::realloc(block, bytes);
}

void ObjectTextBuffer::Append(const wchar_t* chars, std::uint32_t n) {
    const std::uint32_t length = static_cast<std::uint32_t>(m_length);
    if (n > UINT32_MAX - length)
        return;
    if (static_cast<std::uint32_t>(m_capacity) < length + n)
        Grow(n);
    if (n != 0)
        std::memcpy(m_data + m_length, chars, n * sizeof(wchar_t));
    m_length += static_cast<int>(n);
}

void ObjectTextBuffer::AppendString(const wchar_t* text) {
    if (text && *text)
        Append(text, static_cast<std::uint32_t>(std::wcslen(text)));
}

void ObjectTextBuffer::AppendLong(long value) {
    // The magnitude in unsigned arithmetic, so that the most negative value needs no negation.
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0)
        magnitude = 0u - magnitude;
    wchar_t digits[12];
    wchar_t* p = digits + sizeof(digits) / sizeof(digits[0]);
    do {
        *--p = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = L'-';
    Append(p, static_cast<std::uint32_t>(digits + sizeof(digits) / sizeof(digits[0]) - p));
}

void ObjectTextBuffer::Grow(std::uint32_t n) {
    // Leaving the inline area, the new block is sized as if the inline capacity were part of the
    // request and nothing were held yet.
    const bool leavingInline = IsInline();
    std::uint64_t request = n;
    std::uint64_t base = static_cast<std::uint64_t>(m_capacity);
    if (leavingInline) {
        request += base;
        base = 0;
    }
    const std::uint64_t step = static_cast<std::uint64_t>(m_step);
    const std::uint64_t capacity = step * (request / step + 1) + base;
    const std::uint64_t bytes = (capacity + 1) * sizeof(wchar_t);
    if (capacity > INT_MAX || bytes > SIZE_MAX)
        throw std::bad_alloc();

    // Nothing changes until the new block is there, so a failure leaves a usable buffer.
    void* block = m_reallocate(leavingInline ? nullptr : m_data, static_cast<std::size_t>(bytes));
    if (!block)
        throw std::bad_alloc();
    wchar_t* data = static_cast<wchar_t*>(block);
    if (leavingInline)
        std::memcpy(data, m_inline, static_cast<std::size_t>(m_length) * sizeof(wchar_t));
    else
        m_step *= 2;
    m_data = data;
    m_capacity = static_cast<int>(capacity);
}

wchar_t* ObjectTextBuffer::Terminate() noexcept {
    m_data[m_length] = L'\0';
    return m_data;
}
