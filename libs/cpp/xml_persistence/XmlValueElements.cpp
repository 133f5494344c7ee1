/*
 * Typed values go to and from XML text through one VARIANT path. A writer wraps its value in a
 * VARIANT, XmlValueText turns non-strings into text, and the new element is appended to its parent
 * once filled. A reader takes the element's text as a VT_BSTR, a null VT_BSTR or VT_EMPTY, and
 * ConvertXmlValue turns that into the requested type before the caller's variable is assigned.
 * Integers and floating-point values have their own formatting, and doubles their own parsing;
 * other conversions use the fixed XML locale. No state is kept between calls.
 */
#include "XmlValueElements.h"

#include "XmlConstants.h"
#include "XmlDom.h"
#include "XmlSaveContext.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

namespace _xml_util {

namespace {

// Writes a string VARIANT that borrows value, unless it is null and nulls are skipped.
void WriteBorrowedString(IXMLDOMElement* parent, const wchar_t* name, BSTR value, IUnknown* context)
{
    if (!value && SkipNullValues(context))
        return;
    // Neither initialised nor cleared: the string still belongs to the caller, and a VariantClear
    // here would free it.
    VARIANT borrowed;
    borrowed.vt = VT_BSTR;
    borrowed.bstrVal = value;
    WriteValueElement(parent, name, &borrowed);
}

// Types other than VT_I1 and VT_I2 are stored through lVal, so type must be one whose value lives
// there. The VARIANT owns nothing and needs no clearing.
void WriteNumber(IXMLDOMElement* parent, const wchar_t* name, VARTYPE type, long value)
{
    VARIANT number;
    VariantInit(&number);
    number.vt = type;
    switch (type) {
    case VT_I1: number.cVal = static_cast<CHAR>(value); break;
    case VT_I2: number.iVal = static_cast<SHORT>(value); break;
    default: number.lVal = value; break;
    }
    WriteValueElement(parent, name, &number);
}

// The value of the element read by reader, converted to type.
template <class Reader>
_variant_t ReadAs(VARTYPE type, Reader reader)
{
    // The _variant_t frees the text that was read if the conversion raises. An absent element
    // leaves VT_EMPTY, which converts to 0 or to an empty string.
    _variant_t value;
    reader(&value.GetVARIANT());
    ConvertXmlValue(&value, type);
    return value;
}

_variant_t ReadChild(IXMLDOMElement* parent, const wchar_t* name, VARTYPE type)
{
    return ReadAs(type, [&](VARIANT* v) { ReadValueElement(parent, name, v); });
}

_variant_t ReadOwn(IXMLDOMElement* element, VARTYPE type)
{
    return ReadAs(type, [&](VARIANT* v) { GetElementValue(element, v); });
}

// The words for the doubles without digits, as XML Schema spells them; read in any case.
constexpr const wchar_t kInfinityText[] = L"INF";
constexpr const wchar_t kNegativeInfinityText[] = L"-INF";
constexpr const wchar_t kNotANumberText[] = L"NaN";

// The locale-2057 form of the locale conversion, with precision significant digits: trailing
// zeros dropped, the exponent as "E+20" or "E-05" where the conversion would use one.
std::string DigitsText(double value, int precision)
{
    // 64 characters are ample: at 17 digits the longest text is like "-1.7976931348623157E+308",
    // 24 characters. to_chars ignores the locale and writes no terminator, so the string is built
    // from the end pointer.
    char text[64];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    std::string result(text, end.ptr);
    for (char& c : result) {
        if (c == 'e')
            c = 'E';
    }
    return result;
}

// text, when it has the form FloatingText writes with digits ("-12.5", "1E+20"), as the double
// nearest to it; false for any other text.
bool ParseDigits(const wchar_t* text, double* value)
{
    // The accepted characters are copied into a narrow string because from_chars reads char. They
    // are all ASCII, so the casts lose nothing.
    std::string narrow;
    const wchar_t* p = text;
    // Copies characters while accept holds and returns how many it copied, so a result of 0 means
    // that a required part is missing.
    auto take = [&](auto accept) {
        const size_t before = narrow.size();
        while (*p && accept(*p))
            narrow += static_cast<char>(*p++);
        return narrow.size() - before;
    };
    auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    take([](wchar_t c) { return c == L'-'; });
    // More than one character at this point means repeated signs, as in "--5". A digit must
    // follow, so ".5" and "+5" are refused as well.
    if (narrow.size() > 1 || take(digit) == 0)
        return false;
    if (*p == L'.') {
        narrow += *p++;
        if (take(digit) == 0)
            return false;
    }
    if (*p == L'E' || *p == L'e') {
        narrow += 'e';
        ++p;
        if (*p == L'+' || *p == L'-')
            narrow += static_cast<char>(*p++);
        if (take(digit) == 0)
            return false;
    }
    // Anything left over, such as a space or the comma of "1,000", refuses the whole text, which
    // ConvertXmlValue then hands to the locale conversion.
    if (*p)
        return false;
    double parsed = 0;
    const std::from_chars_result end = std::from_chars(narrow.data(), narrow.data() + narrow.size(), parsed);
    // A number outside the range of a double, such as "1E+400", is refused here although its form
    // is right.
    if (end.ec != std::errc() || end.ptr != narrow.data() + narrow.size())
        return false;
    *value = parsed;
    return true;
}

// The text of a floating-point value: the fewest significant digits whose double, taken at the
// value's own precision, is exactly the value (for a double, where 15 digits suffice, the text
// the locale conversion gave; for a float, the digits a load reads as the double that a VARIANT
// compare at single precision finds equal to it).
template <class Float>
_bstr_t FloatingText(Float value)
{
    // NaN has to be caught before the loop, because it compares unequal even to itself and no
    // precision would ever match.
    if (std::isnan(value))
        return kNotANumberText;
    if (std::isinf(value))
        return value > 0 ? kInfinityText : kNegativeInfinityText;
    if (value == 0)
        return L"0";  // negative zero too, as the locale conversion writes it
    std::string text;
    // Tries 1 digit, then 2, up to 9 for a float or 17 for a double, and stops at the first text
    // that reads back as value. For -12.5 that is the third pass, "-12.5"; for 0.1f it is the
    // first, since the double 0.1 narrows to the same float.
    for (int precision = 1; precision <= std::numeric_limits<Float>::max_digits10; ++precision) {
        text = DigitsText(value, precision);
        double back = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), back).ec == std::errc() &&
            static_cast<Float>(back) == value)
            break;
    }
    return _bstr_t(text.c_str());
}

// The decimal text of an integer, as the locale conversion writes it in every locale ("-" and
// the digits, no grouping), without its cost; null when it cannot be allocated.
BSTR IntegerText(long value)
{
    // The longest text, "-2147483648", has 11 characters. The digits are filled in from the end of
    // the buffer backwards, and SysAllocStringLen takes a length, so no terminator is needed.
    wchar_t digits[12];
    wchar_t* first = digits + 12;
    // Negating in unsigned arithmetic keeps the most negative long defined: -2147483648 gives the
    // magnitude 2147483648, which a signed long cannot hold.
    unsigned long magnitude = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // The body runs before the test so that 0 still yields one digit.
    do {
        *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--first = L'-';
    return SysAllocStringLen(first, static_cast<UINT>(digits + 12 - first));
}

// The double of a text the save writes; false for other texts, which go through the locale
// conversion (texts written before the save wrote these forms included).
bool ParseDoubleText(const wchar_t* text, double* value)
{
    // A null BSTR is not a number text here; it is left to the locale conversion.
    if (!text)
        return false;
    if (_wcsicmp(text, kNotANumberText) == 0) {
        *value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (_wcsicmp(text, kInfinityText) == 0 || _wcsicmp(text, kNegativeInfinityText) == 0) {
        *value = text[0] == L'-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    return ParseDigits(text, value);
}

}  // namespace

// Clears text before reading value, so the two must be different VARIANTs, and text must already
// be initialised.
void XmlValueText(const VARIANT* value, VARIANT* text)
{
    VariantClear(text);
    if (value->vt == VT_R8 || value->vt == VT_R4) {
        // The string is stored before vt is set. If building it raises, text is still VT_EMPTY and
        // does not claim a string it lacks.
        text->bstrVal = (value->vt == VT_R8 ? FloatingText(value->dblVal) : FloatingText(value->fltVal)).Detach();
        text->vt = VT_BSTR;
        return;
    }
    if (value->vt == VT_I4 || value->vt == VT_I2 || value->vt == VT_I1) {
        // The cast to signed char keeps a VT_I1 of -5 negative even where plain CHAR is unsigned.
        // Unsigned integer types take the locale conversion below.
        text->bstrVal = IntegerText(value->vt == VT_I4   ? value->lVal
                                    : value->vt == VT_I2 ? value->iVal
                                                         : static_cast<signed char>(value->cVal));
        if (!text->bstrVal)
            _com_issue_error(E_OUTOFMEMORY);
        text->vt = VT_BSTR;
        return;
    }
    const HRESULT hr = VariantChangeTypeEx(text, const_cast<VARIANT*>(value), kXmlLocale, 0, VT_BSTR);
    if (FAILED(hr))
        _com_issue_error(hr);
}

void ConvertXmlValue(VARIANT* value, VARTYPE type)
{
    // Besides saving work, this keeps a null VT_BSTR null when a string is asked for, so an
    // xsi:nil element reaches the string readers as null.
    if (value->vt == type)
        return;
    double number = 0;
    if (type == VT_R8 && value->vt == VT_BSTR && ParseDoubleText(value->bstrVal, &number)) {
        // The number is parsed by now, so the text it came from can be freed.
        VariantClear(value);
        value->vt = VT_R8;
        value->dblVal = number;
        return;
    }
    // Converting into a second VARIANT keeps value intact on failure; LoadVariantFromElement
    // relies on this to retry with another type.
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = VariantChangeTypeEx(&converted, value, kXmlLocale, 0, type);
    if (FAILED(hr))
        _com_issue_error(hr);
    VariantClear(value);
    *value = converted;
}

void SetElementValue(IXMLDOMElement* element, const VARIANT* value)
{
    if (!element)
        _com_issue_error(E_POINTER);
    if (value->vt == VT_BSTR) {
        if (!value->bstrVal)
            SetAttribute(element, XsiNilName(), static_cast<const wchar_t*>(TrueText()));
        AppendBstrText(element, value->bstrVal);
        return;
    }
    // Owns the converted text, so it is freed even if appending it raises.
    _variant_t text;
    XmlValueText(value, &text.GetVARIANT());
    AppendBstrText(element, text.bstrVal);
}

void GetElementValue(IXMLDOMElement* element, VARIANT* value)
{
    VariantClear(value);
    if (CComPtr<IXMLDOMText> text = FirstChildText(element)) {
        BSTR data = nullptr;
        CheckDom(text->get_data(&data), text, IID_IXMLDOMText);
        value->vt = VT_BSTR;
        // A text node without data becomes an empty string, because a null BSTR would mean xsi:nil
        // to the callers.
        value->bstrVal = data ? data : SysAllocString(L"");
        return;
    }
    // Reached only without a first text child, so an element with text reads as that text whatever
    // its xsi:nil says. The length test keeps a null string from _wcsicmp.
    _bstr_t nil;
    if (GetAttributeString(element, XsiNilName(), nil) && nil.length() != 0 && _wcsicmp(nil, TrueText()) == 0) {
        value->vt = VT_BSTR;
        value->bstrVal = nullptr;
    }
}

void WriteValueElement(IXMLDOMElement* parent, const wchar_t* name, const VARIANT* value)
{
    CComPtr<IXMLDOMElement> element = CreateElementFor(parent, name);
    SetElementValue(element, value);
    // Appended last, so a value that fails to convert leaves no half-filled child in the parent.
    AppendChild(parent, element);
}

void ReadValueElement(IXMLDOMElement* parent, const wchar_t* name, VARIANT* value)
{
    VariantClear(value);
    if (CComPtr<IXMLDOMElement> element = FindChildElement(parent, name))
        GetElementValue(element, value);
}

void WriteStringElement(IXMLDOMElement* parent, const wchar_t* name, BSTR* value, IUnknown* context)
{
    WriteBorrowedString(parent, name, *value, context);
}

void ReadStringElement(IXMLDOMElement* parent, const wchar_t* name, BSTR* value)
{
    // Reading comes before freeing: if it raises, the caller still holds its old string. *value
    // must be null or a valid BSTR on entry.
    _variant_t text = ReadChild(parent, name, VT_BSTR);
    SysFreeString(*value);
    *value = text.Detach().bstrVal;
}

void WriteBstrElement(IXMLDOMElement* parent, const wchar_t* name, const _bstr_t& value, IUnknown* context)
{
    WriteBorrowedString(parent, name, static_cast<wchar_t*>(value), context);
}

void ReadBstrElement(IXMLDOMElement* parent, const wchar_t* name, _bstr_t& value)
{
    _variant_t text = ReadChild(parent, name, VT_BSTR);
    // Detach gives up the string and Attach takes it over, so it is neither copied nor freed
    // twice.
    value.Attach(text.Detach().bstrVal);
}

void WriteTextElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text, IUnknown* context)
{
    if (!text && SkipNullValues(context))
        return;
    // A plain wide string has no BSTR length prefix, so it is copied into a real BSTR first. The
    // null question is settled above, hence no context is passed on.
    const _bstr_t copy(text);
    WriteBorrowedString(parent, name, static_cast<wchar_t*>(copy), nullptr);
}

void WriteAnsiTextElement(IXMLDOMElement* parent, const wchar_t* name, const char* text, IUnknown* context)
{
    if (!text && SkipNullValues(context))
        return;
    const _bstr_t copy(text);
    WriteBorrowedString(parent, name, static_cast<wchar_t*>(copy), nullptr);
}

void WriteLongElement(IXMLDOMElement* parent, const wchar_t* name, long value)
{
    WriteNumber(parent, name, VT_I4, value);
}

void ReadLongElement(IXMLDOMElement* parent, const wchar_t* name, long* value)
{
    *value = ReadChild(parent, name, VT_I4).lVal;
}

void WriteIntElement(IXMLDOMElement* parent, const wchar_t* name, int value)
{
    WriteNumber(parent, name, VT_I4, value);
}

// A VT_I4 fits an int exactly, as int and long are both 32 bits wide on Windows.
void ReadIntElement(IXMLDOMElement* parent, const wchar_t* name, int* value)
{
    *value = ReadChild(parent, name, VT_I4).lVal;
}

void WriteShortElement(IXMLDOMElement* parent, const wchar_t* name, short value)
{
    WriteNumber(parent, name, VT_I2, value);
}

void ReadShortElement(IXMLDOMElement* parent, const wchar_t* name, short* value)
{
    *value = ReadChild(parent, name, VT_I2).iVal;
}

void WriteCharElement(IXMLDOMElement* parent, const wchar_t* name, signed char value)
{
    WriteNumber(parent, name, VT_I1, value);
}

void ReadCharElement(IXMLDOMElement* parent, const wchar_t* name, signed char* value)
{
    *value = static_cast<signed char>(ReadChild(parent, name, VT_I1).cVal);
}

// Builds its own VARIANT because WriteNumber takes a long, which would drop the fraction.
void WriteDoubleElement(IXMLDOMElement* parent, const wchar_t* name, double value)
{
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_R8;
    number.dblVal = value;
    WriteValueElement(parent, name, &number);
}

void ReadDoubleElement(IXMLDOMElement* parent, const wchar_t* name, double* value)
{
    *value = ReadChild(parent, name, VT_R8).dblVal;
}

void WriteBoolElement(IXMLDOMElement* parent, const wchar_t* name, bool value)
{
    WriteBstrElement(parent, name, value ? TrueText() : FalseText(), nullptr);
}

// Stores false before reading, so a failure raised on the way leaves false rather than the old
// value.
void ReadBoolElement(IXMLDOMElement* parent, const wchar_t* name, bool* value)
{
    *value = false;
    _bstr_t text;
    ReadBstrElement(parent, name, text);
    *value = text.length() != 0 && _wcsicmp(text, TrueText()) == 0;
}

// Lends the wrapper's string without copying it; a null one marks the element xsi:nil.
void SetElementBstr(IXMLDOMElement* element, const _bstr_t& value)
{
    VARIANT borrowed;
    borrowed.vt = VT_BSTR;
    borrowed.bstrVal = static_cast<wchar_t*>(value);
    SetElementValue(element, &borrowed);
}

void SetElementString(IXMLDOMElement* element, const BSTR& value)
{
    VARIANT borrowed;
    borrowed.vt = VT_BSTR;
    borrowed.bstrVal = value;
    SetElementValue(element, &borrowed);
}

void SetElementText(IXMLDOMElement* element, const wchar_t* text)
{
    // The temporary _bstr_t lives until the call returns, long enough for the string borrowed from
    // it.
    SetElementBstr(element, _bstr_t(text));
}

void SetElementInt(IXMLDOMElement* element, int value)
{
    SetElementLong(element, value);
}

void SetElementLong(IXMLDOMElement* element, long value)
{
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    number.lVal = value;
    SetElementValue(element, &number);
}

void GetElementBstr(IXMLDOMElement* element, _bstr_t& value)
{
    _variant_t text = ReadOwn(element, VT_BSTR);
    value.Attach(text.Detach().bstrVal);
}

// As in ReadStringElement, the old string is freed only once the new one has been read.
void GetElementString(IXMLDOMElement* element, BSTR* value)
{
    _variant_t text = ReadOwn(element, VT_BSTR);
    SysFreeString(*value);
    *value = text.Detach().bstrVal;
}

void GetElementInt(IXMLDOMElement* element, int* value)
{
    *value = ReadOwn(element, VT_I4).lVal;
}

void GetElementLong(IXMLDOMElement* element, long* value)
{
    *value = ReadOwn(element, VT_I4).lVal;
}

}  // namespace _xml_util
