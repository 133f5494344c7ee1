// A host's object factory that makes this server's classes from their XML type names through the
// versioned ProgIDs the classes register ("<type name>.1").
#pragma once

#include <windows.h>
#include <comdef.h>

#include "HostSaveContext.h"
#include "Orvane.h"
#include "TestComObject.h"

class RegisteredClassFactory final : public TestComObject<RegisteredClassFactory, IXmlObjectFactory> {
public:
    bool Answers(REFIID iid) const { return iid == IID_IXmlObjectFactory; }
    STDMETHODIMP CreateObject(BSTR typeName, BSTR, REFIID iid, void** object) override
    {
        *object = nullptr;
        CLSID clsid;
        if (FAILED(CLSIDFromProgID(_bstr_t(typeName) + L".1", &clsid)))
            return CLASS_E_CLASSNOTAVAILABLE;
        return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object);
    }
};

// A host's save context whose object factory makes this server's registered classes.
inline CComPtr<IXmlSaveContext> RegisteredClassesContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}
