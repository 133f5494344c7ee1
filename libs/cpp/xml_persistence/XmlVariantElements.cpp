/*
 * VARIANTs are saved with a marker of their type and loaded back by it. Saving picks one of three
 * forms: a date with an xsi:type, an object that persists itself into the element, or a type word
 * with converted text. Loading looks for the type word first and for a dateTime xsi:type only
 * without one, then takes the matching path back. Text conversion is shared with the typed value
 * elements, and values that have no XML form are raised as errors naming the element.
 */
#include "XmlVariantElements.h"

#include "XmlConstants.h"
#include "XmlDom.h"
#include "XmlObjectElements.h"
#include "XmlValueElements.h"
#include "VariantUtil.h"

#include <cwchar>

namespace _xml_util {

namespace {

// Used for loading only. Saving maps several VARIANT types to one word, so the width is not
// restored: a VT_I2 is saved as "Integer" and comes back as VT_I4.
struct TypeWord {
    const wchar_t* word;
    VARTYPE loadsAs;
};

// In the order the words are looked up on load.
constexpr TypeWord kTypeWords[] = {
    {L"Nothing", VT_EMPTY}, {L"Null", VT_NULL},         {L"Integer", VT_I4},  {L"Double", VT_R8},
    {L"Currency", VT_CY},   {L"DateTime", VT_DATE},     {L"String", VT_BSTR}, {L"Object", VT_UNKNOWN},
    {L"Boolean", VT_BOOL},  {L"Decimal", VT_DECIMAL},
};

constexpr int kDateTextSize = 65;

// Raises hr naming the element, whose VARIANT of the type has no XML form.
[[noreturn]] void RaiseValueWithoutXmlForm(IXMLDOMElement* element, HRESULT hr, VARTYPE type)
{
    wchar_t reason[80];
    // _snwprintf writes no terminator when the text fills the limit, so the last character is set
    // by hand.
    _snwprintf(reason, 79, L"its value of VARIANT type %u has no XML form", static_cast<unsigned>(type));
    reason[79] = L'\0';
    RaiseUnsavableElement(element, hr, reason);
}

// The date to the millisecond; a date without calendar fields (before the year 100, after 9999,
// not a number) cannot be written.
void SaveDate(IXMLDOMElement* element, DATE date)
{
    SYSTEMTIME time = {};
    // Checked before the element is touched, so a refused date leaves no type attribute on it.
    if (!DateToSystemTime(date, &time)) {
        wchar_t reason[96];
        _snwprintf(reason, 95, L"its date %.17g has no calendar date between the years 100 and 9999", date);
        reason[95] = L'\0';
        RaiseUnsavableElement(element, DISP_E_TYPEMISMATCH, reason);
    }
    wchar_t text[kDateTextSize] = {};
    // The arguments must stay in the order of the fields in kDatePattern. The zeroed buffer and
    // the limit of one less than its size keep the text terminated.
    _snwprintf(text, kDateTextSize - 1, kDatePattern, time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
               time.wSecond, time.wMilliseconds);
    SetAttribute(element, XsiTypeName(), static_cast<const wchar_t*>(DateTimeTypeName()));
    AppendText(element, text);
}

// The date in the text of the element's first child, to the millisecond; VT_EMPTY without a text
// child.
void LoadDate(IXMLDOMElement* element, VARIANT* value)
{
    // Without a text child value is not touched, so the caller must have cleared it;
    // LoadVariantFromElement does.
    CComPtr<IXMLDOMText> textNode = FirstChildText(element);
    if (!textNode)
        return;
    BSTR data = nullptr;
    CheckDom(textNode->get_data(&data), textNode, IID_IXMLDOMText);
    // The false makes the _bstr_t take ownership of data instead of copying it, so it is freed on
    // return.
    const _bstr_t text(data, false);
    const wchar_t* const chars = text;
    DATE date = 0;
    TextToDate(0, chars ? chars : L"", &date);  // a text that names no date gives 0
    value->vt = VT_DATE;
    value->date = date;
}

}  // namespace

const wchar_t* TypeNameFromVarType(VARTYPE type)
{
    switch (type) {
    case VT_EMPTY: return L"Nothing";
    case VT_NULL: return L"Null";
    case VT_I1: case VT_I2: case VT_I4: case VT_UI1: case VT_UI2: case VT_UI4: return L"Integer";
    case VT_R4: case VT_R8: return L"Double";
    case VT_CY: return L"Currency";
    case VT_BSTR: return L"String";
    case VT_DISPATCH: case VT_UNKNOWN: return L"Object";
    case VT_BOOL: return L"Boolean";
    case VT_DECIMAL: return L"Decimal";
    // VT_DATE ends up here too: SaveVariantToElement writes dates before it asks for a word,
    // although "DateTime" is understood on load.
    default: throw _com_error(E_UNEXPECTED);
    }
}

// Answers with the type to convert to, not the one that was saved: "Object" gives VT_UNKNOWN even
// for a saved VT_DISPATCH.
VARTYPE VarTypeFromTypeName(const wchar_t* word)
{
    if (word) {
        for (const TypeWord& entry : kTypeWords) {
            if (_wcsicmp(entry.word, word) == 0)
                return entry.loadsAs;
        }
    }
    throw _com_error(E_UNEXPECTED);
}

void WriteVariantElement(IXMLDOMElement* parent, const wchar_t* name, const VARIANT* value, IUnknown* context)
{
    CComPtr<IXMLDOMElement> element = CreateElementFor(parent, name);
    SaveVariantToElement(element, value, context);
    AppendChild(parent, element);
}

void ReadVariantElement(IXMLDOMElement* parent, const wchar_t* name, VARIANT* value, IXmlObjectFactory* factory,
                        IUnknown* context)
{
    VariantClear(value);
    if (CComPtr<IXMLDOMElement> element = FindChildElement(parent, name))
        LoadVariantFromElement(element, value, factory, context);
}

void SaveVariantToElement(IXMLDOMElement* element, const VARIANT* value, IUnknown* context)
{
    if (value->vt == VT_DATE) {
        SaveDate(element, value->date);
        return;
    }
    if (value->vt == VT_DISPATCH || value->vt == VT_UNKNOWN) {
        // Set even when there is no object or it cannot persist itself, so the element still says
        // "Object" but gets no object content.
        SetAttribute(element, VariantTypeName(), L"Object");
        CComPtr<ISPersistXml> persist;
        persist.QueryFrom(value->punkVal);  // null for none or an object without it
        if (persist)
            SaveObjectToElement(element, persist, context);
        return;
    }
    _variant_t text;
    const wchar_t* word = nullptr;
    // Text and word are both obtained before the element is changed. An array fails in the
    // conversion, while a VT_I8 converts but then has no word and gives E_UNEXPECTED.
    try {
        // These two have no text; their word alone tells them apart on load.
        if (value->vt != VT_EMPTY && value->vt != VT_NULL)
            XmlValueText(value, &text.GetVARIANT());
        word = TypeNameFromVarType(value->vt);
    } catch (const _com_error& e) {
        // Running out of memory says nothing about the value, so it is passed on without naming
        // the element.
        if (e.Error() == E_OUTOFMEMORY)
            throw;
        RaiseValueWithoutXmlForm(element, e.Error(), value->vt);
    }
    SetAttribute(element, VariantTypeName(), word);
    AppendBstrText(element, text.vt == VT_BSTR ? text.bstrVal : nullptr);
}

void LoadVariantFromElement(IXMLDOMElement* element, VARIANT* value, IXmlObjectFactory* factory,
                            IUnknown* context)
{
    // A load that raises later leaves VT_EMPTY here, because the result is stored only once it is
    // complete.
    VariantClear(value);
    // Stays in force when neither attribute names a type.
    VARTYPE type = VT_NULL;
    _bstr_t word;
    if (GetAttributeString(element, VariantTypeName(), word)) {
        type = VarTypeFromTypeName(word);
        if (type == VT_UNKNOWN) {
            CComPtr<ISPersistXml> object;
            LoadObjectFromElement(element, &object, factory, context);
            // When no object was loaded, value stays VT_EMPTY.
            if (object) {
                CComPtr<IUnknown> identity;
                // Asks for IUnknown itself, since COM guarantees one identity pointer per object
                // only for that interface. Detach then hands the reference to value.
                identity.QueryFrom(object);
                value->vt = VT_UNKNOWN;
                value->punkVal = identity.Detach();
            }
            return;
        }
    } else {
        _bstr_t xsiType;
        if (GetAttributeString(element, XsiTypeName(), xsiType) && xsiType.length() != 0 &&
            _wcsicmp(xsiType, DateTimeTypeName()) == 0)
            type = VT_DATE;
    }
    if (type == VT_DATE) {
        LoadDate(element, value);
        return;
    }

    // The text of a first text child, else VT_EMPTY, converted to the type.
    _variant_t loaded;
    if (CComPtr<IXMLDOMText> textNode = FirstChildText(element)) {
        BSTR data = nullptr;
        CheckDom(textNode->get_data(&data), textNode, IID_IXMLDOMText);
        loaded.vt = VT_BSTR;
        // Text missing from the node counts as an empty string. With no text child at all loaded
        // stays VT_EMPTY, so an empty "Integer" gives 0.
        loaded.bstrVal = data ? data : SysAllocString(L"");
    }
    try {
        ConvertXmlValue(&loaded, type);
    } catch (const _com_error& e) {
        // An "Integer" beyond the signed 32-bit range was written for a VT_UI4.
        if (type != VT_I4 || e.Error() != DISP_E_OVERFLOW)
            throw;
        // loaded still holds the text after the failed attempt. "4000000000" overflows VT_I4 and
        // succeeds here; "-3000000000" fits neither type, and this second failure is raised.
        ConvertXmlValue(&loaded, VT_UI4);
    }
    *value = loaded.Detach();
}

}  // namespace _xml_util
