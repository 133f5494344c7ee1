// Whole documents: a persistable object saved as the root element of a new document (returned as
// the document, written to a stream or returned as text), and an object loaded, or created, from
// a document, a stream or a text. The root element declares the namespaces and names the class:
//
//     <RuntimeBorder xmlns="urn:velmora-reports:objects"
//                    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
//                    xmlns:xsd="http://www.w3.org/2001/XMLSchema"
//                    xsi:type="VelmoraDadided13.RuntimeBorder" version="2">...</RuntimeBorder>
//
// Failures are raised as _com_error: creation failures with their HRESULT, DOM call failures with
// the DOM's error information, a text or stream that does not parse with the parser's error (its
// code, and an error object "<url> (<line>, <position>): <reason>" from "msxmldom"), and the
// object's own SaveXml or LoadXml failures with the object's error information.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "Orvane.h"
#include "atl/CComPtr.h"

namespace _xml_util {

// A new DOM document for the calling thread, with preserveWhiteSpace true and validateOnParse
// false: apartment-model on a thread in a single-threaded apartment, free-threaded otherwise (the
// thread's COM initialisation is left as it was).
CComPtr<IXMLDOMDocument> CreateDomDocument();
// The first of the MSXML 4.0, 3.0 and 2.6 document classes that can be created; once one has
// worked, only that one is tried again.
CComPtr<IXMLDOMDocument> CreateApartmentDomDocument();
// The same for the free-threaded classes of 4.0 and 3.0, then the version-independent one.
CComPtr<IXMLDOMDocument> CreateFreeThreadedDomDocument();

// *element = a new root element of document, named name (the object's XML class name when name is
// null), carrying the namespace declarations and xsi:type, filled by the object's SaveXml. Not yet
// attached to the document.
void WriteRootElement(ISPersistXml* object, IUnknown* context, IXMLDOMDocument* document, const wchar_t* name,
                      IXMLDOMElement** element);
// *document = a new document whose document element is the object's root element.
void SaveObjectToDocument(ISPersistXml* object, IUnknown* context, IXMLDOMDocument** document);
// The object's document saved to destination (a stream, or whatever the document's save takes).
void SaveObjectToStream(ISPersistXml* object, IUnknown* context, IUnknown* destination);
// *text (the caller's new BSTR) = the object's document as text.
void SaveObjectToXmlString(ISPersistXml* object, IUnknown* context, BSTR* text);

// The object's LoadXml of the document element; nothing for a document without one.
void LoadObjectFromDocument(ISPersistXml* object, IUnknown* context, IXMLDOMDocument* document);
// A new document loaded from source (a stream, or whatever the document's load takes), then
// LoadObjectFromDocument.
void LoadObjectFromXml(ISPersistXml* object, IUnknown* context, IUnknown* source);
// The same from a text.
void LoadObjectFromXmlString(ISPersistXml* object, IUnknown* context, const wchar_t* text);

// *object (one reference, or null) = a new object of the class that element names in xsi:type,
// made by factory (the context's factory when null, else by ProgID) and loaded from the element.
// No object for an element without xsi:type; ids are neither looked up nor registered. A null
// element raises E_INVALIDARG.
void CreateObjectFromElement(IXMLDOMElement* element, IXmlObjectFactory* factory, IUnknown* context,
                             ISPersistXml** object);
// The same from the document element (none: no object), from a stream or from a text.
void CreateObjectFromDocument(IXMLDOMDocument* document, IXmlObjectFactory* factory, IUnknown* context,
                              ISPersistXml** object);
void CreateObjectFromXml(IUnknown* source, IXmlObjectFactory* factory, IUnknown* context, ISPersistXml** object);
void CreateObjectFromXmlString(const wchar_t* text, IXmlObjectFactory* factory, IUnknown* context,
                               ISPersistXml** object);

// *declaration = a new <?xml version="1.0" encoding="UTF-8"?> of the document, for the caller to
// insert.
void WriteXmlDeclaration(IXMLDOMDocument* document, IXMLDOMProcessingInstruction** declaration);

// The error object of a parse error and its code in *result; S_OK and no object for code 0.
void XmlParseErrorInfo(IXMLDOMParseError* error, HRESULT* result, IErrorInfo** info);
// Raises the document's parse error with its code and error object; E_FAIL when the document has
// no parse error, or one whose code is not a failure.
[[noreturn]] void RaiseXmlParseError(IXMLDOMDocument* document);

}  // namespace _xml_util
