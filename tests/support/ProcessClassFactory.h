// The common part of a test's own class object: one that a test registers in its process
// (CoRegisterClassObject) in place of a registered class, or that a test server's
// DllGetClassObject hands out. It lives as long as its registration or its module, so the
// references COM takes are not counted. A test derives from it and writes CreateInstance.
#pragma once

#include <windows.h>
#include <unknwn.h>

class ProcessClassFactory : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory)
            return E_NOINTERFACE;
        if (iid == IID_IClassFactory) {
            if (const HRESULT refused = ClassFactoryRefusal(); FAILED(refused))
                return refused;
        }
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

protected:
    ProcessClassFactory() = default;
    ~ProcessClassFactory() = default;

    // A failure that the query for IClassFactory answers instead (a class object that cannot be
    // had); S_OK for a class object that is there.
    virtual HRESULT ClassFactoryRefusal() const { return S_OK; }
};
