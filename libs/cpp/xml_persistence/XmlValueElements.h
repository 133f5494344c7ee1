// Typed values as child elements. One property is one child element of the object's element,
// named as the property and appended in the order of the calls; its text is the value, converted
// with the English (United Kingdom) locale whatever the user's locale. A null string carries
// xsi:nil="true". Failures are raised as _com_error.
//
//     WriteLongElement(element, L"XOffset", xOffset);            // <XOffset>-5</XOffset>
//     WriteStringElement(element, L"Name", &name, context);      // left out for null under SkipNulls
//     ReadLongElement(element, L"XOffset", &xOffset);            // absent: 0
//     ReadStringElement(element, L"Name", &name);                // absent: "", xsi:nil: null
//
// Readers take the first child element with exactly that tag name; an absent element reads as
// 0, 0.0, false or an empty string, overwriting the variable; text that does not convert raises
// the conversion's error and leaves the variable unchanged.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

namespace _xml_util {

// The element's text from value (a null BSTR first sets xsi:nil="true"), appended as a text node.
void SetElementValue(IXMLDOMElement* element, const VARIANT* value);
// VT_BSTR with the text of the element's first child when that is a text node; else a null
// VT_BSTR when xsi:nil is "true" (any case); else VT_EMPTY.
void GetElementValue(IXMLDOMElement* element, VARIANT* value);
// A new child element name of parent holding value.
void WriteValueElement(IXMLDOMElement* parent, const wchar_t* name, const VARIANT* value);
// GetElementValue of the first child element name; VT_EMPTY when there is none.
void ReadValueElement(IXMLDOMElement* parent, const wchar_t* name, VARIANT* value);

// Strings. The BSTR and _bstr_t writers and the text writers leave a null string out when the
// context skips nulls; the BSTR writer writes the caller's string without copying it.
void WriteStringElement(IXMLDOMElement* parent, const wchar_t* name, BSTR* value, IUnknown* context);
// Frees the old string and takes the element's.
void ReadStringElement(IXMLDOMElement* parent, const wchar_t* name, BSTR* value);
void WriteBstrElement(IXMLDOMElement* parent, const wchar_t* name, const _bstr_t& value, IUnknown* context);
void ReadBstrElement(IXMLDOMElement* parent, const wchar_t* name, _bstr_t& value);
void WriteTextElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text, IUnknown* context);
// The narrow text is converted with the ANSI code page.
void WriteAnsiTextElement(IXMLDOMElement* parent, const wchar_t* name, const char* text, IUnknown* context);

// Numbers: long and int as VT_I4, short as VT_I2, signed char as VT_I1, double as VT_R8.
void WriteLongElement(IXMLDOMElement* parent, const wchar_t* name, long value);
void ReadLongElement(IXMLDOMElement* parent, const wchar_t* name, long* value);
void WriteIntElement(IXMLDOMElement* parent, const wchar_t* name, int value);
void ReadIntElement(IXMLDOMElement* parent, const wchar_t* name, int* value);
void WriteShortElement(IXMLDOMElement* parent, const wchar_t* name, short value);
void ReadShortElement(IXMLDOMElement* parent, const wchar_t* name, short* value);
void WriteCharElement(IXMLDOMElement* parent, const wchar_t* name, signed char value);
void ReadCharElement(IXMLDOMElement* parent, const wchar_t* name, signed char* value);
void WriteDoubleElement(IXMLDOMElement* parent, const wchar_t* name, double value);
void ReadDoubleElement(IXMLDOMElement* parent, const wchar_t* name, double* value);

// Booleans as the words "true" and "false", never left out. Read: true exactly when the text is
// "true" in any case ("1", "yes", an empty or absent element: false). A VARIANT_BOOL property
// passes (value != 0) and stores the result as VARIANT_TRUE or VARIANT_FALSE.
void WriteBoolElement(IXMLDOMElement* parent, const wchar_t* name, bool value);
void ReadBoolElement(IXMLDOMElement* parent, const wchar_t* name, bool* value);

// The element's own text, without a child element.
void SetElementBstr(IXMLDOMElement* element, const _bstr_t& value);
void SetElementString(IXMLDOMElement* element, const BSTR& value);
void SetElementText(IXMLDOMElement* element, const wchar_t* text);
void SetElementInt(IXMLDOMElement* element, int value);
void SetElementLong(IXMLDOMElement* element, long value);
void GetElementBstr(IXMLDOMElement* element, _bstr_t& value);
void GetElementString(IXMLDOMElement* element, BSTR* value);
void GetElementInt(IXMLDOMElement* element, int* value);
void GetElementLong(IXMLDOMElement* element, long* value);

// Converts value in place to type with the XML locale unless it already has that type; a failure
// is raised and leaves value as it was. A text is read as a double in every form XmlValueText
// writes.
void ConvertXmlValue(VARIANT* value, VARTYPE type);
// *text = VT_BSTR with the XML text of value (conversion failures are raised). A double has the
// fewest significant digits that read back as exactly the same value, in the locale conversion's
// form ("0.1", "-12.5", "1E+20"; where 15 digits suffice, its very text), and "INF", "-INF" or
// "NaN" for the values without digits; a float the same, with the fewest digits whose double
// is the float again at single precision (0.1f: "0.1").
void XmlValueText(const VARIANT* value, VARIANT* text);

}  // namespace _xml_util
