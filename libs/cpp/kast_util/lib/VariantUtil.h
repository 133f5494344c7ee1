// VARIANT helpers: type classes, a by-reference view, conversions between text and values with
// a locale, and the equality test of two VARIANTs.
//
// Locale arguments: 0 stands for English (United Kingdom), 2057, in every parse and number text,
// and for the fixed pattern "year-month-dayThour:minute:second.milliseconds" in date texts.
// None of these helpers raises: failures come back as HRESULTs.
#pragma once

#include <windows.h>
#include <oleauto.h>

// Equality of two VARIANTs. By-reference values are followed. Two objects are equal when both
// answer IVMXObject and its Equals says so, or, when neither does, when they have the same COM
// identity (two nulls included); they are unequal when only one answers it. Values of one type
// compare by value (VT_EMPTY equals VT_EMPTY, VT_NULL equals VT_NULL, BSTRs as BstrEqual,
// decimals by all their bytes, so 1.0 and 1.00 differ, a NaN equals a NaN); two arrays of one
// type are equal when they have the same dimensions and bounds and their elements are equal one
// by one. Values of two numeric types compare as doubles; a VT_R4 and a VT_R8 at single precision
// (so a VT_R4 equals the double its text was read back as). Any other pair, and records, are
// unequal.
bool CompareVariants(const VARIANT& a, const VARIANT& b);
// Equal, or both NaN.
bool SameDouble(double first, double second);

// A shallow view of source in *view, which it returns. A VT_BYREF|VT_VARIANT source is first
// replaced by the VARIANT it points to (one step). A value that is not by reference is copied bit
// for bit; a by-reference value of a plain type (and any array) is read through into the view
// with the base type; any other by-reference type, or a null reference, gives VT_EMPTY. The view
// owns nothing (strings, interfaces and arrays stay the source's) and must not be cleared.
VARIANT* DerefVariant(VARIANT* view, const VARIANT* source);

// The copy that every setter keeping a VARIANT by value makes: VariantCopyInd of source into
// *target, so a value passed by reference (as scripts pass their variables) is read through and
// never kept as a reference into the caller's variable. A by-reference VARIANT whose pointer is
// null, also behind a VT_BYREF|VT_VARIANT, gives E_INVALIDARG; on any failure *target keeps the
// value it had.
HRESULT CopyVariantByValue(VARIANT* target, const VARIANT& source) noexcept;

// VT_I2, VT_I4, VT_R4, VT_R8, VT_DECIMAL, VT_I1, VT_UI1, VT_UI2 and VT_UI4.
bool IsNumericVarType(VARTYPE type);
// Both numeric, or the same type.
bool AreComparableVarTypes(VARTYPE first, VARTYPE second);
// VT_DISPATCH or VT_UNKNOWN.
bool IsObjectVarType(VARTYPE type);
// The same pointer (both null included), or both non-null with the same characters
// (case-sensitive). A null and an empty string are unequal.
bool BstrEqual(BSTR first, BSTR second);

// For an object value (VT_DISPATCH or VT_UNKNOWN, also by reference, after one VT_BYREF|VT_VARIANT
// step): true for a null pointer, or when the object answers iid, whose pointer then goes to
// *object (when object is not null). Other types: false.
bool SupportsInterface(const VARIANT* value, REFIID iid, void** object);
// VT_EMPTY, VT_NULL and VT_ERROR; a null or empty BSTR; a numeric 0; objects as SupportsInterface.
bool IsEmptyVariant(const VARIANT* value, REFIID iid, void** object);

// Conversions through the view. VT_EMPTY and VT_NULL give 0; the numeric types and VT_BOOL
// (true being -1) convert, doubles truncating toward zero for the integer form and decimals going
// through a double; a BSTR is parsed with locale 2057 (null BSTR: E_POINTER; a parse failure is
// returned and the output left unwritten). Any other type leaves the output unwritten with S_OK.
HRESULT VariantToLong(const VARIANT* value, LONG* result);
HRESULT VariantToDouble(const VARIANT* value, double* result);
// A BSTR is read as TextToBool reads it with locale 0; other values are true when not zero.
HRESULT VariantToBoolean(const VARIANT* value, VARIANT_BOOL* result);
HRESULT VariantToBoolean(const VARIANT* value, bool* result);

// Text into a value of the given type, written to *result only on success. Integer types are
// parsed as 32-bit integers and truncated to the type; VT_BOOL takes "1", "-1", "true", "yes" and
// "0", "false", "no" (case ignored; under a locale, the localized words of true and false and the
// locale's own boolean parse come first), else any number, true when not zero. VT_EMPTY gives
// VT_EMPTY; a type without a text form answers S_OK and leaves *result as it was.
HRESULT TextToVariant(VARTYPE type, const wchar_t* text, VARIANT* result, LCID locale);
// The OLE Automation parses with the locale (2057 for 0). A null text gives E_INVALIDARG.
HRESULT TextToLong(LCID locale, const wchar_t* text, LONG* result);
HRESULT TextToULong(LCID locale, const wchar_t* text, ULONG* result);
HRESULT TextToDouble(LCID locale, const wchar_t* text, double* result);
HRESULT TextToDecimal(LCID locale, const wchar_t* text, DECIMAL* result);
// Locale 0: the fixed pattern, missing fields 0, milliseconds kept; no field read, or a date that
// does not exist, gives E_FAIL. Otherwise the OLE Automation date parse with the locale.
HRESULT TextToDate(LCID locale, const wchar_t* text, DATE* result);
// The calendar fields of a date, to the nearest millisecond (which TextToDate of their fixed
// pattern reads back as the same date for a date of whole milliseconds); false, with *result
// unwritten, for a date the platform cannot turn into a system time (before the year 100, after
// 9999, not a number).
bool DateToSystemTime(DATE date, SYSTEMTIME* result);
HRESULT TextToBool(const wchar_t* text, VARIANT_BOOL* result, LCID locale);
HRESULT TextToSystemTime(const wchar_t* text, SYSTEMTIME* result, LCID locale);

// Kinds of date text for the formatters: dateOnly leaves the time out, timeOnly the date.
enum VariantDateKind { VariantDateAndTime = 0, VariantDateOnly = 2, VariantTimeOnly = 3 };

// The text of a value, cut to size - 1 characters and terminated. Null value or buffer, or size 0:
// E_POINTER; VT_EMPTY: E_INVALIDARG; a type without a text form: S_OK, buffer left as it was.
// Booleans are "1" and "0" under locale 0, else the localized words of true and false.
HRESULT VariantToText(const VARIANT* value, wchar_t* buffer, int size, LCID locale, int dateKind);
// A BSTR (the caller's) of the value: a copy of a BSTR (null stays null), else VariantToText's text.
HRESULT VariantToBstr(const VARIANT* value, BSTR* result, LCID locale, int dateKind);

// Decimal digits; under a locale formatted by the locale's number format.
HRESULT FormatLong(LCID locale, LONG value, wchar_t* buffer, int size);
HRESULT FormatULong(LCID locale, ULONG value, wchar_t* buffer, int size);
// The locale-2057 text of the value; under a locale formatted by the locale's number format, or,
// when that cannot take it, the locale's own text of the value. Always S_OK.
HRESULT FormatDouble(LCID locale, double value, wchar_t* buffer, int size);
HRESULT FormatDecimal(LCID locale, const DECIMAL& value, wchar_t* buffer, int size);
// Locale 0: the fixed pattern without padding. Otherwise the locale's date (unless timeOnly, or
// year, month and day are all 0), then, unless dateOnly or hour, minute and second are all 0, a
// blank and the locale's time. Null buffer or size 0: E_INVALIDARG.
HRESULT FormatSystemTime(LCID locale, const SYSTEMTIME* time, int dateKind, wchar_t* buffer, int size);
// A date that is not a valid system time gives DISP_E_TYPEMISMATCH.
HRESULT FormatVariantDate(LCID locale, DATE date, int dateKind, wchar_t* buffer, int size);

// The string ids of the localized words of true and false (0 until set), looked up in the
// resource DLL of the locale's language.
void SetBooleanTextIds(UINT trueId, UINT falseId);
// 0 gives 2057.
LCID DefaultLcid(LCID locale);
