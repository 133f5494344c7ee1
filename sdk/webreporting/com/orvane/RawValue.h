// A field's raw value: a VARIANT, or a string value that the import read, kept as the string in
// the page's string arena (the holder keeps the arena alive as long as it holds the value). An
// import makes no BSTR for it, and frees none when the page goes: under Wine every BSTR made and
// freed takes the process heap's lock and the BSTR cache's, which all importing threads share. A
// BSTR is made only for whoever reads the value: the getter, and a copy, compare or save, each
// into a VARIANT of its own (View), so reading never changes the holder.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "FlatRelease.h"
#include "atl/CComVariant.h"

class RawValue {
public:
    RawValue() noexcept = default;
    RawValue(const RawValue&) = delete;
    RawValue& operator=(const RawValue&) = delete;

    // The value becomes the text (a VT_BSTR value to every reader), which must outlive the
    // holder's value; null is taken as empty.
    void SetText(const wchar_t* text) noexcept;
    // The VARIANT that takes a value of another type (the text dropped).
    CComVariant& Variant() noexcept;
    // Takes over other's value, a text as the same pointer; other ends empty.
    void TakeOver(RawValue& other) noexcept;
    // A copy of value (read through a reference) becomes the value; on failure the value stays.
    HRESULT Put(const VARIANT& value) noexcept;

    // A copy of the value into out (cleared by the caller): VariantCopy, or a new BSTR of the text.
    HRESULT CopyTo(VARIANT* out) const noexcept;
    // The value as a VARIANT: the held one, or for a text one made in scratch. E_OUTOFMEMORY when
    // it cannot be made.
    HRESULT View(CComVariant& scratch, const VARIANT*& view) const noexcept;

private:
    CHeldVariant value_;
    const wchar_t* text_ = nullptr;  // when set, the value (value_ is then empty)
};
