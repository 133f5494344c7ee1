// The persistable test object: a number, a string, a child object and a VARIANT, saved through
// the XML helpers as a class of the server saves its properties.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "Orvane.h"
#include "TestComObject.h"
#include "atl/CComPtr.h"

inline constexpr wchar_t kProbeType[] = L"OrvaneTest.Probe";

class ProbeObject final : public TestComObject<ProbeObject, ISPersistXml> {
public:
    // A new probe with one reference, the caller's.
    static ProbeObject* Create(const wchar_t* typeName = kProbeType) { return new ProbeObject(typeName); }

    bool Answers(REFIID iid) const { return iid == IID_ISPersistXml; }

    STDMETHODIMP GetInterfaceIds(ULONG* count, IID** ids) override;
    STDMETHODIMP GetXmlClassName(BSTR* name) override;
    STDMETHODIMP SaveXml(IUnknown* node, BOOL flag, IUnknown* context) override;
    STDMETHODIMP LoadXml(IUnknown* node, IUnknown* context) override;
    STDMETHODIMP GetXmlVersion(long* version) override;

    long number = 0;
    _bstr_t name;
    CComPtr<ISPersistXml> child;
    _variant_t value;
    // Who made the object (the factory or a class object) and how often it was loaded.
    _bstr_t origin;
    int loads = 0;

private:
    explicit ProbeObject(const wchar_t* typeName) : typeName_(typeName) {}
    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context);
    HRESULT Run(IUnknown* node, bool load, IUnknown* context);

    _bstr_t typeName_;
};

// The probe behind an ISPersistXml pointer that came from a probe.
inline ProbeObject* AsProbe(ISPersistXml* object)
{
    return static_cast<ProbeObject*>(object);
}
