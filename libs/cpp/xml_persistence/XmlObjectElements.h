// Nested objects: a child object is saved into its own element through its ISPersistXml and
// recreated on load.
//
//     <Font xsi:type="VelmoraDadided13.RuntimeFont" id="7" version="2">...</Font>
//     <Font xsi:type="VelmoraDadided13.RuntimeFont" id="7" content-id="3"/>   (saved before)
//
// The element carries the object's XML class name as xsi:type, the id that the save context gives
// it (none for 0) and, when the context shares objects and has saved this one before, only a
// content-id; otherwise the object's own version attribute and properties follow. On load, an
// object that the context already holds under the element's id or content-id is reused as it is;
// else one is created from the type name and version (the context's object factory, else the
// ProgID "<type name>.<version>") and registered with the context before its own content loads.
// A reference to an object whose own load has not finished (an ancestor of the element) fails
// the load with kCyclicObjectGraph: the object would contain itself.
// Failures are raised as _com_error.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "Orvane.h"
#include "atl/CComPtr.h"

namespace _xml_util {

// The kinds of walk that the save and the load of nested objects guard (VisitGuard.h).
struct XmlSaveWalk;
struct XmlLoadWalk;

// A child element name holding object; a null object gives an empty element, or none when the
// context skips nulls.
void WriteObjectElement(IXMLDOMElement* parent, const wchar_t* name, ISPersistXml* object, IUnknown* context);
// *object (one reference, or null) = the object of the first child element name; null when there
// is none or it names no type. factory may be null (the context's factory is used then).
void ReadObjectElement(IXMLDOMElement* parent, const wchar_t* name, ISPersistXml** object,
                       IXmlObjectFactory* factory, IUnknown* context);

// The nested-object attributes on element, then the object's SaveXml. Nothing for a null element
// or object. An object that is already being saved further up raises kCyclicObjectGraph, unless
// the context writes it as a reference to shared content; one nested more than kMaxNestedObjects
// objects deep raises kNestingTooDeep.
void SaveObjectToElement(IXMLDOMElement* element, ISPersistXml* object, IUnknown* context);
// The object of element, reused or created and loaded; null for a null element, or for an element
// without xsi:type that the context does not know. Only a context that answers IXmlSaveContext
// takes part, and only for elements with a non-zero id. An element nested more than
// kMaxNestedObjects object elements deep raises kNestingTooDeep.
void LoadObjectFromElement(IXMLDOMElement* element, ISPersistXml** object, IXmlObjectFactory* factory,
                           IUnknown* context);

// The object's XML class name (its xsi:type); a failure is raised with the object's error
// information.
_bstr_t XmlClassNameOf(ISPersistXml* object);
// The object factory of a context that answers IXmlSaveContext, or null.
CComPtr<IXmlObjectFactory> ContextFactory(IUnknown* context);
// A new object of the class that element names in xsi:type, at the version in force for the
// element (ReadXmlVersion), made as CreateXmlObject makes it with factory, else the context's
// factory; not yet loaded. Null when the element names no type.
CComPtr<ISPersistXml> CreateElementObject(IXMLDOMElement* element, IXmlObjectFactory* factory, IUnknown* context);

// A new object for the type name and version: the factory's when it makes that class, else by
// ProgID.
void CreateXmlObject(IXmlObjectFactory* factory, const wchar_t* typeName, const wchar_t* version,
                     ISPersistXml** object);
// CoCreateInstance (in-process servers only) of the ProgID typeName, or "<typeName>.<version>" for a non-empty
// version. A null type name raises E_INVALIDARG.
void CreateObjectFromProgId(const wchar_t* typeName, const wchar_t* version, REFIID iid, void** object);

// object's LoadXml of element; a failure is raised with the object's error information.
void LoadXmlInto(ISPersistXml* object, IXMLDOMElement* element, IUnknown* context);

// *typed (one reference) = a loaded object asked for iid; null for a null object. An object
// without that interface raises the query's HRESULT (E_NOINTERFACE when it answered null), so a
// child or item of the wrong type fails the load instead of being dropped.
void QueryLoadedObject(ISPersistXml* object, REFIID iid, void** typed);
// The same into a holder of the interface (released first).
template <class I>
void QueryLoadedObject(ISPersistXml* object, CComPtr<I>& typed)
{
    typed.Release();
    QueryLoadedObject(object, __uuidof(I), reinterpret_cast<void**>(&typed.p));
}

}  // namespace _xml_util
