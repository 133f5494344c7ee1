// ISPersistXml of every persistable class T, written once. T supplies:
//   - its interface table (BEGIN_COM_MAP), which GetInterfaceIds reports in table order (all but
//     the C++-only IVMXHandOverTarget and IVMXGroupNameTarget);
//   - its registered class name as the second template argument (&g_<coclass>XmlTypeName of
//     ClassXmlTypeNames.h: the ProgID read at load, cut before its version; empty when the class
//     was not registered);
//   - SerializeXml(element, load, context): the save (load false) or load of its properties,
//     raising failures as _com_error (WalkSerializeXml in PropertyWalk.h for a property table).
// Registered classes made during a SaveXml or LoadXml come from class objects held for the length
// of the outermost such call on the thread (CreationScope, ObjectCreation.h).
// SaveXml and LoadXml answer a caught failure's HRESULT with its error object (or none) as the
// thread's error information (PersistenceComBoundary).
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <objbase.h>

#include <cstring>

#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "atl/CComPtr.h"
#include "atl/ComInterfaceMap.h"

// The text of a class's registered name (a test class may name itself with a wide-string array).
inline const wchar_t* XmlTypeNameText(const ClassXmlTypeName* name) noexcept { return name->c_str(); }
inline const wchar_t* XmlTypeNameText(const wchar_t* name) noexcept { return name; }
// A name made on first use (the outside components put theirs together from a prefix).
inline const wchar_t* XmlTypeNameText(const wchar_t* (*name)() noexcept) noexcept { return name(); }

template <class T, auto TypeName>
class ISXmlSerializableImpl : public ISPersistXml {
public:
    STDMETHOD(GetInterfaceIds)(ULONG* count, IID** ids) override
    {
        if (!count || !ids)
            return E_POINTER;
        *count = 0;
        *ids = nullptr;
        const _ATL_INTMAP_ENTRY* entries = T::_GetEntries();
        ULONG n = 0;
        for (const _ATL_INTMAP_ENTRY* e = entries; e->piid; ++e)
            n += Reported(*e->piid) ? 1 : 0;
        IID* array = static_cast<IID*>(CoTaskMemAlloc(n * sizeof(IID)));
        if (!array)
            return E_OUTOFMEMORY;
        ULONG i = 0;
        for (const _ATL_INTMAP_ENTRY* e = entries; e->piid; ++e)
            if (Reported(*e->piid))
                array[i++] = *e->piid;
        *count = n;
        *ids = array;
        return S_OK;
    }

    STDMETHOD(GetXmlClassName)(BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        *name = nullptr;
        BSTR copy = SysAllocString(XmlTypeNameText(TypeName));
        if (!copy)
            return E_OUTOFMEMORY;
        *name = copy;
        return S_OK;
    }

    // The flag is not read.
    STDMETHOD(SaveXml)(IUnknown* node, BOOL /*flag*/, IUnknown* saveContext) override
    {
        return Serialize(node, false, saveContext);
    }

    STDMETHOD(LoadXml)(IUnknown* node, IUnknown* loadContext) override { return Serialize(node, true, loadContext); }

    // 1 for every class, whatever version attribute the serializer writes.
    STDMETHOD(GetXmlVersion)(long* version) override
    {
        if (version)
            *version = 1;
        return S_OK;
    }

    // Saves or loads the class's properties into or from element (null when the node was not an
    // element: the first helper that needs it fails).
    virtual void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) = 0;

private:
    // The C++-only interfaces a copy reaches (HandOver.h, the node id's group name) are not the
    // object's to report.
    static bool Reported(REFIID iid) noexcept
    {
        return !IsEqualIID(iid, IID_IVMXHandOverTarget) && !IsEqualIID(iid, IID_IVMXGroupNameTarget);
    }

    HRESULT Serialize(IUnknown* node, bool load, IUnknown* context)
    {
        CComPtr<IXMLDOMElement> element;
        if (node) {
            // Asked by IID: the platform headers give IXMLDOMElement no __uuidof.
            HRESULT hr = node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element));
            if (FAILED(hr) && hr != E_NOINTERFACE)
                return hr;
        }
        CreationScope scope;
        return PersistenceComBoundary([&] { static_cast<T*>(this)->SerializeXml(element, load, context); });
    }
};
