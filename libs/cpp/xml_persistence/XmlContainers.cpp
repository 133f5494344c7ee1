/*
 * Writes a container's items as child elements and reads them back. The container does the work
 * per item through SaveItem and LoadItem, while the code here creates, finds and orders the
 * elements. Saving and loading must be given the same wrapper and item tag, or the load finds no
 * items.
 */
#include "XmlContainers.h"

#include <comdef.h>

#include <cwchar>

#include "XmlDom.h"
#include "atl/CComPtr.h"

namespace _xml_util {

namespace {

bool HasName(const wchar_t* name)
{
    return name && *name;
}

// node as an element whose tag name is exactly tag; null otherwise.
CComPtr<IXMLDOMElement> AsItemElement(IXMLDOMNode* node, const wchar_t* tag)
{
    CComPtr<IXMLDOMElement> element;
    if (!node)
        return element;
    // Text, comments and other node kinds are turned away before the tag name is asked for, which
    // only elements have.
    DOMNodeType type = NODE_INVALID;
    CheckDom(node->get_nodeType(&type), node, IID_IXMLDOMNode);
    if (type != NODE_ELEMENT)
        return element;
    CheckDom(node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)), node, IID_IXMLDOMNode);
    BSTR name = nullptr;
    CheckDom(element->get_tagName(&name), element, IID_IXMLDOMElement);
    // The false argument makes held take over the BSTR instead of copying it, so it is freed on
    // return.
    const _bstr_t held(name, false);
    if (std::wcscmp(static_cast<const wchar_t*>(held) ? static_cast<const wchar_t*>(held) : L"", tag) != 0)
        element.Release();
    return element;
}

}  // namespace

void SaveXmlVector(IXMLDOMElement* parent, const wchar_t* wrapper, const wchar_t* itemTag,
                   CXmlSerializableContainer& container, IUnknown* context)
{
    CComPtr<IXMLDOMElement> target = parent;
    if (HasName(wrapper)) {
        target = CreateElementFor(parent, wrapper);
        AppendChild(parent, target);
    }
    const int count = container.GetCount();
    for (int i = 0; i < count; ++i) {
        CComPtr<IXMLDOMElement> item = CreateElementFor(target, itemTag);
        // The item is filled before it is appended, so a SaveItem that raises leaves no
        // half-written element in target.
        container.SaveItem(item, context, i);
        AppendChild(target, item);
    }
}

void LoadXmlVector(IXMLDOMElement* parent, const wchar_t* wrapper, const wchar_t* itemTag,
                   CXmlSerializableContainer& container, IUnknown* context)
{
    // Emptied before the wrapper is looked up, so the early return below leaves no old items
    // behind.
    container.Clear();
    CComPtr<IXMLDOMElement> source = parent;
    if (HasName(wrapper)) {
        source = FindChildElement(parent, wrapper);
        if (!source)
            return;
    }
    container.Clear();
    if (!source)
        _com_issue_error(E_POINTER);
    CComPtr<IXMLDOMNodeList> children;
    CheckDom(source->get_childNodes(&children), source, IID_IXMLDOMElement);
    long length = 0;
    CheckDom(children->get_length(&length), children, IID_IXMLDOMNodeList);
    for (long i = 0; i < length; ++i) {
        CComPtr<IXMLDOMNode> child;
        CheckDom(children->get_item(i, &child), children, IID_IXMLDOMNodeList);
        // Whitespace between the items arrives here as text nodes when the document preserves it;
        // these come back null and are skipped.
        if (CComPtr<IXMLDOMElement> element = AsItemElement(child, itemTag))
            container.LoadItem(element, context);
    }
}

}  // namespace _xml_util
