#include "VariantUtil.h"

#include <comdef.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "FlatRelease.h"
#include "Orvane.h"
#include "ResourceStrings.h"
#include "atl/CComPtr.h"

namespace {

_COM_SMARTPTR_TYPEDEF(IVMXObject, IID_IVMXObject);
_COM_SMARTPTR_TYPEDEF(IUnknown, IID_IUnknown);

const LCID kEnglishUnitedKingdom = 2057;
const wchar_t kDatePattern[] = L"%d-%u-%uT%u:%u:%u.%u";
const double kMillisecondsPerDay = 86400000.0;

// Resource ids of the localized words of true and false; 0 until SetBooleanTextIds.
UINT g_trueTextId = 0;
// Both ids are plain globals without a lock, so they are to be set before other threads convert
// booleans.
UINT g_falseTextId = 0;

// Copies at most size - 1 characters and terminates the result, so a long text is cut without an
// error: 12345 into a size of 4 gives 123. The size must be at least 1, which the callers check;
// with 0 the subtraction would go negative and become a huge count.
void CopyCut(wchar_t* buffer, int size, const wchar_t* text, size_t length)
{
    const size_t count = length < static_cast<size_t>(size - 1) ? length : static_cast<size_t>(size - 1);
    if (count)
        std::wmemcpy(buffer, text, count);
    buffer[count] = L'\0';
}

// The length comes from the BSTR and not from a search for the terminator, so embedded null
// characters are copied too. A null BSTR has length 0 and gives an empty text.
void CopyCut(wchar_t* buffer, int size, BSTR text)
{
    CopyCut(buffer, size, text ? text : L"", SysStringLen(text));
}

// Falls back to E_FAIL because HRESULT_FROM_WIN32(0) is S_OK, which would report a failed call as
// a success.
HRESULT LastWin32Error()
{
    const DWORD error = GetLastError();
    return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

// The localized word of true or false for the locale's language; null when there is none.
_bstr_t LoadBooleanWord(LCID locale, bool value)
{
    // Starts as null so that the wrapper holds null if the load delivers nothing; the false hands
    // the BSTR over to the wrapper, which frees it.
    BSTR word = nullptr;
    _res_util::LoadResourceStringBstr(LANGIDFROMLCID(locale), value ? g_trueTextId : g_falseTextId, &word);
    return _bstr_t(word, false);
}

bool EqualsIgnoringCase(const wchar_t* text, const wchar_t* word)
{
    return _wcsicmp(text, word) == 0;
}

// Localized words fold case as the locale does.
bool EqualsLocalizedWord(const wchar_t* text, const wchar_t* word, LCID locale)
{
    return word && CompareStringW(locale, NORM_IGNORECASE, text, -1, word, -1) == CSTR_EQUAL;
}

// The last rule of the boolean parse: any number, true when not zero.
HRESULT NumberToBool(const wchar_t* text, VARIANT_BOOL* result)
{
    double number = 0.0;
    const HRESULT hr = TextToDouble(kEnglishUnitedKingdom, text, &number);
    if (SUCCEEDED(hr))
        *result = number != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

// Tries the fixed or localized words first and a number last. The result is written only on
// success and must not be null, which the callers ensure.
HRESULT TextToBoolValue(const wchar_t* text, LCID locale, VARIANT_BOOL* result)
{
    if (!text)
        return E_INVALIDARG;
    // Without a locale the words are fixed and no resource is loaded. A text such as 2 or 0.0
    // matches none of them and goes on to NumberToBool, which gives true and false.
    if (locale == 0) {
        if (!std::wcscmp(text, L"1") || !std::wcscmp(text, L"-1") || EqualsIgnoringCase(text, L"true") ||
            EqualsIgnoringCase(text, L"yes")) {
            *result = VARIANT_TRUE;
            return S_OK;
        }
        if (!std::wcscmp(text, L"0") || EqualsIgnoringCase(text, L"false") || EqualsIgnoringCase(text, L"no")) {
            *result = VARIANT_FALSE;
            return S_OK;
        }
        return NumberToBool(text, result);
    }
    // The _bstr_t and _variant_t wrappers raise _com_error when an allocation fails; it is turned
    // into an HRESULT here because the callers work with return codes.
    try {
        if (EqualsLocalizedWord(text, LoadBooleanWord(locale, true), locale)) {
            *result = VARIANT_TRUE;
            return S_OK;
        }
        if (EqualsLocalizedWord(text, LoadBooleanWord(locale, false), locale)) {
            *result = VARIANT_FALSE;
            return S_OK;
        }
        _variant_t source(text);
        _variant_t converted;
        // A failure here is not final: the text may still be a number in the default locale, which
        // NumberToBool tries below.
        if (SUCCEEDED(VariantChangeTypeEx(&converted, &source, locale, 0, VT_BOOL))) {
            *result = converted.boolVal;
            return S_OK;
        }
    } catch (const _com_error& e) {
        return e.Error();
    }
    return NumberToBool(text, result);
}

// Two objects that both offer IVMXObject are compared by their own Equals, and a failing Equals
// counts as unequal. If only one offers it they are unequal. Otherwise two nulls are equal, a null
// and an object are not, and two objects are equal when they are the same COM object.
bool ObjectsEqual(IUnknown* first, IUnknown* second)
{
    CComPtr<IVMXObject> firstObject;
    CComPtr<IVMXObject> secondObject;
    firstObject.QueryFrom(first);  // null for none or an object without it
    secondObject.QueryFrom(second);
    if (firstObject && secondObject) {
        VARIANT_BOOL equal = VARIANT_FALSE;
        return SUCCEEDED(firstObject->Equals(secondObject, &equal)) && equal != VARIANT_FALSE;
    }
    if (firstObject || secondObject)
        return false;
    if (!first || !second)
        return !first && !second;
    // One object may hand out different pointers for its different interfaces. COM guarantees the
    // same pointer only for repeated queries for IUnknown, so the identities are queried before
    // they are compared.
    CComPtr<IUnknown> firstIdentity;
    CComPtr<IUnknown> secondIdentity;
    if (FAILED(firstIdentity.QueryFrom(first)) || FAILED(secondIdentity.QueryFrom(second)))
        return false;
    return firstIdentity.p == secondIdentity.p;
}

}  // namespace

LCID DefaultLcid(LCID locale)
{
    return locale ? locale : kEnglishUnitedKingdom;
}

void SetBooleanTextIds(UINT trueId, UINT falseId)
{
    g_trueTextId = trueId;
    g_falseTextId = falseId;
}

// VT_BOOL, VT_CY, VT_DATE, VT_INT and VT_UINT do not count as numeric here. A type added to this
// list also needs a case in VariantToNumber, which otherwise returns S_OK without writing a value,
// and CompareVariants and IsEmptyVariant would work with their starting values.
bool IsNumericVarType(VARTYPE type)
{
    switch (type) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_DECIMAL:
    case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4:
        return true;
    default:
        return false;
    }
}

bool AreComparableVarTypes(VARTYPE first, VARTYPE second)
{
    return (IsNumericVarType(first) && IsNumericVarType(second)) || first == second;
}

bool IsObjectVarType(VARTYPE type)
{
    return type == VT_DISPATCH || type == VT_UNKNOWN;
}

// Compares by stored length, so text after an embedded null character counts. A null BSTR equals
// another null one but not an empty one.
bool BstrEqual(BSTR first, BSTR second)
{
    if (first == second)
        return true;
    if (!first || !second)
        return false;
    const UINT length = SysStringLen(first);
    return length == SysStringLen(second) && std::wmemcmp(first, second, length) == 0;
}

// Fills view with the value behind source and returns view. The copy is shallow: strings, objects
// and arrays still belong to the source, so view must not be cleared and must not outlive them. A
// null reference, or a reference to a type not listed below, gives VT_EMPTY. The source pointer
// itself must not be null.
VARIANT* DerefVariant(VARIANT* view, const VARIANT* source)
{
    // One step through a referenced VARIANT; the VARIANT reached may itself be a reference to a
    // plain value, which the switch below resolves.
    if (source->vt == (VT_BYREF | VT_VARIANT))
        source = source->pvarVal;
    if (source && !(source->vt & VT_BYREF)) {
        std::memcpy(view, source, sizeof(VARIANT));
        return view;
    }
    // Zeroing makes the view VT_EMPTY, which is what the early returns below hand out.
    std::memset(view, 0, sizeof(VARIANT));
    if (!source || !source->byref)
        return view;
    const VARTYPE type = source->vt & ~VT_BYREF;
    // The element type stays in vt next to VT_ARRAY. This must come before the switch, whose cases
    // are for single values only.
    if (type & VT_ARRAY) {
        view->parray = *source->pparray;
        view->vt = type;
        return view;
    }
    switch (type) {
    case VT_I2: view->iVal = *source->piVal; break;
    case VT_I4: view->lVal = *source->plVal; break;
    case VT_R4: view->fltVal = *source->pfltVal; break;
    case VT_R8: view->dblVal = *source->pdblVal; break;
    case VT_CY: view->cyVal = *source->pcyVal; break;
    case VT_DATE: view->date = *source->pdate; break;
    case VT_BSTR: view->bstrVal = *source->pbstrVal; break;
    case VT_DISPATCH: view->pdispVal = *source->ppdispVal; break;
    case VT_ERROR: view->scode = *source->pscode; break;
    case VT_BOOL: view->boolVal = *source->pboolVal; break;
    case VT_UNKNOWN: view->punkVal = *source->ppunkVal; break;
    case VT_DECIMAL: view->decVal = *source->pdecVal; break;  // overlays vt, set below
    case VT_I1: view->cVal = *source->pcVal; break;
    case VT_UI1: view->bVal = *source->pbVal; break;
    case VT_UI2: view->uiVal = *source->puiVal; break;
    case VT_UI4: view->ulVal = *source->pulVal; break;
    case VT_INT: view->intVal = *source->pintVal; break;
    case VT_UINT: view->uintVal = *source->puintVal; break;
    default: return view;
    }
    view->vt = type;
    return view;
}

bool SameDouble(double first, double second)
{
    return first == second || (std::isnan(first) && std::isnan(second));
}

namespace {

// The size of one element of an array of the type; 0 for a type whose elements are not compared.
ULONG ElementSize(VARTYPE type)
{
    switch (type) {
    case VT_I1: case VT_UI1:
        return 1;
    case VT_I2: case VT_UI2: case VT_BOOL:
        return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: case VT_BSTR:
    case VT_DISPATCH: case VT_UNKNOWN:
        return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_DATE: case VT_CY:
        return 8;
    case VT_VARIANT:
        return sizeof(VARIANT);
    case VT_DECIMAL:
        return sizeof(DECIMAL);
    default:
        return 0;
    }
}

// Two arrays of elements of the type: the same shape (dimensions and their bounds) and every
// element equal as CompareVariants compares two values of that type. Read without locking, so a
// compare writes nothing into either array.
bool ArraysEqual(const SAFEARRAY* first, const SAFEARRAY* second, VARTYPE type)
{
    if (!first || !second)
        return first == second;
    const ULONG size = ElementSize(type);
    if (size == 0 || first->cbElements != size || second->cbElements != size || first->cDims != second->cDims)
        return false;
    ULONG count = 1;
    for (USHORT d = 0; d < first->cDims; ++d) {
        const SAFEARRAYBOUND& a = first->rgsabound[d];
        const SAFEARRAYBOUND& b = second->rgsabound[d];
        if (a.cElements != b.cElements || a.lLbound != b.lLbound)
            return false;
        count *= a.cElements;
    }
    if (count && (!first->pvData || !second->pvData))
        return false;
    const BYTE* x = static_cast<const BYTE*>(first->pvData);
    const BYTE* y = static_cast<const BYTE*>(second->pvData);
    for (ULONG i = 0; i < count; ++i, x += size, y += size) {
        if (type == VT_VARIANT) {
            if (!CompareVariants(*reinterpret_cast<const VARIANT*>(x), *reinterpret_cast<const VARIANT*>(y)))
                return false;
            continue;
        }
        // The element as the value of a VARIANT of the type (a decimal fills the VARIANT but its type).
        VARIANT one;
        VARIANT other;
        std::memset(&one, 0, sizeof one);
        std::memset(&other, 0, sizeof other);
        void* oneValue = type == VT_DECIMAL ? static_cast<void*>(&one) : static_cast<void*>(&one.bVal);
        void* otherValue = type == VT_DECIMAL ? static_cast<void*>(&other) : static_cast<void*>(&other.bVal);
        std::memcpy(oneValue, x, size);
        std::memcpy(otherValue, y, size);
        one.vt = other.vt = type;
        if (!CompareVariants(one, other))
            return false;
    }
    return true;
}

}  // namespace

bool CompareVariants(const VARIANT& a, const VARIANT& b)
{
    VARIANT first;
    VARIANT second;
    DerefVariant(&first, &a);
    DerefVariant(&second, &b);

    if (IsObjectVarType(first.vt) && IsObjectVarType(second.vt))
        return ObjectsEqual(first.punkVal, second.punkVal);

    if (first.vt != second.vt) {
        if (!IsNumericVarType(first.vt) || !IsNumericVarType(second.vt))
            return false;
        double x = 0.0;
        double y = 0.0;
        VariantToDouble(&first, &x);
        VariantToDouble(&second, &y);
        if ((first.vt == VT_R4 && second.vt == VT_R8) || (first.vt == VT_R8 && second.vt == VT_R4))
            return SameDouble(static_cast<float>(x), static_cast<float>(y));
        return SameDouble(x, y);
    }

    if (first.vt & VT_ARRAY)
        return ArraysEqual(first.parray, second.parray, first.vt & VT_TYPEMASK);

    switch (first.vt) {
    case VT_EMPTY: case VT_NULL:
        return true;
    case VT_I2: case VT_BOOL: case VT_UI2:
        return first.uiVal == second.uiVal;
    case VT_I4: case VT_ERROR: case VT_UI4: case VT_INT: case VT_UINT:
        return first.ulVal == second.ulVal;
    case VT_I8: case VT_UI8:
        return first.ullVal == second.ullVal;
    case VT_R4:
        return SameDouble(first.fltVal, second.fltVal);
    case VT_R8: case VT_DATE:
        return SameDouble(first.dblVal, second.dblVal);
    case VT_CY:
        return first.cyVal.int64 == second.cyVal.int64;
    case VT_BSTR:
        return BstrEqual(first.bstrVal, second.bstrVal);
    case VT_DECIMAL:
        return std::memcmp(&first, &second, sizeof(VARIANT)) == 0;
    case VT_I1: case VT_UI1:
        return first.bVal == second.bVal;
    default:
        return false;
    }
}

// Tells whether the object in value offers iid. A null object pointer also gives true, with
// *object left null, so a caller must test *object before using it. A value that is not an object
// gives false. On success with an object argument the caller owns the reference and has to release
// it.
bool SupportsInterface(const VARIANT* value, REFIID iid, void** object)
{
    if (object)
        *object = nullptr;
    if (!value)
        return false;
    // References are followed here by hand, and only to the object types, because no other type
    // can give true.
    if (value->vt == (VT_BYREF | VT_VARIANT)) {
        value = value->pvarVal;
        if (!value)
            return false;
    }
    IUnknown* unknown = nullptr;
    switch (value->vt) {
    case VT_DISPATCH: case VT_UNKNOWN:
        unknown = value->punkVal;
        break;
    case VT_BYREF | VT_DISPATCH: case VT_BYREF | VT_UNKNOWN:
        unknown = value->ppunkVal ? *value->ppunkVal : nullptr;
        break;
    default:
        return false;
    }
    if (!unknown)
        return true;
    void* answer = nullptr;
    if (FAILED(unknown->QueryInterface(iid, &answer)))
        return false;
    // QueryInterface has added a reference; when the caller does not want the pointer it must be
    // released here, or the object would leak.
    if (object)
        *object = answer;
    else
        static_cast<IUnknown*>(answer)->Release();
    return true;
}

// Empty means no value, an empty or null text, or a number equal to zero. VT_ERROR is included,
// the type under which Automation passes an omitted argument. For an object the answer is that of
// SupportsInterface: true for a null one, otherwise only if it offers iid, and then *object holds
// a reference for the caller.
bool IsEmptyVariant(const VARIANT* value, REFIID iid, void** object)
{
    if (object)
        *object = nullptr;
    if (!value)
        return false;
    VARIANT view;
    DerefVariant(&view, value);
    switch (view.vt) {
    case VT_EMPTY: case VT_NULL: case VT_ERROR:
        return true;
    case VT_BSTR:
        return SysStringLen(view.bstrVal) == 0;
    case VT_DISPATCH: case VT_UNKNOWN:
        return SupportsInterface(value, iid, object);
    default:
        if (IsNumericVarType(view.vt)) {
            // Starts at a value other than zero, so that only a zero really read from the variant
            // counts as empty.
            double number = 1.0;
            return SUCCEEDED(VariantToDouble(&view, &number)) && number == 0.0;
        }
        return false;
    }
}

namespace {

// The numeric conversions share one reading of a value; a floating-point value is truncated
// toward zero for an integer result.
template <typename T>
HRESULT VariantToNumber(const VARIANT* value, T* result, HRESULT (*parse)(LCID, const wchar_t*, T*))
{
    if (!value || !result)
        return E_POINTER;
    VARIANT view;
    DerefVariant(&view, value);
    switch (view.vt) {
    case VT_EMPTY: case VT_NULL: *result = 0; return S_OK;
    case VT_I2: *result = static_cast<T>(view.iVal); return S_OK;
    // VARIANT_TRUE is -1, so true becomes -1 and not 1.
    case VT_BOOL: *result = static_cast<T>(view.boolVal); return S_OK;
    case VT_I4: *result = static_cast<T>(view.lVal); return S_OK;
    case VT_R4: *result = static_cast<T>(view.fltVal); return S_OK;
    case VT_R8: *result = static_cast<T>(view.dblVal); return S_OK;
    case VT_I1: *result = static_cast<T>(view.cVal); return S_OK;
    case VT_UI1: *result = static_cast<T>(view.bVal); return S_OK;
    case VT_UI2: *result = static_cast<T>(view.uiVal); return S_OK;
    case VT_UI4: *result = static_cast<T>(view.ulVal); return S_OK;
    case VT_DECIMAL: {
        // Goes through double, so for a LONG a decimal of 2.9 is truncated to 2 just as a VT_R8
        // is.
        double number = 0.0;
        const HRESULT hr = VarR8FromDec(&view.decVal, &number);
        if (SUCCEEDED(hr))
            *result = static_cast<T>(number);
        return hr;
    }
    case VT_BSTR: {
        if (!view.bstrVal)
            return E_POINTER;
        // Parsed into a local, so a text that cannot be read leaves the caller's result as it was.
        T parsed = 0;
        const HRESULT hr = parse(kEnglishUnitedKingdom, view.bstrVal, &parsed);
        if (SUCCEEDED(hr))
            *result = parsed;
        return hr;
    }
    // Dates, currency, objects and other types succeed without writing the result. A caller that
    // must tell this apart sets a starting value first, as IsEmptyVariant does.
    default:
        return S_OK;
    }
}

}  // namespace

HRESULT VariantToLong(const VARIANT* value, LONG* result)
{
    return VariantToNumber<LONG>(value, result, TextToLong);
}

HRESULT VariantToDouble(const VARIANT* value, double* result)
{
    return VariantToNumber<double>(value, result, TextToDouble);
}

// Text is read by the boolean rules, so yes and true work here although they are not numbers.
// Everything else goes through double and is true when not zero.
HRESULT VariantToBoolean(const VARIANT* value, VARIANT_BOOL* result)
{
    if (!value || !result)
        return E_POINTER;
    VARIANT view;
    DerefVariant(&view, value);
    if (view.vt == VT_BSTR) {
        if (!view.bstrVal)
            return E_POINTER;
        return TextToBool(view.bstrVal, result, 0);
    }
    // Types with no boolean reading return S_OK and leave the result untouched; the bool overload
    // relies on this.
    if (view.vt != VT_EMPTY && view.vt != VT_NULL && view.vt != VT_BOOL && !IsNumericVarType(view.vt))
        return S_OK;
    // Read as double and not as LONG, since 0.5 would be truncated to 0 and come out false. Empty
    // and null variants read as 0 and give false.
    double number = 0.0;
    const HRESULT hr = VariantToDouble(&view, &number);
    if (SUCCEEDED(hr))
        *result = number != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

// Keeps the contract of the other overload: when that one succeeds without writing, the marker is
// still in place and the caller's bool is left alone.
HRESULT VariantToBoolean(const VARIANT* value, bool* result)
{
    if (!result)
        return E_POINTER;
    const VARIANT_BOOL unwritten = 1;  // neither VARIANT_TRUE nor VARIANT_FALSE
    VARIANT_BOOL converted = unwritten;
    const HRESULT hr = VariantToBoolean(value, &converted);
    if (SUCCEEDED(hr) && converted != unwritten)
        *result = converted != VARIANT_FALSE;
    return hr;
}

HRESULT TextToLong(LCID locale, const wchar_t* text, LONG* result)
{
    if (!result)
        return E_POINTER;
    if (!text)
        return E_INVALIDARG;
    return VarI4FromStr(const_cast<wchar_t*>(text), DefaultLcid(locale), 0, result);
}

// Separate from TextToLong because the upper half of the ULONG range, such as 3000000000, does not
// fit a LONG.
HRESULT TextToULong(LCID locale, const wchar_t* text, ULONG* result)
{
    if (!result)
        return E_POINTER;
    if (!text)
        return E_INVALIDARG;
    return VarUI4FromStr(const_cast<wchar_t*>(text), DefaultLcid(locale), 0, result);
}

HRESULT TextToDouble(LCID locale, const wchar_t* text, double* result)
{
    if (!result)
        return E_POINTER;
    if (!text)
        return E_INVALIDARG;
    return VarR8FromStr(const_cast<wchar_t*>(text), DefaultLcid(locale), 0, result);
}

HRESULT TextToDecimal(LCID locale, const wchar_t* text, DECIMAL* result)
{
    if (!result)
        return E_POINTER;
    if (!text)
        return E_INVALIDARG;
    return VarDecFromStr(const_cast<wchar_t*>(text), DefaultLcid(locale), 0, result);
}

HRESULT TextToDate(LCID locale, const wchar_t* text, DATE* result)
{
    if (!result)
        return E_POINTER;
    if (!text)
        return E_INVALIDARG;
    if (locale != 0)
        return VarDateFromStr(const_cast<wchar_t*>(text), locale, 0, result);
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
    if (swscanf(text, kDatePattern, &year, &month, &day, &hour, &minute, &second, &milliseconds) <= 0)
        return E_FAIL;
    SYSTEMTIME time = {};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    DATE date = 0;
    if (!SystemTimeToVariantTime(&time, &date))  // to the second: the platform drops milliseconds
        return E_FAIL;
    if (milliseconds) {
        // The time of day counts away from the day's number, also before 1899-12-30.
        const double part = milliseconds / kMillisecondsPerDay;
        date += date < 0 ? -part : part;
    }
    *result = date;
    return S_OK;
}

bool DateToSystemTime(DATE date, SYSTEMTIME* result)
{
    if (!result || !std::isfinite(date))
        return false;
    // The day's number and the time of day, which counts away from it (-1.25 is 1899-12-29 6:00),
    // in whole milliseconds; the last millisecond of a day rounds up to the next day's start.
    double day = std::trunc(date);
    long long milliseconds = std::llround(std::fabs(date - day) * kMillisecondsPerDay);
    if (milliseconds >= static_cast<long long>(kMillisecondsPerDay)) {
        milliseconds = 0;
        day += 1;
    }
    SYSTEMTIME time = {};
    if (!VariantTimeToSystemTime(day, &time))
        return false;
    time.wHour = static_cast<WORD>(milliseconds / 3600000);
    time.wMinute = static_cast<WORD>(milliseconds / 60000 % 60);
    time.wSecond = static_cast<WORD>(milliseconds / 1000 % 60);
    time.wMilliseconds = static_cast<WORD>(milliseconds % 1000);
    *result = time;
    return true;
}

HRESULT TextToBool(const wchar_t* text, VARIANT_BOOL* result, LCID locale)
{
    if (!result)
        return E_POINTER;
    return TextToBoolValue(text, locale, result);
}

// Here locale 0 means the default locale and not the fixed pattern, so this differs from
// TextToDate for the same argument.
HRESULT TextToSystemTime(const wchar_t* text, SYSTEMTIME* result, LCID locale)
{
    if (!result)
        return E_POINTER;
    if (!text)
        return E_INVALIDARG;
    try {
        _variant_t source(text);
        _variant_t date;
        const HRESULT hr = VariantChangeTypeEx(&date, &source, DefaultLcid(locale), 0, VT_DATE);
        if (FAILED(hr))
            return hr;
        return VariantTimeToSystemTime(date.date, result) ? S_OK : DISP_E_TYPEMISMATCH;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

// Writes the member for the type first and vt last. The old content of result is overwritten
// without being cleared, so it must not own a string or an object. On failure, and for a type not
// listed, result stays as it was; the latter still returns S_OK.
HRESULT TextToVariant(VARTYPE type, const wchar_t* text, VARIANT* result, LCID locale)
{
    if (!result)
        return E_POINTER;
    HRESULT hr = S_OK;
    switch (type) {
    case VT_EMPTY:
        VariantInit(result);
        return S_OK;
    case VT_I2: case VT_I4: case VT_I1: case VT_UI1: case VT_UI2: {
        LONG number = 0;
        hr = TextToLong(locale, text, &number);
        if (FAILED(hr))
            return hr;
        switch (type) {
        case VT_I2: result->iVal = static_cast<SHORT>(number); break;
        case VT_I4: result->lVal = number; break;
        case VT_I1: result->cVal = static_cast<CHAR>(number); break;
        case VT_UI1: result->bVal = static_cast<BYTE>(number); break;
        default: result->uiVal = static_cast<USHORT>(number); break;
        }
        break;
    }
    case VT_UI4: {
        ULONG number = 0;
        hr = TextToULong(locale, text, &number);
        if (FAILED(hr))
            return hr;
        result->ulVal = number;
        break;
    }
    case VT_R4: case VT_R8: {
        double number = 0.0;
        hr = TextToDouble(locale, text, &number);
        if (FAILED(hr))
            return hr;
        if (type == VT_R4)
            result->fltVal = static_cast<float>(number);
        else
            result->dblVal = number;
        break;
    }
    case VT_DATE: {
        DATE date = 0.0;
        hr = TextToDate(locale, text, &date);
        if (FAILED(hr))
            return hr;
        result->date = date;
        break;
    }
    case VT_BSTR: {
        // A null text gives a null BSTR, which is a valid empty string, so only a failed copy of a
        // real text is an error.
        BSTR copy = nullptr;
        if (text && !(copy = SysAllocString(text)))
            return E_OUTOFMEMORY;
        result->bstrVal = copy;
        break;
    }
    case VT_DECIMAL: {
        DECIMAL number = {};
        hr = TextToDecimal(locale, text, &number);
        if (FAILED(hr))
            return hr;
        result->decVal = number;  // overlays vt, set below
        break;
    }
    case VT_BOOL: {
        VARIANT_BOOL flag = VARIANT_FALSE;
        // The locale is passed on as it is: 0 selects the fixed words, others the localized ones.
        hr = TextToBoolValue(text, locale, &flag);
        if (FAILED(hr))
            return hr;
        result->boolVal = flag;
        break;
    }
    default:
        return S_OK;
    }
    result->vt = type;
    return hr;
}

// With locale 0 the plain digits are cut to the buffer. With a locale the system lays them out, by
// default as 1,234.00 for 1234 in locale 2057, and a buffer that is too small is an error instead
// of a cut text.
HRESULT FormatLong(LCID locale, LONG value, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return E_POINTER;
    // The longest text, -2147483648, takes 11 characters and the terminator.
    wchar_t digits[16];
    swprintf(digits, 16, L"%ld", value);
    if (locale == 0) {
        CopyCut(buffer, size, digits, std::wcslen(digits));
        return S_OK;
    }
    return GetNumberFormatW(locale, 0, digits, nullptr, buffer, size) ? S_OK : LastWin32Error();
}

HRESULT FormatULong(LCID locale, ULONG value, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return E_POINTER;
    wchar_t digits[16];
    swprintf(digits, 16, L"%lu", value);
    if (locale == 0) {
        CopyCut(buffer, size, digits, std::wcslen(digits));
        return S_OK;
    }
    return GetNumberFormatW(locale, 0, digits, nullptr, buffer, size) ? S_OK : LastWin32Error();
}

namespace {

// The locale-2057 text of a value, laid out by the locale's number format when there is a locale;
// a text that the number format does not take (an exponent, say) is the locale's own text.
template <typename T>
HRESULT FormatNumber(LCID locale, T value, wchar_t* buffer, int size, HRESULT (STDAPICALLTYPE* toText)(T, LCID, ULONG, BSTR*))
{
    if (!buffer || size <= 0)
        return E_POINTER;
    BSTR text = nullptr;
    // GetNumberFormatW accepts only digits, a leading minus and a point as the decimal separator,
    // so its input is made in the English locale and never in the target one. If the conversion
    // fails, text stays null and is treated as empty.
    toText(value, kEnglishUnitedKingdom, 0, &text);
    _bstr_t english(text, false);
    if (locale != 0) {
        if (GetNumberFormatW(locale, 0, english.length() ? static_cast<const wchar_t*>(english) : L"", nullptr,
                             buffer, size))
            return S_OK;
        // Reached on any failure of the number format, a buffer that is too small included; the
        // locale's own text is then cut to fit.
        BSTR localized = nullptr;
        toText(value, locale, 0, &localized);
        _bstr_t own(localized, false);
        CopyCut(buffer, size, own.GetBSTR());
        return S_OK;
    }
    CopyCut(buffer, size, english.GetBSTR());
    return S_OK;
}

// VarBstrFromDec takes its DECIMAL by pointer, while FormatNumber calls a function that takes the
// value itself; this adapts the one to the other.
HRESULT STDAPICALLTYPE DecimalToText(DECIMAL value, LCID locale, ULONG flags, BSTR* text)
{
    return VarBstrFromDec(&value, locale, flags, text);
}

}  // namespace

HRESULT FormatDouble(LCID locale, double value, wchar_t* buffer, int size)
{
    return FormatNumber<double>(locale, value, buffer, size, VarBstrFromR8);
}

HRESULT FormatDecimal(LCID locale, const DECIMAL& value, wchar_t* buffer, int size)
{
    return FormatNumber<DECIMAL>(locale, value, buffer, size, DecimalToText);
}

// With locale 0 all seven fields are written and dateKind is ignored. With a locale the date part,
// a blank and the time part follow each other, and a part is left out when dateKind excludes it or
// its fields are zero, so midnight shows the date alone.
HRESULT FormatSystemTime(LCID locale, const SYSTEMTIME* time, int dateKind, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0 || !time)
        return E_INVALIDARG;
    if (locale == 0) {
        wchar_t text[96];
        swprintf(text, 96, kDatePattern, static_cast<int>(time->wYear), time->wMonth, time->wDay, time->wHour,
                 time->wMinute, time->wSecond, time->wMilliseconds);
        CopyCut(buffer, size, text, std::wcslen(text));
        return S_OK;
    }
    buffer[0] = L'\0';
    int length = 0;
    if (dateKind != VariantTimeOnly && (time->wYear || time->wMonth || time->wDay)) {
        if (!GetDateFormatW(locale, 0, time, nullptr, buffer, size))
            return LastWin32Error();
        length = static_cast<int>(std::wcslen(buffer));
    }
    if (dateKind != VariantDateOnly && (time->wHour || time->wMinute || time->wSecond)) {
        // With the date 05/03/2024, 10 characters, a size of 12 leaves 2 and is refused, while 13
        // passes this test.
        if (size - length < 3)  // room for the blank, one character and the terminator
            return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
        buffer[length] = L' ';
        if (!GetTimeFormatW(locale, 0, time, nullptr, buffer + length + 1, size - length - 1)) {
            // The error is read before anything else can change it. The terminator then replaces
            // the blank, so the buffer still holds the date as a proper text.
            const HRESULT hr = LastWin32Error();
            buffer[length] = L'\0';
            return hr;
        }
    }
    return S_OK;
}

// A DATE of 0.5 is noon on 30 December 1899. Its date fields are not zero, so only dateKind can
// keep that day out of the text.
HRESULT FormatVariantDate(LCID locale, DATE date, int dateKind, wchar_t* buffer, int size)
{
    SYSTEMTIME time = {};
    if (!VariantTimeToSystemTime(date, &time))
        return DISP_E_TYPEMISMATCH;
    return FormatSystemTime(locale, &time, dateKind, buffer, size);
}

// Dispatches on the resolved type. VT_EMPTY is an error, while VT_NULL and other types not listed
// return S_OK without touching the buffer, so a caller should put a text into it beforehand.
HRESULT VariantToText(const VARIANT* value, wchar_t* buffer, int size, LCID locale, int dateKind)
{
    if (!value || !buffer || size <= 0)
        return E_POINTER;
    VARIANT view;
    DerefVariant(&view, value);
    switch (view.vt) {
    case VT_EMPTY:
        return E_INVALIDARG;
    case VT_I2: return FormatLong(locale, view.iVal, buffer, size);
    case VT_I4: return FormatLong(locale, view.lVal, buffer, size);
    case VT_I1: return FormatLong(locale, view.cVal, buffer, size);
    case VT_UI1: return FormatULong(locale, view.bVal, buffer, size);
    case VT_UI2: return FormatULong(locale, view.uiVal, buffer, size);
    case VT_UI4: return FormatULong(locale, view.ulVal, buffer, size);
    case VT_R4: return FormatDouble(locale, view.fltVal, buffer, size);
    case VT_R8: return FormatDouble(locale, view.dblVal, buffer, size);
    case VT_DECIMAL: return FormatDecimal(locale, view.decVal, buffer, size);
    case VT_DATE: return FormatVariantDate(locale, view.date, dateKind, buffer, size);
    case VT_BSTR:
        CopyCut(buffer, size, view.bstrVal);
        return S_OK;
    case VT_CY: {
        BSTR text = nullptr;
        // Currency has no fixed form for locale 0, so the default locale is used.
        const HRESULT hr = VarBstrFromCy(view.cyVal, DefaultLcid(locale), 0, &text);
        _bstr_t holder(text, false);
        if (SUCCEEDED(hr))
            CopyCut(buffer, size, holder.GetBSTR());
        return hr;
    }
    case VT_BOOL:
        if (locale == 0) {
            // These are digits that TextToBoolValue reads back for locale 0.
            CopyCut(buffer, size, view.boolVal ? L"1" : L"0", 1);
            return S_OK;
        }
        try {
            // When the language has no such word the wrapper holds null and the buffer gets an
            // empty text.
            _bstr_t word = LoadBooleanWord(locale, view.boolVal != VARIANT_FALSE);
            CopyCut(buffer, size, word.GetBSTR());
        } catch (const _com_error& e) {
            return e.Error();
        }
        return S_OK;
    default:
        return S_OK;
    }
}

// The caller owns the BSTR and frees it. The result is set to null first, so it is defined on
// every failure that follows.
HRESULT VariantToBstr(const VARIANT* value, BSTR* result, LCID locale, int dateKind)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (!value)
        return E_POINTER;
    VARIANT view;
    DerefVariant(&view, value);
    if (view.vt == VT_BSTR) {
        // Text is copied directly and not through the fixed buffer below, which would cut it at
        // 255 characters. Copying by length also keeps embedded null characters. A null BSTR gives
        // S_OK and a null result.
        if (view.bstrVal && !(*result = SysAllocStringLen(view.bstrVal, SysStringLen(view.bstrVal))))
            return E_OUTOFMEMORY;
        return S_OK;
    }
    // Starts as an empty text because VariantToText may succeed without writing; a VT_NULL
    // therefore gives an empty BSTR.
    wchar_t text[256] = L"";
    const HRESULT hr = VariantToText(&view, text, 256, locale, dateKind);
    if (FAILED(hr))
        return hr;
    if (!(*result = SysAllocString(text)))
        return E_OUTOFMEMORY;
    return S_OK;
}

HRESULT CopyVariantByValue(VARIANT* target, const VARIANT& source) noexcept
{
    if (!target)
        return E_POINTER;
    const VARIANT* value = &source;
    if (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal)
        value = value->pvarVal;  // the one step VariantCopyInd follows
    if ((source.vt & VT_BYREF) && !source.byref)
        return E_INVALIDARG;
    if ((value->vt & VT_BYREF) && !value->byref)
        return E_INVALIDARG;
    // Copied aside first: a failed copy leaves the target's value, and a source that refers into
    // the target is read before the target is cleared. The objects of the old value are released
    // flat: it may hold the head of a long chain.
    VARIANT copy;
    VariantInit(&copy);
    HRESULT hr = VariantCopyInd(&copy, const_cast<VARIANT*>(&source));
    if (SUCCEEDED(hr))
        hr = ReleaseFlat(*target);
    if (FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *target = copy;
    return S_OK;
}
