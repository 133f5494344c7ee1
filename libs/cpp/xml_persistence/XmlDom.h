// DOM access of the XML persistence library. Everything works on nodes of a document that the
// caller owns: new nodes are made by the node's owner document. A failing DOM call is raised as
// _com_error with its HRESULT and the DOM object's error information; a null node raises
// E_POINTER from the first helper that uses it.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "atl/CComPtr.h"

namespace _xml_util {

// Raises a failed hr with the error information of source for the interface iid.
void CheckDom(HRESULT hr, IUnknown* source, REFIID iid);

// The first child element (in document order) whose tagName equals name exactly; null when none.
CComPtr<IXMLDOMElement> FindChildElement(IXMLDOMNode* node, const wchar_t* name);
bool HasChildElement(IXMLDOMNode* node, const wchar_t* name);
// The first child that is a text node; null when none.
CComPtr<IXMLDOMText> FindFirstTextChild(IXMLDOMNode* node);
// The node's first child, or null.
CComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node);
// The first child itself as a text node (null when the first child is anything else).
CComPtr<IXMLDOMText> FirstChildText(IXMLDOMNode* node);

// The document that makes the node's new children; E_POINTER when the node has none.
CComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node);
// A new element named name, made by the owner document of node and not yet attached.
CComPtr<IXMLDOMElement> CreateElementFor(IXMLDOMNode* node, const wchar_t* name);
// Appends child as the last child of parent.
void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child);
// The failure of a text that an XML 1.0 document cannot hold: HRESULT_FROM_WIN32(ERROR_INVALID_DATA).
inline constexpr HRESULT kNonXmlCharacter = static_cast<HRESULT>(0x8007000D);
// Raises hr with an error object saying "The element <tag> cannot be saved: <reason>.": a value
// that the element cannot hold so that it reads back as it was.
[[noreturn]] void RaiseUnsavableElement(IXMLDOMElement* element, HRESULT hr, const wchar_t* reason);

// Appends a text node holding text (a null text gives an empty text node). A text with a
// character that XML 1.0 cannot hold (U+0000 or another control character other than tab, line
// feed and carriage return, U+FFFE, U+FFFF, a lone surrogate) raises kNonXmlCharacter with an
// error object that names the element, since the document could not be read back. A carriage
// return between the text's first and last character that is not white space is written as the
// character reference &#13;, so it reads back as a carriage return (see the definition).
void AppendText(IXMLDOMElement* element, const wchar_t* text);
// The same for a BSTR, without a copy of it (a null BSTR gives an empty text node); every
// character within the BSTR's length counts, an embedded U+0000 included.
void AppendBstrText(IXMLDOMElement* element, BSTR text);

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const VARIANT& value);
void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text);
void SetAttribute(IXMLDOMElement* element, const wchar_t* name, long value);

// The attribute's value: VT_BSTR when the element carries it, else VT_NULL. Every attribute is
// read through here: an attribute set with a prefix (xsi:type, xsi:nil) on a document that is
// still in memory is not always found by getAttribute, so an attribute that getAttribute misses
// is looked up in the element's attribute list by its nodeName.
_variant_t GetAttribute(IXMLDOMElement* element, const wchar_t* name);
// True, with the value in text, when the element carries the attribute as a string.
bool GetAttributeString(IXMLDOMElement* element, const wchar_t* name, _bstr_t& text);

// The data of the first child (in childNodes order) that is a CDATA section; *text is left as it
// was when there is none.
void ReadCdataText(IXMLDOMNode* node, BSTR* text);
// *text = null; then ReadCdataText on the node (null name) or on its first child element whose
// baseName equals name.
void ReadCdataElement(IXMLDOMNode* node, const wchar_t* name, BSTR* text);
// Appends a CDATA section holding text; nothing for a null text. A text XML cannot hold raises
// as AppendText does.
void AppendCdataSection(IXMLDOMElement* element, const wchar_t* text);
// AppendCdataSection on parent (null name) or on a new child element name appended to parent.
void WriteCdataElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text);

}  // namespace _xml_util
