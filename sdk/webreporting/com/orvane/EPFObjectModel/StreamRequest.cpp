/*
 * Unwraps a request's VARIANT to the byte array inside it, borrowed and not copied, and ties a
 * reader's attachment to a scope.
 */
#include "StreamRequest.h"

#include "ErrorReporting.h"

namespace {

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
    // The VARIANT's type tag alone does not prove the array's shape, so its descriptor is asked.
    if (!array || SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != 1)
        RaiseError(1024, E_INVALIDARG, L"The stream data is not a one-dimensional array of bytes", file, line, nullptr);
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
