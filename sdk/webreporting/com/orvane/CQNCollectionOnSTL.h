// The storage of every collection class: a 0-based array of counted interface pointers.
//
// A slot holds exactly the pointer that was stored (no QueryInterface is made), null included;
// the collection templates type it as their item interface on the way in and out. The storage is
// one type for all collections, so each operation below has one body that every collection's
// interface method forwards to. The operations answer the collections' plain HRESULTs and never
// throw: bad indexes DISP_E_BADINDEX (Item) or E_INVALIDARG (Insert, Remove), exhausted memory
// E_OUTOFMEMORY, a standard-library failure in Remove E_FAIL.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <vector>

#include "atl/CComEnumVariant.h"
#include "atl/CComPtr.h"

class CQNCollectionOnSTL {
public:
    // The enumerator that _NewEnum hands out: an IEnumVARIANT over a snapshot of the items.
    using EnumType = CComEnumVariant;
    using Slot = CComPtr<IUnknown>;
    using Vector = std::vector<Slot>;

    // Room for reserve items (none for 0) is made with the first item, so a collection that
    // stays empty allocates nothing; room made before (EnsureCapacity) is used as it is.
    explicit CQNCollectionOnSTL(size_t reserve = 0) noexcept;
    // The items are released one after another (FlatRelease.h): a long chain of collections
    // that hold each other's owners does not nest the destructors.
    ~CQNCollectionOnSTL();
    CQNCollectionOnSTL(const CQNCollectionOnSTL&) = delete;
    CQNCollectionOnSTL& operator=(const CQNCollectionOnSTL&) = delete;

    HRESULT GetCount(long* count) const noexcept;
    // *item = the slot's pointer with a reference of its own (null for a null slot).
    HRESULT GetItem(long index, IUnknown** item) const noexcept;
    // The slot takes a reference on item and releases what it held; never appends.
    HRESULT PutItem(long index, IUnknown* item) noexcept;
    HRESULT Add(IUnknown* item) noexcept;
    // index == count appends.
    HRESULT Insert(long index, IUnknown* item) noexcept;
    HRESULT Remove(long index) noexcept;
    // Releases every item; the reserved room is kept.
    HRESULT RemoveAll() noexcept;
    // Room for at least capacity items; 0 or below does nothing. Room is never given back.
    HRESULT EnsureCapacity(long capacity) noexcept;
    // A new enumerator over VT_DISPATCH copies of the items (each item asked for IDispatch; a null
    // slot, or an item without IDispatch, gives a null VT_DISPATCH), as its IUnknown.
    HRESULT NewEnum(IUnknown** enumerator) const noexcept;

    // The slots themselves, for the XML containers that save and load them.
    Vector& Items() noexcept { return m_items; }
    const Vector& Items() const noexcept { return m_items; }

private:
    bool IsIndex(long index) const noexcept;
    // The reserve, before the first item goes into storage without room; throws std::bad_alloc.
    void ReserveFirst();

    Vector m_items;
    size_t m_reserve;
};
