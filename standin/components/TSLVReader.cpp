/*
 * Walks a flat buffer of tagged records and hands out values from the body of the current one.
 * Attach supplies the buffer, NextRecord opens a record by setting m_bodyEnd, and the reads move
 * m_pos towards that end. While a record is open, m_pos <= m_bodyEnd <= m_size holds, and the
 * unsigned subtractions depend on it. A typed read that runs out of body reports at-end with S_OK;
 * a broken header or a null output is a failure.
 */
#include "TSLVReader.h"

#include <oleauto.h>

#include <cwchar>
#include <new>

#include "ComponentError.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

namespace {

constexpr HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
// Two bytes of tag and four of length; a sub-record header has the same layout.
constexpr ULONG kHeaderSize = 6;
// The bytes of the longest string (with its terminator) that ReadString terminates on the stack.
constexpr size_t kShortString = 512;

// Copies instead of casting, since a body of odd length leaves what follows it unaligned. The
// caller must have checked the bounds.
template <class T>
T ReadAt(const BYTE* p) noexcept
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

}  // namespace

const BYTE* CTSLVReader::Take(ULONG n) noexcept
{
    // Comparing with the remainder avoids a wrap: at m_pos 10, adding n = 0xFFFFFFFF would give 9
    // and seem to fit.
    if (!m_inRecord || n > m_bodyEnd - m_pos)
        return nullptr;
    const BYTE* p = m_data + m_pos;
    m_pos += n;
    return p;
}

HRESULT CTSLVReader::Fail(HRESULT hr, const wchar_t* what) const noexcept
{
    wchar_t text[160];
    _snwprintf(text, 160, L"Record stream: %ls at byte offset %lu (record tag %u)", what,
               static_cast<unsigned long>(m_pos), static_cast<unsigned>(m_tag));
    // _snwprintf writes no terminator when the text fills the buffer.
    text[159] = L'\0';
    return SetComponentError(hr, IID_ITSLVReader, L"TSLVReader", text);
}

STDMETHODIMP CTSLVReader::GetBytesLeft(ULONG* pcbLeft)
{
    if (!pcbLeft)
        return Fail(E_POINTER, L"null output");
    *pcbLeft = Left();
    return S_OK;
}

STDMETHODIMP CTSLVReader::NextRecord(USHORT* pTag, VARIANT_BOOL* pvbAtEnd)
{
    if (!pTag || !pvbAtEnd)
        return Fail(E_POINTER, L"null output");
    *pTag = 0;
    *pvbAtEnd = VARIANT_FALSE;
    // Whatever the handler of the current record left unread is passed over.
    if (m_inRecord) {
        m_pos = m_bodyEnd;
        m_inRecord = false;
    }
    const ULONG left = m_size - m_pos;
    if (left == 0) {
        *pvbAtEnd = VARIANT_TRUE;
        return S_OK;
    }
    if (left < kHeaderSize) {
        // With two to five bytes left the tag is still readable, so the error can name it.
        m_tag = left >= 2 ? ReadAt<USHORT>(m_data + m_pos) : 0;
        return Fail(kInvalidData, L"record header cut short");
    }
    const USHORT tag = ReadAt<USHORT>(m_data + m_pos);
    const ULONG length = ReadAt<ULONG>(m_data + m_pos + 2);
    // Set before the length check so that a failure names this record and not the one before.
    m_tag = tag;
    if (length > left - kHeaderSize)
        return Fail(kInvalidData, L"record length runs past the end of the stream");
    // A record at offset 0 with length 4 gives m_pos 6 and m_bodyEnd 10, where the next header
    // starts.
    m_pos += kHeaderSize;
    m_bodyEnd = m_pos + length;
    m_inRecord = true;
    *pTag = tag;
    return S_OK;
}

STDMETHODIMP CTSLVReader::Skip(ULONG cb)
{
    // All or nothing; outside a record Left is 0, so only a skip of 0 succeeds.
    if (cb > Left())
        return Fail(E_INVALIDARG, L"skip past the end of the record");
    m_pos += cb;
    return S_OK;
}

STDMETHODIMP CTSLVReader::ReadBytes(BYTE* pBuffer, ULONG cb, VARIANT_BOOL* pvbAtEnd)
{
    if (!pvbAtEnd)
        return Fail(E_POINTER, L"null output");
    *pvbAtEnd = VARIANT_FALSE;
    // Tested before the zero count: outside a record even an empty read is at-end, while inside
    // one it succeeds and needs no buffer.
    if (!m_inRecord) {
        *pvbAtEnd = VARIANT_TRUE;
        return S_OK;
    }
    if (cb == 0)
        return S_OK;
    if (!pBuffer)
        return Fail(E_POINTER, L"null buffer");
    const BYTE* p = Take(cb);
    // The buffer keeps its old contents here.
    if (!p) {
        *pvbAtEnd = VARIANT_TRUE;
        return S_OK;
    }
    std::memcpy(pBuffer, p, cb);
    return S_OK;
}

HRESULT CTSLVReader::ReadLongs(LONG* const* outs, ULONG count, VARIANT_BOOL* pvbAtEnd) noexcept
{
    // Every pointer is checked before any output is written or any byte consumed.
    for (ULONG i = 0; i < count; ++i) {
        if (!outs[i])
            return Fail(E_POINTER, L"null output");
    }
    if (!pvbAtEnd)
        return Fail(E_POINTER, L"null output");
    *pvbAtEnd = VARIANT_FALSE;
    for (ULONG i = 0; i < count; ++i)
        *outs[i] = 0;
    // One Take for the whole group, so a rectangle needs all 16 bytes and is never half read.
    const BYTE* p = Take(count * sizeof(LONG));
    if (!p) {
        *pvbAtEnd = VARIANT_TRUE;
        return S_OK;
    }
    for (ULONG i = 0; i < count; ++i)
        *outs[i] = ReadAt<LONG>(p + i * sizeof(LONG));
    return S_OK;
}

STDMETHODIMP CTSLVReader::ReadPoint(LONG* pX, LONG* pY, VARIANT_BOOL* pvbAtEnd)
{
    LONG* outs[] = {pX, pY};
    return ReadLongs(outs, 2, pvbAtEnd);
}

STDMETHODIMP CTSLVReader::ReadRect(LONG* pTop, LONG* pBottom, LONG* pLeft, LONG* pRight, VARIANT_BOOL* pvbAtEnd)
{
    // This is the order in the stream: top and bottom come before left and right.
    LONG* outs[] = {pTop, pBottom, pLeft, pRight};
    return ReadLongs(outs, 4, pvbAtEnd);
}

STDMETHODIMP CTSLVReader::ReadSize(LONG* pWidth, LONG* pHeight, VARIANT_BOOL* pvbAtEnd)
{
    LONG* outs[] = {pWidth, pHeight};
    return ReadLongs(outs, 2, pvbAtEnd);
}

void CTSLVReader::Clear() noexcept
{
    m_block.reset();
    m_copy.reset();
    m_data = nullptr;
    m_size = 0;
    m_pos = m_bodyEnd = 0;
    m_tag = 0;
    m_inRecord = false;
}

STDMETHODIMP CTSLVReader::Attach(IStream* pStream)
{
    // Clearing first means a failed Attach leaves an empty reader, and a null stream simply
    // detaches the old one.
    Clear();
    if (!pStream)
        return S_OK;
    COM_BOUNDARY_TRY
    CComPtr<IByteBlockSource> source;
    if (FAILED(source.QueryFrom(pStream)))
        return CopyStream(pStream);
    ByteBlock block = source->GetBlock();
    if (block->size() > kMaxStreamSize)
        return Fail(HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE), L"stream larger than 2 GB");
    // The shared block must be kept as a member, since m_data points into it.
    m_block = std::move(block);
    m_data = m_block->data();
    m_size = static_cast<ULONG>(m_block->size());
    return S_OK;
    COM_BOUNDARY_CATCH
}

HRESULT CTSLVReader::CopyStream(IStream* stream)
{
    LARGE_INTEGER zero{};
    // The copy starts at the beginning wherever the stream stood, matching the in-place path,
    // which takes the whole block.
    HRESULT hr = stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    if (FAILED(hr))
        return Fail(hr, L"stream cannot be positioned");
    STATSTG stat{};
    hr = stream->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr))
        return Fail(hr, L"stream size unknown");
    // Compared in 64 bits, before the size is narrowed to a ULONG.
    if (stat.cbSize.QuadPart > kMaxStreamSize)
        return Fail(HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE), L"stream larger than 2 GB");
    const ULONG size = static_cast<ULONG>(stat.cbSize.QuadPart);
    // Every byte is overwritten by the stream's own: the copy is not zeroed first.
    std::unique_ptr<BYTE[]> data(new (std::nothrow) BYTE[size ? size : 1]);
    if (!data)
        return Fail(E_OUTOFMEMORY, L"no memory for the stream");
    ULONG done = 0;
    // A stream may return fewer bytes than asked, so reading goes on until the size is reached.
    while (done < size) {
        ULONG got = 0;
        hr = stream->Read(data.get() + done, size - done, &got);
        if (FAILED(hr))
            return Fail(hr, L"stream read failed");
        // Zero bytes would loop forever, and too many would make size - done wrap.
        if (got == 0 || got > size - done)
            return Fail(STG_E_READFAULT, L"stream shorter than its size");
        done += got;
    }
    // Members change only once the copy is complete.
    m_copy = std::move(data);
    m_data = m_copy.get();
    m_size = size;
    return S_OK;
}

STDMETHODIMP CTSLVReader::ReadSubRecordTag(USHORT* pTag, ULONG* pValue)
{
    if (!pTag || !pValue)
        return Fail(E_POINTER, L"null output");
    *pTag = 0;
    *pValue = 0;
    const BYTE* p = Take(kHeaderSize);
    // Unlike the typed reads, a shortage is a failure here, and nothing is consumed.
    if (!p)
        return Fail(kInvalidData, L"sub-record header cut short");
    *pTag = ReadAt<USHORT>(p);
    *pValue = ReadAt<ULONG>(p + 2);
    return S_OK;
}

STDMETHODIMP CTSLVReader::ReadString(ISequentialStream* pSink, VARIANT_BOOL* pvbAtEnd)
{
    if (!pSink || !pvbAtEnd)
        return Fail(E_POINTER, L"null sink or output");
    *pvbAtEnd = VARIANT_FALSE;
    const ULONG left = Left();
    if (left < 4) {
        *pvbAtEnd = VARIANT_TRUE;
        return S_OK;
    }
    const ULONG count = ReadAt<ULONG>(m_data + m_pos);
    // Dividing the room avoids overflow in 2 * count: with 14 bytes left, at most 5 characters fit
    // after the count.
    if (count > (left - 4) / 2) {
        *pvbAtEnd = VARIANT_TRUE;
        return S_OK;
    }
    // Cannot be null after the check above. The string is consumed before the write, so a sink
    // failure leaves the position behind it.
    const BYTE* text = Take(4 + 2 * count) + 4;
    if (count == 0)
        return S_OK;  // empty and null are the same in a stream: nothing is written
    COM_BOUNDARY_TRY
    // The sink takes the text with its terminator in one Write: a short string is terminated on
    // the stack, only a long one needs memory of its own.
    const size_t bytes = 2 * static_cast<size_t>(count) + 2;
    BYTE onStack[kShortString];
    std::vector<BYTE> onHeap;
    BYTE* terminated = onStack;
    // Up to 255 characters and the terminator fit in the stack buffer.
    if (bytes > sizeof onStack) {
        try {
            onHeap.resize(bytes);
        } catch (const std::bad_alloc&) {
            return Fail(E_OUTOFMEMORY, L"no memory for the string");
        }
        terminated = onHeap.data();
    }
    std::memcpy(terminated, text, bytes - 2);
    terminated[bytes - 2] = terminated[bytes - 1] = 0;
    ULONG written = 0;
    const HRESULT hr = pSink->Write(terminated, static_cast<ULONG>(bytes), &written);
    if (FAILED(hr))
        return Fail(hr, L"the string sink refused the string");
    return S_OK;
    COM_BOUNDARY_CATCH
}
