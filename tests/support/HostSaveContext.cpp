/*
 * Answers a save or load from maps and lists that a test can inspect. Object ids and content ids
 * are separate counts, both from 1, with 0 for none; a lookup that finds nothing gives S_FALSE and
 * a null object. Ids are kept per IUnknown pointer, whatever interface was passed in.
 */
#include "HostSaveContext.h"

namespace {

// COM promises one fixed pointer per object for IUnknown only, so other interface pointers would
// not do as map keys.
IUnknown* IdentityOf(IUnknown* object)
{
    CComPtr<IUnknown> identity;
    if (object)
        object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
    return identity;  // the object lives on in the caller
}

}  // namespace

STDMETHODIMP HostSaveContext::GetObjectId(ISPersistXml* object, long* id)
{
    *id = 0;
    if (!assignIds)
        return S_OK;
    // emplace keeps an existing entry, so saving A, B, A gives 1, 2, 1.
    auto [entry, added] = ids_.emplace(IdentityOf(object), nextId_);
    if (added)
        ++nextId_;
    *id = entry->second;
    return S_OK;
}

STDMETHODIMP HostSaveContext::FindLoadedObject(long id, ISPersistXml** object)
{
    lookedUp.push_back(id);
    *object = nullptr;
    auto found = loaded.find(id);
    return found == loaded.end() ? S_FALSE : found->second.CopyTo(object);
}

STDMETHODIMP HostSaveContext::RegisterLoadedObject(long id, ISPersistXml* object)
{
    registered.push_back(id);
    loaded[id] = object;
    return S_OK;
}

STDMETHODIMP HostSaveContext::GetOptions(long* value)
{
    *value = options;
    // A test can set a failure here; the options are filled in either way.
    return optionsResult;
}

STDMETHODIMP HostSaveContext::GetObjectFactory(IXmlObjectFactory** result)
{
    return factory.CopyTo(result);
}

STDMETHODIMP HostSaveContext::GetContentId(ISPersistXml* object, long* contentId)
{
    auto found = contentIds_.find(IdentityOf(object));
    *contentId = found == contentIds_.end() ? 0 : found->second;
    return S_OK;
}

STDMETHODIMP HostSaveContext::FindObjectByContentId(long contentId, ISPersistXml** object)
{
    *object = nullptr;
    auto found = content_.find(contentId);
    return found == content_.end() ? S_FALSE : found->second.CopyTo(object);
}

// Content ids count the objects whose content was recorded, on save and on load alike.
STDMETHODIMP HostSaveContext::RegisterContent(long, ISPersistXml* object)
{
    // The id passed in is ignored, so ids on load match those on save only when content is
    // registered in the same order.
    const long contentId = nextContentId_++;
    contentIds_[IdentityOf(object)] = contentId;
    content_[contentId] = object;
    return S_OK;
}

STDMETHODIMP HostSaveContext::GetCurrentVersion(BSTR* version)
{
    *version = currentVersion.copy();
    return S_OK;
}

STDMETHODIMP HostSaveContext::SetCurrentVersion(BSTR version)
{
    currentVersion = version;
    return S_OK;
}
