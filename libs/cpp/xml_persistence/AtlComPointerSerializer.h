// Saves and loads one interface-pointer item of a container as a nested object (the element
// forms of XmlObjectElements.h).
//
// On load the object is asked for I, and that pointer becomes the item: a collection holds its
// items as its item interface, so an element whose type makes an object without that interface
// fails the load with the query's HRESULT (E_NOINTERFACE) instead of planting a pointer of
// another type in the collection. With I = IUnknown any object is taken.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "Orvane.h"
#include "XmlObjectElements.h"
#include "atl/CComPtr.h"

namespace _xml_util {

template <class I>
class CAtlComPointerSerializer {
public:
    // item = the object of element as I (null when the element names none).
    static void Load(IXMLDOMElement* element, IUnknown* context, CComPtr<IUnknown>& item)
    {
        item.Release();
        CComPtr<ISPersistXml> object;
        LoadObjectFromElement(element, &object, nullptr, context);
        CComPtr<I> typed;
        QueryLoadedObject(object, typed);
        item.Attach(typed.Detach());
    }

    // The item's nested-object form in element; an item that is null or has no ISPersistXml
    // leaves the element empty.
    static void Save(IXMLDOMElement* element, IUnknown* context, IUnknown* item)
    {
        CComQIPtr<ISPersistXml> object(item);
        SaveObjectToElement(element, object, context);
    }
};

}  // namespace _xml_util
