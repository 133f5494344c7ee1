#include "CommonByteArray.h"

#include <oleauto.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "ComponentError.h"
#include "ErrorReporting.h"
#include "XmlDom.h"
#include "XmlVersion.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"
#include "atl/CComVariant.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

namespace {

// A read-only stream over one block; QueryInterface for anything but the stream interfaces and the
// block source goes to the byte array it was torn off, which it keeps alive.
class ByteArrayStream : public IStream, public IByteBlockSource {
public:
    ByteArrayStream(ByteBlock block, IUnknown* owner, ULONG position = 0) noexcept
        : m_block(std::move(block)), m_owner(owner), m_position(position) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (iid == IID_IStream || iid == IID_ISequentialStream) {
            *ppv = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        if (iid == __uuidof(IByteBlockSource)) {
            *ppv = static_cast<IByteBlockSource*>(this);
            AddRef();
            return S_OK;
        }
        // IUnknown lands here too, so a caller that compares identities sees the byte array and
        // not the stream. IStream is answered above and not forwarded, because the owner would
        // make a new stream at position 0.
        return m_owner->QueryInterface(iid, ppv);
    }
    ByteBlock STDMETHODCALLTYPE GetBlock() override { return m_block; }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The result of the decrement is kept in a local because m_refs may be changed by another
        // thread, and is gone after the delete.
        const LONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }

    // A short read is a success with S_FALSE: with 10 bytes in the block and the position at 8, a
    // request for 4 copies 2, moves the position to 10 and returns S_FALSE.
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override
    {
        if (pcbRead)
            *pcbRead = 0;
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        const ULONG size = Size();
        // Seek may have put the position past the end, so it is compared first; the unsigned
        // subtraction would otherwise wrap to a huge count.
        const ULONG n = m_position >= size ? 0 : std::min(cb, size - m_position);
        if (n)
            std::memcpy(pv, m_block->data() + m_position, n);
        m_position += n;
        if (pcbRead)
            *pcbRead = n;
        return n < cb ? S_FALSE : S_OK;
    }
    STDMETHODIMP Write(const void*, ULONG, ULONG* pcbWritten) override
    {
        if (pcbWritten)
            *pcbWritten = 0;
        return STG_E_ACCESSDENIED;
    }
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override
    {
        LONGLONG base = 0;
        if (origin == STREAM_SEEK_CUR)
            base = m_position;
        else if (origin == STREAM_SEEK_END)
            base = Size();
        else if (origin != STREAM_SEEK_SET)
            return STG_E_INVALIDFUNCTION;
        const LONGLONG target = base + move.QuadPart;
        // The position has to fit the ULONG member. A target past the end is accepted, and Read
        // then gives no bytes. In a block of 10 bytes, STREAM_SEEK_END with -4 leads to 6, while
        // -11 gives -1 and is refused with the position unchanged.
        if (target < 0 || target > 0xFFFFFFFFLL)
            return STG_E_INVALIDFUNCTION;
        m_position = static_cast<ULONG>(target);
        if (newPosition)
            newPosition->QuadPart = m_position;
        return S_OK;
    }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
    STDMETHODIMP CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                        ULARGE_INTEGER* pcbWritten) override
    {
        if (pcbRead)
            pcbRead->QuadPart = 0;
        if (pcbWritten)
            pcbWritten->QuadPart = 0;
        if (!target)
            return STG_E_INVALIDPOINTER;
        const ULONG size = Size();
        const ULONG available = m_position >= size ? 0 : size - m_position;
        // The minimum is taken in 64 bits, so a huge cb, the usual way to ask for everything,
        // comes down to what is left before the cast narrows it.
        const ULONG n = static_cast<ULONG>(std::min<ULONGLONG>(cb.QuadPart, available));
        ULONG written = 0;
        // The target reads straight from the block, without a buffer in between, and is not called
        // when nothing is left.
        const HRESULT hr = n ? target->Write(m_block->data() + m_position, n, &written) : S_OK;
        m_position += n;
        if (pcbRead)
            pcbRead->QuadPart = n;
        if (pcbWritten)
            pcbWritten->QuadPart = written;
        return hr;
    }
    // There are no pending changes in a read-only stream, so both calls have nothing to do and
    // succeed.
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP Stat(STATSTG* stat, DWORD) override
    {
        if (!stat)
            return STG_E_INVALIDPOINTER;
        // Clearing the structure also leaves pwcsName null, so the flag that asks for no name can
        // be ignored and the caller has no name to free.
        std::memset(stat, 0, sizeof *stat);
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = Size();
        stat->grfMode = STGM_READ | STGM_SHARE_DENY_WRITE;
        return S_OK;
    }
    // The copy starts at the current position and moves on its own from there; the block and the
    // owner are shared.
    STDMETHODIMP Clone(IStream** copy) override
    {
        if (!copy)
            return STG_E_INVALIDPOINTER;
        *copy = new (std::nothrow) ByteArrayStream(m_block, m_owner, m_position);
        if (!*copy)
            return E_OUTOFMEMORY;
        (*copy)->AddRef();
        return S_OK;
    }

private:
    // Private, so that outside code cannot delete a stream and has to go through Release.
    virtual ~ByteArrayStream() = default;
    ULONG Size() const noexcept { return static_cast<ULONG>(m_block->size()); }

    // Starts at 0: whoever creates a stream must call AddRef before handing it out.
    volatile LONG m_refs = 0;
    ByteBlock m_block;
    // A strong reference. The byte array holds no pointer to its streams, so this makes no cycle.
    CComPtr<IUnknown> m_owner;
    ULONG m_position;
};

// S_OK for a one-dimensional array of single-byte elements, E_INVALIDARG for anything else.
HRESULT CheckBytes(SAFEARRAY* array) noexcept
{
    if (!array || SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != 1)
        return E_INVALIDARG;
    VARTYPE type = VT_EMPTY;
    if (SUCCEEDED(SafeArrayGetVartype(array, &type)) && type != VT_UI1 && type != VT_I1)
        return E_INVALIDARG;
    return S_OK;
}

// The bytes of a one-dimensional array of single-byte elements; E_INVALIDARG for anything else.
HRESULT BytesOf(SAFEARRAY* array, std::vector<BYTE>& bytes)
{
    if (FAILED(CheckBytes(array)))
        return E_INVALIDARG;
    const ULONG count = array->rgsabound[0].cElements;
    const BYTE* data = nullptr;
    HRESULT hr = SafeArrayAccessData(array, reinterpret_cast<void**>(const_cast<BYTE**>(&data)));
    if (FAILED(hr))
        return hr;
    try {
        bytes.assign(data, data + count);
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    }
    SafeArrayUnaccessData(array);
    return hr;
}

// The DISPID of LoadFromSafeArray in the type library.
constexpr DISPID kLoadFromSafeArrayId = 3;

// The byte array whose LoadFromSafeArray the dispatch layer of this thread is calling, if any.
thread_local const CCommonByteArray* t_dispatchedLoad = nullptr;

class DispatchedLoad {
public:
    explicit DispatchedLoad(const CCommonByteArray* target) noexcept : outer_(t_dispatchedLoad)
    {
        t_dispatchedLoad = target;
    }
    ~DispatchedLoad() { t_dispatchedLoad = outer_; }
    DispatchedLoad(const DispatchedLoad&) = delete;
    DispatchedLoad& operator=(const DispatchedLoad&) = delete;

private:
    const CCommonByteArray* outer_;
};

constexpr const wchar_t kSourceFile[] = L"VxComponents/CommonByteArray";
constexpr const wchar_t kNoBase64Text[] = L"The byte array cannot be loaded: the element holds no valid base64 text.";

// The bytes as base64 text without line breaks (empty for no bytes).
std::wstring Base64Of(const ByteBlockBytes& bytes)
{
    if (bytes.empty())
        return {};
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    const DWORD size = static_cast<DWORD>(bytes.size());
    DWORD length = 0;
    if (!CryptBinaryToStringW(bytes.data(), size, flags, nullptr, &length))
        RaiseError(kUserDefaultLanguage, HRESULT_FROM_WIN32(GetLastError()), L"The bytes cannot be encoded.",
                   kSourceFile, __LINE__, nullptr);
    std::wstring text(length, L'\0');
    if (!CryptBinaryToStringW(bytes.data(), size, flags, &text[0], &length))
        RaiseError(kUserDefaultLanguage, HRESULT_FROM_WIN32(GetLastError()), L"The bytes cannot be encoded.",
                   kSourceFile, __LINE__, nullptr);
    text.resize(length);
    return text;
}

bool IsBlank(wchar_t c) noexcept
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

bool IsBase64Digit(wchar_t c) noexcept
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'+' ||
           c == L'/';
}

// Whether text is whole groups of four base64 characters, blanks left out, with "=" padding only
// as the last one or two characters of the last group. The platform's decoder makes up the bytes
// of a cut group.
bool IsWellFormedBase64(const wchar_t* text, DWORD length) noexcept
{
    DWORD digits = 0, padding = 0;
    for (DWORD i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (IsBlank(c))
            continue;
        if (c == L'=') {
            ++padding;
            continue;
        }
        if (padding || !IsBase64Digit(c))
            return false;  // a digit after padding, or no base64 character at all
        ++digits;
    }
    const DWORD total = digits + padding;
    return total % 4 == 0 && padding <= 2 && (padding == 0 || digits % 4 == 4 - padding);
}

}  // namespace

ByteBlockBytes::ByteBlockBytes(std::vector<BYTE> own) noexcept
    : m_own(std::move(own)), m_data(m_own.data()), m_size(m_own.size())
{
}

ByteBlockBytes::ByteBlockBytes(SAFEARRAY* array, const BYTE* data, size_t size) noexcept
    : m_borrowed(array), m_data(data), m_size(size)
{
}

ByteBlockBytes::~ByteBlockBytes()
{
    if (m_borrowed)
        SafeArrayUnlock(m_borrowed);
}

bool ByteBlockBytes::SameBytes(const std::vector<BYTE>& bytes) const noexcept
{
    return bytes.size() == m_size && (m_size == 0 || std::memcmp(bytes.data(), m_data, m_size) == 0);
}

HRESULT CCommonByteArray::Fail(HRESULT hr, const wchar_t* what) noexcept
{
    return SetComponentError(hr, IID_ICommonByteArray, ComponentXmlTypeName<CCommonByteArray>(), what);
}

HRESULT CCommonByteArray::_InternalQueryInterface(REFIID iid, void** ppv)
{
    if (!ppv || iid != IID_IStream)
        return CCommonByteArrayInterfaces::_InternalQueryInterface(iid, ppv);
    *ppv = nullptr;
    // The stream is not remembered, as each one has a position of its own. It is given the
    // identity unknown of this object, to which it forwards other requests.
    auto* stream = new (std::nothrow) ByteArrayStream(m_block, GetUnknown());
    if (!stream)
        return E_OUTOFMEMORY;
    stream->AddRef();
    *ppv = static_cast<IStream*>(stream);
    return S_OK;
}

HRESULT CCommonByteArray::CreateSharing(const ByteBlock& block, ICommonByteArray** out)
{
    *out = nullptr;
    ByteBlock held = block;
    if (block->Borrowed()) {
        // A clone outlives the borrow: it holds a copy.
        try {
            held = std::make_shared<const ByteBlockBytes>(std::vector<BYTE>(block->data(), block->data() + block->size()));
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    CComObject<CCommonByteArray>* created = nullptr;
    const HRESULT hr = CComObject<CCommonByteArray>::CreateInstance(&created);
    if (FAILED(hr))
        return hr;
    created->m_block = std::move(held);
    *out = static_cast<ICommonByteArray*>(created);
    (*out)->AddRef();
    return S_OK;
}

STDMETHODIMP CCommonByteArray::Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                      VARIANT* result, EXCEPINFO* exception, UINT* argError)
{
    const DispatchedLoad load(id == kLoadFromSafeArrayId ? this : nullptr);
    return CCommonByteArrayInterfaces::Invoke(id, iid, lcid, flags, params, result, exception, argError);
}

STDMETHODIMP CCommonByteArray::Clone(VARIANT_BOOL, ICommonByteArray** ppVal)
{
    if (!ppVal)
        return E_POINTER;
    // The block never changes, so a deep clone may share it as a shallow one does.
    return CreateSharing(m_block, ppVal);
}

STDMETHODIMP CCommonByteArray::CopyTo(ICommonByteArray* CommonByteArray, VARIANT_BOOL)
{
    if (!CommonByteArray)
        return Fail(E_POINTER, L"no target to copy to");
    // A C++ caller may pass any object: it is asked for the byte array before its slots are used.
    CComPtr<ICommonByteArray> target;
    if (FAILED(target.QueryFrom(CommonByteArray)))
        return Fail(E_NOINTERFACE, L"the target is not a byte array");
    // Only the IUnknown pointers tell whether two interface pointers belong to one object. Copying
    // onto itself ends here without work.
    CComPtr<IUnknown> mine, theirs;
    HRESULT hr = mine.QueryFrom(static_cast<ICommonByteArray*>(this));
    if (SUCCEEDED(hr))
        hr = theirs.QueryFrom(target);
    if (FAILED(hr))
        return hr;
    if (mine == theirs)
        return S_OK;
    SAFEARRAY* bytes = nullptr;
    hr = SaveToSafeArray(&bytes);
    if (FAILED(hr))
        return hr;
    // With VARIANT_TRUE the target destroys the array, but only when it succeeds; after a failure
    // the array still belongs to this method.
    hr = target->LoadFromSafeArray(bytes, VARIANT_TRUE);
    if (FAILED(hr))
        SafeArrayDestroy(bytes);
    return hr;
}

STDMETHODIMP CCommonByteArray::Equals(ICommonByteArray* CommonByteArray, VARIANT_BOOL* pvbEquals)
{
    if (!pvbEquals)
        return E_POINTER;
    *pvbEquals = VARIANT_FALSE;
    // Another kind of object is not equal.
    CComPtr<ICommonByteArray> typed;
    if (!CommonByteArray || FAILED(typed.QueryFrom(CommonByteArray)))
        return S_OK;
    COM_BOUNDARY_TRY
    SAFEARRAY* other = nullptr;
    HRESULT hr = typed->SaveToSafeArray(&other);
    if (FAILED(hr))
        return hr;
    std::vector<BYTE> bytes;
    hr = BytesOf(other, bytes);
    SafeArrayDestroy(other);
    if (FAILED(hr))
        return hr;
    *pvbEquals = m_block->SameBytes(bytes) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CCommonByteArray::get_ClassName(BSTR* pbsClassName)
{
    if (!pbsClassName)
        return E_POINTER;
    *pbsClassName = SysAllocString(ComponentXmlTypeName<CCommonByteArray>());
    return *pbsClassName ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CCommonByteArray::get_Size(long* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = static_cast<long>(m_block->size());
    return S_OK;
}

STDMETHODIMP CCommonByteArray::SaveToSafeArray(SAFEARRAY** ppsaBytes)
{
    if (!ppsaBytes)
        return E_POINTER;
    *ppsaBytes = nullptr;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(m_block->size()));
    if (!array)
        return Fail(E_OUTOFMEMORY, L"no memory for the array");
    // The array is still unknown to anyone else, so its data is written without a lock. An empty
    // block is skipped because its data pointer may be null.
    if (!m_block->empty())
        std::memcpy(array->pvData, m_block->data(), m_block->size());
    *ppsaBytes = array;
    return S_OK;
}

STDMETHODIMP CCommonByteArray::LoadFromSafeArray(SAFEARRAY* Bytes, VARIANT_BOOL TakeOwnership)
{
    COM_BOUNDARY_TRY
    std::vector<BYTE> bytes;
    const HRESULT hr = BytesOf(Bytes, bytes);
    if (FAILED(hr))
        return Fail(hr, L"not a one-dimensional array of bytes");
    m_block = std::make_shared<const ByteBlockBytes>(std::move(bytes));
    // Only a caller through the vtable hands its array over.
    if (TakeOwnership && t_dispatchedLoad != this)
        SafeArrayDestroy(Bytes);
    return S_OK;
    COM_BOUNDARY_CATCH
}

HRESULT CCommonByteArray::BorrowSafeArray(SAFEARRAY* bytes)
{
    if (FAILED(CheckBytes(bytes)))
        return Fail(E_INVALIDARG, L"not a one-dimensional array of bytes");
    COM_BOUNDARY_TRY
    HRESULT hr = SafeArrayLock(bytes);
    if (FAILED(hr))
        return Fail(hr, L"the array cannot be locked");
    try {
        m_block = std::make_shared<const ByteBlockBytes>(bytes, static_cast<const BYTE*>(bytes->pvData),
                                                         bytes->rgsabound[0].cElements);
    } catch (...) {
        SafeArrayUnlock(bytes);
        throw;
    }
    return S_OK;
    COM_BOUNDARY_CATCH
}

void CCommonByteArray::SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context)
{
    if (!element)
        _com_issue_error(E_INVALIDARG);
    if (!load) {
        _xml_util::WriteXmlVersion(element, context, kComponentXmlVersion);
        _xml_util::CheckDom(element->put_text(CComBSTR(Base64Of(*m_block).c_str())), element, IID_IXMLDOMElement);
        return;
    }
    CComBSTR text;
    _xml_util::CheckDom(element->get_text(&text), element, IID_IXMLDOMElement);
    std::vector<BYTE> bytes;
    const DWORD length = text.Length();
    DWORD size = 0;
    if (!IsWellFormedBase64(text, length) ||
        (length && !CryptStringToBinaryW(text, length, CRYPT_STRING_BASE64, nullptr, &size, nullptr, nullptr)))
        RaiseError(kUserDefaultLanguage, HRESULT_FROM_WIN32(ERROR_INVALID_DATA), kNoBase64Text, kSourceFile, __LINE__,
                   nullptr);
    bytes.resize(size);
    if (size && !CryptStringToBinaryW(text, length, CRYPT_STRING_BASE64, bytes.data(), &size, nullptr, nullptr))
        RaiseError(kUserDefaultLanguage, HRESULT_FROM_WIN32(ERROR_INVALID_DATA), kNoBase64Text, kSourceFile, __LINE__,
                   nullptr);
    bytes.resize(size);
    m_block = std::make_shared<const ByteBlockBytes>(std::move(bytes));
}
