#include "RawValue.h"

#include "VariantUtil.h"

void RawValue::SetText(const wchar_t* text) noexcept
{
    ReleaseFlat(value_);
    text_ = text ? text : L"";
}

CComVariant& RawValue::Variant() noexcept
{
    text_ = nullptr;
    return value_;
}

void RawValue::TakeOver(RawValue& other) noexcept
{
    ReleaseFlat(value_);
    VARIANT& mine = value_;
    mine = other.value_;  // moved: the other gives it up
    VariantInit(&other.value_);
    text_ = other.text_;
    other.text_ = nullptr;
}

HRESULT RawValue::Put(const VARIANT& value) noexcept
{
    const HRESULT hr = CopyVariantByValue(&value_, value);
    if (SUCCEEDED(hr))
        text_ = nullptr;
    return hr;
}

HRESULT RawValue::CopyTo(VARIANT* out) const noexcept
{
    if (!text_)
        return VariantCopy(out, const_cast<CHeldVariant*>(&value_));  // reads it only
    BSTR copy = SysAllocString(text_);
    if (!copy)
        return E_OUTOFMEMORY;
    out->vt = VT_BSTR;
    out->bstrVal = copy;
    return S_OK;
}

HRESULT RawValue::View(CComVariant& scratch, const VARIANT*& view) const noexcept
{
    view = &value_;
    if (!text_)
        return S_OK;
    scratch.Clear();
    const HRESULT hr = CopyTo(&scratch);
    if (SUCCEEDED(hr))
        view = &scratch;
    return hr;
}
