#include "EPFImage.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFImage";
constexpr long kImageIdLine = 33;
constexpr long kByteCountLine = 37;
}  // namespace

CEPFImage::~CEPFImage()
{
    if (!m_stream && m_memory)
        GlobalFree(m_memory);
}

bool CEPFImage::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    if (!read.Index(imageId, kImageIdLine))
        return false;
    byteCount = read.BytesLeft(kByteCountLine);
    // At least one byte: a block of none cannot be locked, and the stream's size says how many of
    // its bytes are the image.
    m_memory = GlobalAlloc(GMEM_MOVEABLE, byteCount ? byteCount : 1);
    if (!m_memory)
        return false;
    void* bytes = GlobalLock(m_memory);
    VARIANT_BOOL atEnd = VARIANT_FALSE;
    const HRESULT hr = bytes ? reader->ReadBytes(static_cast<BYTE*>(bytes), byteCount, &atEnd) : E_OUTOFMEMORY;
    if (bytes)
        GlobalUnlock(m_memory);
    if (FAILED(hr) || atEnd) {
        GlobalFree(m_memory);
        m_memory = nullptr;
        return false;
    }
    return true;
}

HRESULT CEPFImage::GetStream(IStream** out)
{
    if (!m_memory)
        return E_UNEXPECTED;
    if (!m_stream) {
        CComPtr<IStream> made;
        HRESULT hr = CreateStreamOnHGlobal(m_memory, TRUE, &made);
        if (FAILED(hr))
            return hr;
        m_stream = made;  // the stream owns the block from here on
        ULARGE_INTEGER size;
        size.QuadPart = byteCount;
        hr = m_stream->SetSize(size);
        if (FAILED(hr))
            return hr;
    }
    if (!out)
        return E_POINTER;
    *out = m_stream;
    (*out)->AddRef();
    return S_OK;
}
