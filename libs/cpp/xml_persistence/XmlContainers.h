// A container of child objects in XML: an optional wrapper element, then one element per item,
// all named with the item tag, in index order. Collections pass no wrapper, so their item
// elements are direct children of the collection's own element:
//
//     <SectionInstances xsi:type="VelmoraDadided13.SectionInstances" version="2">
//         <SectionInstance xsi:type="VelmoraDadided13.SectionInstance" version="2">...</SectionInstance>
//         <SectionInstance/>                                  (a null item)
//     </SectionInstances>
//
// Failures of the DOM, of an item's own save or load and of creating an item are raised as
// _com_error and end the walk; items appended before stay in the container.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "XmlSerializableContainer.h"

namespace _xml_util {

// Appends one item element per item of container to parent, or to a new wrapper element that is
// appended to parent first when wrapper is neither null nor empty.
void SaveXmlVector(IXMLDOMElement* parent, const wchar_t* wrapper, const wchar_t* itemTag,
                   CXmlSerializableContainer& container, IUnknown* context);

// Empties container, then loads one item from each child element of parent (or of its first
// child element named wrapper; none leaves the container empty) whose tag name equals itemTag
// exactly. Other children, and elements further down, are not read.
void LoadXmlVector(IXMLDOMElement* parent, const wchar_t* wrapper, const wchar_t* itemTag,
                   CXmlSerializableContainer& container, IUnknown* context);

}  // namespace _xml_util
