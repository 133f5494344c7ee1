// The host side of a save or load, as a host of the server implements it: ids for objects on
// save, the objects loaded under each id, shared content, the options and the current version.
#pragma once

#include <windows.h>
#include <comdef.h>

#include <map>
#include <vector>

#include "Orvane.h"
#include "TestComObject.h"
#include "atl/CComPtr.h"

class HostSaveContext final : public TestComObject<HostSaveContext, IXmlSaveContext> {
public:
    static HostSaveContext* Create(long options = 0) { return new HostSaveContext(options); }

    bool Answers(REFIID iid) const { return iid == IID_IXmlSaveContext; }

    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP GetObjectId(ISPersistXml* object, long* id) override;
    STDMETHODIMP FindLoadedObject(long id, ISPersistXml** object) override;
    STDMETHODIMP RegisterLoadedObject(long id, ISPersistXml* object) override;
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
    STDMETHODIMP GetOptions(long* options) override;
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP GetObjectFactory(IXmlObjectFactory** factory) override;
    STDMETHODIMP GetContentId(ISPersistXml* object, long* contentId) override;
    STDMETHODIMP FindObjectByContentId(long contentId, ISPersistXml** object) override;
    STDMETHODIMP RegisterContent(long id, ISPersistXml* object) override;
    STDMETHODIMP GetCurrentVersion(BSTR* version) override;
    STDMETHODIMP SetCurrentVersion(BSTR version) override;

    long options;
    // On save, each new object gets the next id when assignIds is set (else 0: no id).
    bool assignIds = false;
    HRESULT optionsResult = S_OK;
    _bstr_t currentVersion;
    CComPtr<IXmlObjectFactory> factory;

    // What the library asked and told.
    std::vector<long> lookedUp;
    std::vector<long> registered;
    std::map<long, CComPtr<ISPersistXml>> loaded;

private:
    explicit HostSaveContext(long options) : options(options) {}

    // Keyed by COM identity.
    std::map<IUnknown*, long> ids_;
    std::map<IUnknown*, long> contentIds_;
    std::map<long, CComPtr<ISPersistXml>> content_;
    long nextId_ = 1;
    long nextContentId_ = 1;
};
