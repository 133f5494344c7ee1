// Documents of the real MSXML for the tests: a new document with a root element that declares the
// xsi prefix (as the server's documents do), the round trip through the document's text, and
// plain DOM reads that do not go through the library under test.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include <string>
#include <vector>

#include "atl/CComPtr.h"

// A new document of the DOM document class of the MSXML that is installed (COM on the test thread
// comes with it).
CComPtr<IXMLDOMDocument> NewDocument();

// A new document's root element <Root xmlns:xsi="..."/>.
CComPtr<IXMLDOMElement> NewRoot();

// The element's document written out as text and parsed into a new document; gives the new
// document's root element.
CComPtr<IXMLDOMElement> Reparse(IXMLDOMElement* root);

// The first child element with the tag, by the DOM alone (null when none).
CComPtr<IXMLDOMElement> Child(IXMLDOMElement* parent, const wchar_t* tag);
// The tags of the element's child elements in order.
std::vector<std::wstring> ChildTags(IXMLDOMElement* element);
// The element's text (all of it), and whether it has any child node at all.
std::wstring TextOf(IXMLDOMElement* element);
bool HasChildNodes(IXMLDOMElement* element);
// The attribute's value by getAttribute (use on parsed documents); "<none>" when absent.
std::wstring AttributeOf(IXMLDOMElement* element, const wchar_t* name);
// The names of the element's attributes in order.
std::vector<std::wstring> AttributeNames(IXMLDOMElement* element);
// Appends <tag>text</tag> (no text node for a null text).
CComPtr<IXMLDOMElement> AppendElement(IXMLDOMElement* parent, const wchar_t* tag, const wchar_t* text);

// The HRESULT of a call that raises _com_error (S_OK when it does not raise).
template <class Call>
HRESULT RaisedBy(Call call)
{
    try {
        call();
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
