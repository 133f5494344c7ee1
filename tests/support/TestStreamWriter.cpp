/*
 * Appends values to one growing byte vector and wraps such bytes in VARIANTs. BeginRecord writes a
 * zero length and pushes its offset on a stack; EndRecord patches the innermost one, so records
 * can nest. Bytes taken while a record is open still show that zero.
 */
#include "TestStreamWriter.h"

#include "ComEnvironment.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

// The VARIANTs and arrays the writer makes need COM on the test thread.
[[gnu::used]] const void* const kUsesCom = &kComEnvironment;

TestStreamWriter& TestStreamWriter::BeginRecord(std::uint16_t tag)
{
    Put(tag);
    m_open.push_back(m_bytes.size());
    return Put(std::uint32_t{0});
}

TestStreamWriter& TestStreamWriter::EndRecord()
{
    if (m_open.empty())
        throw std::logic_error("EndRecord without BeginRecord");
    PatchLength(m_open.back());
    m_open.pop_back();
    return *this;
}

TestStreamWriter& TestStreamWriter::BeginSubRecord(std::uint16_t tag)
{
    return BeginRecord(tag);
}

TestStreamWriter& TestStreamWriter::EndSubRecord()
{
    return EndRecord();
}

void TestStreamWriter::PatchLength(std::size_t lengthAt)
{
    // Counts the body only, without tag and length field: a first record of Index, UInt32 and Long
    // ends at 16, so 16 - 2 - 4 = 10.
    const auto length = static_cast<std::uint32_t>(m_bytes.size() - lengthAt - sizeof(std::uint32_t));
    std::memcpy(m_bytes.data() + lengthAt, &length, sizeof length);
}

TestStreamWriter& TestStreamWriter::StringWithCount(std::uint32_t count, const std::wstring& text)
{
    Put(count);
    // A count of 5 with "abc" still writes three units but leaves both totals alone.
    if (count != 0 && count == text.size()) {
        ++m_stringCount;
        m_stringBytes += 2 * text.size();
    }
    for (wchar_t c : text)
        Put(static_cast<std::uint16_t>(c));
    return *this;
}

TestStreamWriter& TestStreamWriter::Raw(const StreamBytes& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

TestStreamWriter& TestStreamWriter::RawHeader(std::uint16_t tag, std::uint32_t length)
{
    return Put(tag).Put(length);
}

bool TestStreamWriter::WriteFile(const std::wstring& path) const
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(m_bytes.data(), 1, m_bytes.size(), file) == m_bytes.size();
    // fclose comes first so that the file is closed even after a short write.
    return std::fclose(file) == 0 && ok;
}

CComVariant TestStreamWriter::ByteArrayVariant(const StreamBytes& bytes)
{
    CComVariant v;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!array)
        throw std::bad_alloc();
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!bytes.empty())
        std::memcpy(array->pvData, bytes.data(), bytes.size());
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = array;
    return v;
}

ByRefByteArray::ByRefByteArray(const StreamBytes& bytes)
{
    CComVariant held = TestStreamWriter::ByteArrayVariant(bytes);
    m_array = held.parray;
    held.vt = VT_EMPTY;  // the array is ours now
    VariantInit(&m_variant);
    m_variant.vt = VT_BYREF | VT_ARRAY | VT_UI1;
    // Points into this object, so the VARIANT is usable only while the object lives, and a copy
    // would refer to the wrong member.
    m_variant.pparray = &m_array;
}

ByRefByteArray::~ByRefByteArray()
{
    SafeArrayDestroy(m_array);
}
