// The host's object factory: makes probes for the probe type name and records every request.
#pragma once

#include <windows.h>
#include <comdef.h>

#include <vector>

#include "Orvane.h"
#include "ProbeObject.h"
#include "TestComObject.h"

class ProbeFactory final : public TestComObject<ProbeFactory, IXmlObjectFactory> {
public:
    static ProbeFactory* Create() { return new ProbeFactory; }

    bool Answers(REFIID iid) const { return iid == IID_IXmlObjectFactory; }

    // The request is recorded before any check, so refused ones are in the list too. The
    // out-pointer is cleared first and stays null on those paths.
    STDMETHODIMP CreateObject(BSTR typeName, BSTR version, REFIID iid, void** object) override
    {
        *object = nullptr;
        requests.push_back({_bstr_t(typeName), _bstr_t(version)});
        if (FAILED(failure))
            return failure;
        if (!typeName || wcscmp(typeName, kProbeType) != 0)
            return CLASS_E_CLASSNOTAVAILABLE;
        // Create gives one reference and QueryInterface adds the caller's. Releasing the first
        // leaves the caller as sole owner, or destroys the probe if the interface was refused.
        ProbeObject* probe = ProbeObject::Create();
        probe->origin = L"factory";
        const HRESULT hr = probe->QueryInterface(iid, object);
        probe->Release();
        return hr;
    }

    struct Request {
        _bstr_t typeName;
        _bstr_t version;
    };
    std::vector<Request> requests;
    // Set to a failing code, it makes every later request fail with that code.
    HRESULT failure = S_OK;

private:
    ProbeFactory() = default;
};
