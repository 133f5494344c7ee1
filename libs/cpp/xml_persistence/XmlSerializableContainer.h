// A container of child objects as the XML walk over item elements sees it (XmlContainers.h): it
// counts, empties, appends one item loaded from an element and saves one item into an element.
// Failures are raised as _com_error.
#pragma once

#include <windows.h>
#include <msxml2.h>

namespace _xml_util {

class CXmlSerializableContainer {
public:
    virtual int GetCount() = 0;
    // Erases every item, releasing each.
    virtual void Clear() = 0;
    // Loads one item from element and appends it at the end, a null item included.
    virtual void LoadItem(IXMLDOMElement* element, IUnknown* context) = 0;
    // Saves item index into element; an index outside [0, GetCount()) raises E_UNEXPECTED.
    virtual void SaveItem(IXMLDOMElement* element, IUnknown* context, int index) = 0;
};

}  // namespace _xml_util
