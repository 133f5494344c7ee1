#include "RichErrorObject.h"

#include "atl/ComBoundary.h"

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

HRESULT CRichErrorObject::Store(_bstr_t& text, const wchar_t* value)
{
    COM_BOUNDARY_TRY
    text = value;
    return S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CRichErrorObject::get_HResult(HRESULT* value)
{
    if (!value)
        return E_POINTER;
    *value = hr_;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::put_HResult(HRESULT value)
{
    hr_ = value;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::get_Tag(LONG* value)
{
    if (!value)
        return E_POINTER;
    *value = tag_;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::put_Tag(LONG value)
{
    tag_ = value;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::get_Source(BSTR* value) { return CopyOut(source_, value); }
STDMETHODIMP CRichErrorObject::put_Source(BSTR value) { return Store(source_, value); }
STDMETHODIMP CRichErrorObject::get_Description(BSTR* value) { return CopyOut(description_, value); }
STDMETHODIMP CRichErrorObject::put_Description(BSTR value) { return Store(description_, value); }
STDMETHODIMP CRichErrorObject::get_File(BSTR* value) { return CopyOut(file_, value); }
STDMETHODIMP CRichErrorObject::put_File(BSTR value) { return Store(file_, value); }

STDMETHODIMP CRichErrorObject::get_Line(LONG* value)
{
    if (!value)
        return E_POINTER;
    *value = line_;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::put_Line(LONG value)
{
    line_ = value;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::get_InnerError(IRichErrorInfo** value)
{
    if (!value)
        return E_POINTER;
    *value = inner_;
    if (*value)
        (*value)->AddRef();
    return S_OK;
}

STDMETHODIMP CRichErrorObject::put_InnerError(IRichErrorInfo* value)
{
    inner_ = value;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::GetGUID(GUID* guid)
{
    if (!guid)
        return E_POINTER;
    *guid = guid_;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::GetSource(BSTR* source) { return CopyOut(source_, source); }
STDMETHODIMP CRichErrorObject::GetDescription(BSTR* description) { return CopyOut(description_, description); }
STDMETHODIMP CRichErrorObject::GetHelpFile(BSTR* helpFile) { return CopyOut(helpFile_, helpFile); }

STDMETHODIMP CRichErrorObject::GetHelpContext(DWORD* helpContext)
{
    if (!helpContext)
        return E_POINTER;
    *helpContext = helpContext_;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::SetGUID(REFGUID guid)
{
    guid_ = guid;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::SetSource(LPOLESTR source) { return Store(source_, source); }
STDMETHODIMP CRichErrorObject::SetDescription(LPOLESTR description) { return Store(description_, description); }
STDMETHODIMP CRichErrorObject::SetHelpFile(LPOLESTR helpFile) { return Store(helpFile_, helpFile); }

STDMETHODIMP CRichErrorObject::SetHelpContext(DWORD helpContext)
{
    helpContext_ = helpContext;
    return S_OK;
}
