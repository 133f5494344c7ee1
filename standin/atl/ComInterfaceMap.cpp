/*
 * Looks up an interface ID in a class's table and turns the entry's offset into a referenced
 * interface pointer.
 */
#include "ComInterfaceMap.h"

HRESULT WINAPI AtlInternalQueryInterface(void* object, const _ATL_INTMAP_ENTRY* entries, REFIID iid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    const _ATL_INTMAP_ENTRY* found = nullptr;
    if (InlineIsEqualGUID(iid, IID_IUnknown)) {
        found = entries;
    } else {
        for (const _ATL_INTMAP_ENTRY* entry = entries; entry->piid; ++entry) {
            if (InlineIsEqualGUID(*entry->piid, iid)) {
                found = entry;
                break;
            }
        }
    }
    // For IUnknown, an empty table leaves found on the terminator, so its null piid is checked as
    // well.
    if (!found || !found->piid)
        return E_NOINTERFACE;
    auto unknown = reinterpret_cast<IUnknown*>(static_cast<BYTE*>(object) + found->offset);
    unknown->AddRef();
    *ppv = unknown;
    return S_OK;
}
