// Owns one VARIANT and clears it when destroyed or reassigned. Copies are deep (VariantCopy);
// Detach moves the value into a caller's VARIANT.
#pragma once

#include <windows.h>
#include <oleauto.h>

class CComVariant : public tagVARIANT {
public:
    CComVariant() noexcept { VariantInit(this); }
    CComVariant(const VARIANT& other) noexcept
    {
        VariantInit(this);
        Copy(&other);
    }
    CComVariant(const CComVariant& other) noexcept : CComVariant(static_cast<const VARIANT&>(other)) {}
    CComVariant(LPCOLESTR text) noexcept
    {
        VariantInit(this);
        vt = VT_BSTR;
        bstrVal = SysAllocString(text);
        if (!bstrVal && text)
            SetError(E_OUTOFMEMORY);
    }
    CComVariant(long value, VARTYPE type = VT_I4) noexcept
    {
        VariantInit(this);
        vt = type;  // VT_I4 or VT_ERROR
        lVal = value;
    }
    CComVariant(int value) noexcept : CComVariant(static_cast<long>(value)) {}
    CComVariant(BYTE value) noexcept : CComVariant() { vt = VT_UI1; bVal = value; }
    CComVariant(short value) noexcept : CComVariant() { vt = VT_I2; iVal = value; }
    CComVariant(double value) noexcept
    {
        VariantInit(this);
        vt = VT_R8;
        dblVal = value;
    }
    CComVariant(bool value) noexcept
    {
        VariantInit(this);
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    CComVariant(IDispatch* object) noexcept
    {
        VariantInit(this);
        vt = VT_DISPATCH;
        pdispVal = object;
        if (object)
            object->AddRef();
    }
    CComVariant(IUnknown* object) noexcept
    {
        VariantInit(this);
        vt = VT_UNKNOWN;
        punkVal = object;
        if (object)
            object->AddRef();
    }
    ~CComVariant() { Clear(); }

    CComVariant& operator=(const CComVariant& other) noexcept
    {
        if (this != &other)
            Copy(&other);
        return *this;
    }
    CComVariant& operator=(const VARIANT& other) noexcept
    {
        if (static_cast<const VARIANT*>(this) != &other)
            Copy(&other);
        return *this;
    }

    HRESULT Clear() noexcept { return VariantClear(this); }
    // On failure the variant holds VT_ERROR with the failure.
    HRESULT Copy(const VARIANT* source) noexcept
    {
        HRESULT hr = VariantCopy(this, const_cast<VARIANT*>(source));
        if (FAILED(hr))
            SetError(hr);
        return hr;
    }
    // Takes over the caller's value; the source is left VT_EMPTY.
    HRESULT Attach(VARIANT* source) noexcept
    {
        if (!source)
            return E_POINTER;
        HRESULT hr = Clear();
        if (SUCCEEDED(hr)) {
            *static_cast<VARIANT*>(this) = *source;
            // Marking the source empty without clearing it keeps a string or interface from being
            // freed twice, since both variants hold the same pointer at this moment.
            source->vt = VT_EMPTY;
        }
        return hr;
    }
    // Moves the value into the caller's VARIANT (which is cleared first); this is left VT_EMPTY.
    HRESULT Detach(VARIANT* target) noexcept
    {
        if (!target)
            return E_POINTER;
        HRESULT hr = VariantClear(target);
        if (SUCCEEDED(hr)) {
            *target = *static_cast<VARIANT*>(this);
            vt = VT_EMPTY;
        }
        return hr;
    }
    HRESULT ChangeType(VARTYPE type, const VARIANT* source = nullptr) noexcept
    {
        VARIANT* from = const_cast<VARIANT*>(source ? source : this);
        return VariantChangeType(this, from, 0, type);
    }

private:
    void SetError(HRESULT hr) noexcept
    {
        VariantClear(this);
        vt = VT_ERROR;
        scode = hr;
    }
};
