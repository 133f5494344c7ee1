// The "version" attribute that every persistable class writes first on its element, and the
// version in force when an element is loaded. A save context that inherits versions
// (XmlSaveInheritVersion) leaves the attribute out while its current version already equals it.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

namespace _xml_util {

// True for a null pointer or an empty string.
bool IsNullOrEmpty(const wchar_t* text) noexcept;

// Writes version (nothing for a null or empty one) against the context's options and current
// version. A null element raises E_INVALIDARG; a failing GetOptions is raised.
void WriteXmlVersion(IXMLDOMElement* element, IUnknown* context, const wchar_t* version);

// *version (the caller's new BSTR, or null) = the element's own non-empty "version"; with a save
// context, an element without one takes the context's current version, and a context without a
// current version takes the element's version, or "1", as its current one.
void ReadXmlVersion(IXMLDOMElement* element, IUnknown* context, BSTR* version);

}  // namespace _xml_util
