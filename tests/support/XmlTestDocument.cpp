/*
 * Builds MSXML documents and reads them back with raw DOM calls, so the tests can check XML
 * without the library's own helpers. NewDocument makes the DOM object; NewRoot and Reparse both
 * load text into one and hand back its root element. The readers walk from such an element, and
 * AppendElement adds to the tree through the element's own document. Failed HRESULTs pass through
 * Check and reach the test as _com_error.
 */
#include "XmlTestDocument.h"

#include "ComEnvironment.h"

namespace {

// The documents need COM.
[[gnu::used]] const void* const kUsesCom = &kComEnvironment;

// FAILED is true for negative codes alone, so S_FALSE passes. MSXML answers S_FALSE with a null
// pointer when there is no child or sibling, and the loops below end on that null.
void Check(HRESULT hr)
{
    if (FAILED(hr))
        throw _com_error(hr);
}

}  // namespace

CComPtr<IXMLDOMDocument> NewDocument()
{
    CLSID clsid;
    // The 3.0 class is looked up when the 6.0 ProgID is not registered; if neither is, Check
    // throws.
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &clsid)))
        Check(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid));
    CComPtr<IXMLDOMDocument> document;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                           reinterpret_cast<void**>(&document)));
    return document;
}

CComPtr<IXMLDOMElement> NewRoot()
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL ok = VARIANT_FALSE;
    Check(document->loadXML(_bstr_t(L"<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"), &ok));
    // loadXML reports text it cannot parse with S_FALSE, which Check lets through, so the flag has
    // to be tested as well.
    if (ok != VARIANT_TRUE)
        throw _com_error(E_FAIL);
    CComPtr<IXMLDOMElement> root;
    Check(document->get_documentElement(&root));
    return root;
}

CComPtr<IXMLDOMElement> Reparse(IXMLDOMElement* root)
{
    CComPtr<IXMLDOMDocument> owner;
    // The text comes from the whole owner document, so passing a nested element still gives back
    // the document's root.
    Check(root->get_ownerDocument(&owner));
    BSTR text = nullptr;
    Check(owner->get_xml(&text));
    // The false makes _bstr_t take over the BSTR without copying it, and its destructor frees it.
    const _bstr_t xml(text, false);
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL ok = VARIANT_FALSE;
    Check(document->loadXML(xml, &ok));
    if (ok != VARIANT_TRUE)
        throw _com_error(E_FAIL);
    CComPtr<IXMLDOMElement> parsed;
    Check(document->get_documentElement(&parsed));
    return parsed;
}

CComPtr<IXMLDOMElement> Child(IXMLDOMElement* parent, const wchar_t* tag)
{
    CComPtr<IXMLDOMNode> node;
    Check(parent->get_firstChild(&node));
    while (node) {
        CComPtr<IXMLDOMElement> element;
        // The query doubles as a filter: text and comment nodes do not offer IXMLDOMElement and
        // are passed over.
        if (SUCCEEDED(node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)))) {
            BSTR name = nullptr;
            Check(element->get_tagName(&name));
            const _bstr_t held(name, false);
            if (held == _bstr_t(tag))
                return element;
        }
        CComPtr<IXMLDOMNode> next;
        Check(node->get_nextSibling(&next));
        node = next;
    }
    return nullptr;
}

std::vector<std::wstring> ChildTags(IXMLDOMElement* element)
{
    std::vector<std::wstring> tags;
    CComPtr<IXMLDOMNode> node;
    Check(element->get_firstChild(&node));
    while (node) {
        DOMNodeType type;
        Check(node->get_nodeType(&type));
        if (type == NODE_ELEMENT) {
            BSTR name = nullptr;
            Check(node->get_nodeName(&name));
            tags.emplace_back(_bstr_t(name, false));
        }
        CComPtr<IXMLDOMNode> next;
        Check(node->get_nextSibling(&next));
        node = next;
    }
    return tags;
}

std::wstring TextOf(IXMLDOMElement* element)
{
    BSTR text = nullptr;
    Check(element->get_text(&text));
    const _bstr_t held(text, false);
    // An element without text can give a null BSTR, and a std::wstring must not be built from a
    // null pointer.
    return held.length() ? std::wstring(held) : std::wstring();
}

bool HasChildNodes(IXMLDOMElement* element)
{
    VARIANT_BOOL has = VARIANT_FALSE;
    Check(element->hasChildNodes(&has));
    return has == VARIANT_TRUE;
}

std::wstring AttributeOf(IXMLDOMElement* element, const wchar_t* name)
{
    _variant_t value;
    Check(element->getAttribute(_bstr_t(name), &value.GetVARIANT()));
    // An absent attribute comes back as VT_NULL, while one that is present but empty is a BSTR and
    // gives an empty string.
    if (value.vt != VT_BSTR)
        return L"<none>";
    return value.bstrVal ? value.bstrVal : L"";
}

std::vector<std::wstring> AttributeNames(IXMLDOMElement* element)
{
    std::vector<std::wstring> names;
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    Check(element->get_attributes(&attributes));
    long count = 0;
    Check(attributes->get_length(&count));
    for (long i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> attribute;
        Check(attributes->get_item(i, &attribute));
        BSTR name = nullptr;
        Check(attribute->get_nodeName(&name));
        names.emplace_back(_bstr_t(name, false));
    }
    return names;
}

CComPtr<IXMLDOMElement> AppendElement(IXMLDOMElement* parent, const wchar_t* tag, const wchar_t* text)
{
    CComPtr<IXMLDOMDocument> owner;
    Check(parent->get_ownerDocument(&owner));
    CComPtr<IXMLDOMElement> element;
    Check(owner->createElement(_bstr_t(tag), &element));
    // An empty string still makes a text node; a null leaves the element without children.
    if (text) {
        CComPtr<IXMLDOMText> node;
        Check(owner->createTextNode(_bstr_t(text), &node));
        CComPtr<IXMLDOMNode> appended;
        Check(element->appendChild(node, &appended));
    }
    CComPtr<IXMLDOMNode> appended;
    Check(parent->appendChild(element, &appended));
    return element;
}
