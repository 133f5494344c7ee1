// VARIANT values as elements that keep their type:
//
//     <RawData VariantType="Integer">5</RawData>
//     <RawData VariantType="String">text</RawData>
//     <When xsi:type="dateTime">2014-6-9T8:5:3.0</When>
//     <Item VariantType="Object" xsi:type="..." id="3" version="2">...</Item>
//
// The type word comes from the table in the definition: integers of every width load as VT_I4
// (an "Integer" beyond the signed 32-bit range that fits in 32 unsigned bits, written for a
// VT_UI4, as VT_UI4), VT_R4 as VT_R8 (written with the digits that give the float again at single
// precision); a date keeps its milliseconds. A type without a word (arrays, references, VT_ERROR,
// 64-bit integers) cannot be saved (E_UNEXPECTED, or first the conversion's error), nor a date
// without calendar fields (DISP_E_TYPEMISMATCH): both fail with an error object naming the
// element. Values are converted with the English (United Kingdom) locale. Failures are raised as
// _com_error.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "Orvane.h"

namespace _xml_util {

// A child element name of parent holding value; never left out.
void WriteVariantElement(IXMLDOMElement* parent, const wchar_t* name, const VARIANT* value, IUnknown* context);
// *value = the VARIANT of the first child element name; VT_EMPTY when there is none.
void ReadVariantElement(IXMLDOMElement* parent, const wchar_t* name, VARIANT* value, IXmlObjectFactory* factory,
                        IUnknown* context);

void SaveVariantToElement(IXMLDOMElement* element, const VARIANT* value, IUnknown* context);
// An element with neither "VariantType" nor a dateTime xsi:type loads as VT_NULL.
void LoadVariantFromElement(IXMLDOMElement* element, VARIANT* value, IXmlObjectFactory* factory,
                            IUnknown* context);

// The type word of a VARIANT type; E_UNEXPECTED for a type without one.
const wchar_t* TypeNameFromVarType(VARTYPE type);
// The VARIANT type a type word (any case) loads as; E_UNEXPECTED for an unknown word.
VARTYPE VarTypeFromTypeName(const wchar_t* word);

}  // namespace _xml_util
