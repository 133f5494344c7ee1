// Writes streams in the record layout the record reader reads, one call per read, and what the
// reader must refuse: raw headers with any length, strings whose count disagrees with their
// text, streams cut at any byte.
//
//     TestStreamWriter w;
//     w.BeginRecord(400).Index(2).UInt32(4).Long(5).EndRecord();
//     CComVariant data = w.Variant();
//
// A record or sub-record begun is closed by its End call, which patches its length.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "atl/CComVariant.h"

using StreamBytes = std::vector<std::uint8_t>;

class TestStreamWriter {
public:
    TestStreamWriter& BeginRecord(std::uint16_t tag);
    TestStreamWriter& EndRecord();
    // A sub-record inside the current record: tag and the length of its body, patched at its end.
    TestStreamWriter& BeginSubRecord(std::uint16_t tag);
    TestStreamWriter& EndSubRecord();

    TestStreamWriter& Byte(std::uint8_t v) { return Put(v); }
    TestStreamWriter& UInt8(std::uint8_t v) { return Put(v); }
    TestStreamWriter& Int8(std::int8_t v) { return Put(v); }
    TestStreamWriter& Int16(std::int16_t v) { return Put(v); }
    TestStreamWriter& UInt16(std::uint16_t v) { return Put(v); }
    TestStreamWriter& Index(std::uint16_t v) { return Put(v); }
    TestStreamWriter& Int32(std::int32_t v) { return Put(v); }
    TestStreamWriter& UInt32(std::uint32_t v) { return Put(v); }
    TestStreamWriter& Long(std::int32_t v) { return Put(v); }
    TestStreamWriter& Measure(std::int32_t v) { return Put(v); }
    TestStreamWriter& Enum(std::int32_t v) { return Put(v); }
    TestStreamWriter& Double(double v) { return Put(v); }
    TestStreamWriter& Date(DATE v) { return Put(v); }
    TestStreamWriter& Time(DATE v) { return Put(v); }
    TestStreamWriter& DateTime(DATE v) { return Put(v); }
    TestStreamWriter& Point(std::int32_t x, std::int32_t y) { return Put(x).Put(y); }
    TestStreamWriter& Size(std::int32_t width, std::int32_t height) { return Put(width).Put(height); }
    // In the order of the reader's four outputs.
    TestStreamWriter& Rect(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
    {
        return Put(a).Put(b).Put(c).Put(d);
    }
    // The count of UTF-16 units, then the units (no terminator).
    TestStreamWriter& String(const std::wstring& text)
    {
        return StringWithCount(static_cast<std::uint32_t>(text.size()), text);
    }
    // A string whose count may disagree with its text.
    TestStreamWriter& StringWithCount(std::uint32_t count, const std::wstring& text);
    TestStreamWriter& Raw(const StreamBytes& bytes);
    // A record header with any tag and length, and no body behind it.
    TestStreamWriter& RawHeader(std::uint16_t tag, std::uint32_t length);

    const StreamBytes& Bytes() const noexcept { return m_bytes; }
    // The strings written so far that are not empty and whose count tells the truth, and the
    // bytes of their text: the string data a reader of the stream has to deliver.
    std::size_t StringCount() const noexcept { return m_stringCount; }
    std::size_t StringBytes() const noexcept { return m_stringBytes; }
    // The first n bytes.
    StreamBytes CutAt(std::size_t n) const { return StreamBytes(m_bytes.begin(), m_bytes.begin() + n); }
    // A VARIANT holding a one-dimensional array of unsigned bytes.
    CComVariant Variant() const { return ByteArrayVariant(m_bytes); }
    bool WriteFile(const std::wstring& path) const;

    static CComVariant ByteArrayVariant(const StreamBytes& bytes);

private:
    template <class T>
    TestStreamWriter& Put(T v)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        m_bytes.insert(m_bytes.end(), p, p + sizeof v);
        return *this;
    }
    void PatchLength(std::size_t lengthAt);

    StreamBytes m_bytes;
    std::vector<std::size_t> m_open;  // offsets of the length fields of the open records
    std::size_t m_stringCount = 0;
    std::size_t m_stringBytes = 0;
};

// A VARIANT that holds a byte array by reference (VT_BYREF | VT_ARRAY | VT_UI1), with the array
// it refers to.
class ByRefByteArray {
public:
    explicit ByRefByteArray(const StreamBytes& bytes);
    ~ByRefByteArray();
    ByRefByteArray(const ByRefByteArray&) = delete;
    ByRefByteArray& operator=(const ByRefByteArray&) = delete;

    const VARIANT& Variant() const noexcept { return m_variant; }

private:
    SAFEARRAY* m_array = nullptr;
    VARIANT m_variant;
};
