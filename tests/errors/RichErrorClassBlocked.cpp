/*
 * Makes creating the rich error object fail while a RichErrorClassBlocked object lives: the
 * constructor registers a class factory that refuses each request for an instance, and the
 * destructor revokes it. COM must be initialized on the thread before construction and stay so
 * until destruction.
 */
#include "ErrorTestSupport.h"

namespace {

class RefusingFactory : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *ppv = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // A static object: its lifetime is the program's.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // Clears the out pointer before failing, as COM expects of a method that returns no object.
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** ppv) override
    {
        if (ppv)
            *ppv = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

RefusingFactory refusingFactory;

}  // namespace

RichErrorClassBlocked::RichErrorClassBlocked()
{
    const HRESULT hr = CoRegisterClassObject(CLSID_RichErrorObject, &refusingFactory, CLSCTX_INPROC_SERVER,
                                             REGCLS_MULTIPLEUSE, &cookie_);
    EXPECT_EQ(hr, S_OK);
}

RichErrorClassBlocked::~RichErrorClassBlocked()
{
    if (cookie_)
        CoRevokeClassObject(cookie_);
}
