// The container of XmlContainers.h over a standard vector of interface-pointer items that it
// does not own (the storage of a collection), each item saved and loaded by Serializer.
//
//     CXmlSerializableVector<CComPtr<IUnknown>, CAtlComPointerSerializer<IVMXTextLine>> items(&vector);
//     SaveXmlVector(element, nullptr, L"TextLine", items, context);
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include <new>
#include <utility>
#include <vector>

#include "XmlSerializableContainer.h"

namespace _xml_util {

template <class Item, class Serializer>
class CXmlSerializableVector : public CXmlSerializableContainer {
public:
    explicit CXmlSerializableVector(std::vector<Item>* items) : m_items(items) {}

    int GetCount() override { return static_cast<int>(m_items->size()); }

    void Clear() override { m_items->clear(); }

    void LoadItem(IXMLDOMElement* element, IUnknown* context) override
    {
        Item item;
        Serializer::Load(element, context, item);
        try {
            m_items->push_back(std::move(item));
        } catch (const std::bad_alloc&) {
            _com_issue_error(E_OUTOFMEMORY);
        }
    }

    void SaveItem(IXMLDOMElement* element, IUnknown* context, int index) override
    {
        if (index < 0 || index >= GetCount())
            _com_issue_error(E_UNEXPECTED);
        Serializer::Save(element, context, (*m_items)[index]);
    }

private:
    std::vector<Item>* m_items;
};

}  // namespace _xml_util
