#include "StreamRequest.h"

#include <cwchar>

#include "components/ByteArrayBorrowing.h"
#include "components/ComponentClassIds.h"

namespace {

constexpr DWORD kContext = 0x17;  // in-process, handler, local and remote servers
constexpr DWORD kUserLanguage = 1024;

SAFEARRAY* ArrayOf(const VARIANT& data)
{
    if (data.vt == (VT_ARRAY | VT_UI1))
        return data.parray;
    if (data.vt == (VT_BYREF | VT_ARRAY | VT_UI1))
        return data.pparray ? *data.pparray : nullptr;
    // Follows one reference only, so a VARIANT that refers to itself cannot recurse forever.
    if (data.vt == (VT_BYREF | VT_VARIANT) && data.pvarVal && data.pvarVal->vt != (VT_BYREF | VT_VARIANT))
        return ArrayOf(*data.pvarVal);
    return nullptr;
}

}  // namespace

SAFEARRAY* StreamBytesOf(const VARIANT& data, const wchar_t* file, long line)
{
    SAFEARRAY* array = ArrayOf(data);
    if (!array || SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != 1)
        RaiseError(kUserLanguage, E_INVALIDARG, L"The stream data is not a one-dimensional array of bytes", file,
                   line, nullptr);
    return array;
}

AttachedReader::AttachedReader(ITSLVReader* reader, IStream* stream, const wchar_t* file, long line) : m_reader(reader)
{
    CheckHResult(file, line, m_reader->Attach(stream));
}

AttachedReader::~AttachedReader()
{
    // No reference is held, so the reader must outlive this object.
    m_reader->Attach(nullptr);
}

StreamRequests::StreamRequests(const RequestPlaces& places) noexcept
    : m_places(places), m_byteArrays(CLSID_CommonByteArray, kContext)
{
}

StreamRequests::~StreamRequests() = default;

RequestStream StreamRequests::OpenStream(SAFEARRAY* bytes)
{
    RequestStream opened;
    ThrowIfFailed(m_places.file, m_places.createByteArray, m_byteArrays.Create(IID_ICommonByteArray, opened.bytes),
                  L"ByteArray");
    // The request is done with the stream before it returns: a byte array that can read the
    // caller's array in place borrows it instead of copying it.
    CComPtr<IByteArrayBorrowing> borrowing;
    CheckHResult(m_places.file, m_places.loadByteArray,
                 SUCCEEDED(borrowing.QueryFrom(opened.bytes)) ? borrowing->BorrowSafeArray(bytes)
                                                              : opened.bytes->LoadFromSafeArray(bytes, VARIANT_FALSE));
    CheckHResult(m_places.file, m_places.queryStream, opened.stream.QueryFrom(opened.bytes));
    return opened;
}

ITSLVReader* StreamRequests::Reader()
{
    if (!m_reader)
        ThrowIfFailed(m_places.file, m_places.createReader,
                      CoCreateInstance(CLSID_TSLVReader, nullptr, kContext, IID_ITSLVReader,
                                       reinterpret_cast<void**>(&m_reader)),
                      L"TSLV");
    return m_reader;
}

void StreamRequests::Release() noexcept
{
    m_reader.Release();
    m_byteArrays.Forget();
}

void StreamRequests::RaiseFailedRecord(USHORT tag) const
{
    wchar_t message[96];
    _snwprintf(message, 96, L"The %ls record of tag %u cannot be read", m_places.records, static_cast<unsigned>(tag));
    message[95] = L'\0';
    RaiseError(kUserLanguage, E_FAIL, message, m_places.file, m_places.failedRecord, nullptr);
}

void StreamRequests::SkipRest()
{
    ULONG left = 0;
    CheckHResult(m_places.file, m_places.bytesLeft, m_reader->GetBytesLeft(&left));
    CheckHResult(m_places.file, m_places.skip, m_reader->Skip(left));
}
