/*
 * Three interfaces are served from one set of fields: plain values move through ValueOut and
 * ValueIn, texts through CopyOut and Store. Because the text helpers can allocate, they run inside
 * the COM boundary macros, while the value helpers are noexcept.
 */
#include "RichErrorObject.h"

#include "atl/ComBoundary.h"

namespace {

// Serves every fixed-size field, from a LONG to a whole GUID; a null output gives E_POINTER and
// leaves the field alone.
template <class V>
HRESULT ValueOut(const V& member, V* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member;
    return S_OK;
}

template <class V>
HRESULT ValueIn(V& member, const V& value) noexcept
{
    member = value;
    return S_OK;
}

}  // namespace

// Gives the caller a new BSTR to free, so later changes to the stored text do not reach it. The
// output is nulled before the copy, because copy can throw and the caller must then not find a
// stale pointer.
HRESULT CRichErrorObject::CopyOut(const _bstr_t& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    COM_BOUNDARY_TRY
    *out = text.copy();  // a null text stays null
    return S_OK;
    COM_BOUNDARY_CATCH
}

// Takes a plain wide pointer so that the BSTR and LPOLESTR setters can share it. The text is
// copied up to its first null character, and a null pointer stores a null text.
HRESULT CRichErrorObject::Store(_bstr_t& text, const wchar_t* value)
{
    COM_BOUNDARY_TRY
    text = value;
    return S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CRichErrorObject::get_HResult(HRESULT* value) { return ValueOut(hr_, value); }

STDMETHODIMP CRichErrorObject::put_HResult(HRESULT value) { return ValueIn(hr_, value); }

STDMETHODIMP CRichErrorObject::get_Tag(LONG* value) { return ValueOut(tag_, value); }

STDMETHODIMP CRichErrorObject::put_Tag(LONG value) { return ValueIn(tag_, value); }

STDMETHODIMP CRichErrorObject::get_Source(BSTR* value) { return CopyOut(source_, value); }
STDMETHODIMP CRichErrorObject::put_Source(BSTR value) { return Store(source_, value); }
STDMETHODIMP CRichErrorObject::get_Description(BSTR* value) { return CopyOut(description_, value); }
STDMETHODIMP CRichErrorObject::put_Description(BSTR value) { return Store(description_, value); }
STDMETHODIMP CRichErrorObject::get_File(BSTR* value) { return CopyOut(file_, value); }
STDMETHODIMP CRichErrorObject::put_File(BSTR value) { return Store(file_, value); }

STDMETHODIMP CRichErrorObject::get_Line(LONG* value) { return ValueOut(line_, value); }

STDMETHODIMP CRichErrorObject::put_Line(LONG value) { return ValueIn(line_, value); }

STDMETHODIMP CRichErrorObject::get_InnerError(IRichErrorInfo** value)
{
    if (!value)
        return E_POINTER;
    *value = inner_;
    // The assignment above yields the raw pointer without counting it, so the caller's own
    // reference is added here. With no inner error the result is null and still S_OK.
    if (*value)
        (*value)->AddRef();
    return S_OK;
}

STDMETHODIMP CRichErrorObject::put_InnerError(IRichErrorInfo* value)
{
    // The smart pointer adds a reference to the new error and releases the previous one; null ends
    // the chain here.
    inner_ = value;
    return S_OK;
}

// Gives GUID_NULL until SetGUID has been called.
STDMETHODIMP CRichErrorObject::GetGUID(GUID* guid) { return ValueOut(guid_, guid); }

STDMETHODIMP CRichErrorObject::GetSource(BSTR* source) { return CopyOut(source_, source); }
STDMETHODIMP CRichErrorObject::GetDescription(BSTR* description) { return CopyOut(description_, description); }
STDMETHODIMP CRichErrorObject::GetHelpFile(BSTR* helpFile) { return CopyOut(helpFile_, helpFile); }

STDMETHODIMP CRichErrorObject::GetHelpContext(DWORD* helpContext) { return ValueOut(helpContext_, helpContext); }

STDMETHODIMP CRichErrorObject::SetGUID(REFGUID guid) { return ValueIn(guid_, guid); }

STDMETHODIMP CRichErrorObject::SetSource(LPOLESTR source) { return Store(source_, source); }
STDMETHODIMP CRichErrorObject::SetDescription(LPOLESTR description) { return Store(description_, description); }
STDMETHODIMP CRichErrorObject::SetHelpFile(LPOLESTR helpFile) { return Store(helpFile_, helpFile); }

STDMETHODIMP CRichErrorObject::SetHelpContext(DWORD helpContext) { return ValueIn(helpContext_, helpContext); }
