/*
 * Saves and loads a test object's four values through the XML helpers, using the same element
 * names in both directions. SaveXml and LoadXml both go through Run, which finds the element and
 * calls SerializeXml inside the boundary that turns a raised failure into a result. The load flag
 * picks the direction, so an element added to one branch needs its counterpart in the other.
 */
#include "ProbeObject.h"

#include "ErrorBoundary.h"
#include "XmlObjectElements.h"
#include "XmlValueElements.h"
#include "XmlVariantElements.h"
#include "XmlVersion.h"

using namespace _xml_util;

STDMETHODIMP ProbeObject::GetInterfaceIds(ULONG* count, IID** ids)
{
    if (!count || !ids)
        return E_POINTER;
    *count = 1;
    *ids = static_cast<IID*>(CoTaskMemAlloc(sizeof(IID)));
    if (!*ids)
        return E_OUTOFMEMORY;
    (*ids)[0] = IID_ISPersistXml;
    return S_OK;
}

STDMETHODIMP ProbeObject::GetXmlClassName(BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = typeName_.copy();
    return S_OK;
}

STDMETHODIMP ProbeObject::SaveXml(IUnknown* node, BOOL, IUnknown* context)
{
    return Run(node, false, context);
}

STDMETHODIMP ProbeObject::LoadXml(IUnknown* node, IUnknown* context)
{
    // Counted before the work, so a failed load counts as well.
    ++loads;
    return Run(node, true, context);
}

STDMETHODIMP ProbeObject::GetXmlVersion(long* version)
{
    if (version)
        *version = 1;
    return S_OK;
}

// As the server's persistence template: a node that is not an element goes on as no element, and
// a raised failure becomes the result, its error object the thread's error information.
HRESULT ProbeObject::Run(IUnknown* node, bool load, IUnknown* context)
{
    CComPtr<IXMLDOMElement> element;
    if (node) {
        // E_NOINTERFACE leaves element null and goes on, while other failures end the call here.
        const HRESULT hr = node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element));
        if (FAILED(hr) && hr != E_NOINTERFACE)
            return hr;
    }
    return PersistenceComBoundary([&] { SerializeXml(element, load, context); });
}

void ProbeObject::SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context)
{
    if (!load) {
        WriteXmlVersion(element, context, L"2");
        WriteLongElement(element, L"Number", number);
        WriteBstrElement(element, L"Name", name, context);
        WriteObjectElement(element, L"Child", child, context);
        WriteVariantElement(element, L"Value", &value.GetVARIANT(), context);
        return;
    }
    ReadLongElement(element, L"Number", &number);
    ReadBstrElement(element, L"Name", name);
    // The reader gets the address of the pointer, so the old child must be let go first or its
    // reference could be overwritten.
    child.Release();
    ReadObjectElement(element, L"Child", &child, nullptr, context);
    ReadVariantElement(element, L"Value", &value.GetVARIANT(), nullptr, context);
}
