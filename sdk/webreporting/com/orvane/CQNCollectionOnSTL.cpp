/*
 * Keeps the items in one vector of counted pointers that every operation works on directly.
 * Indexes are checked before the vector is touched, because its own operator[] checks nothing. Add
 * and Insert go through ReserveFirst, while the destructor and RemoveAll share ReleaseFlat. The
 * methods are noexcept, so steps that may throw sit in try blocks that turn the exception into an
 * HRESULT; one that escaped would end the process. No lock is taken here, so callers that share an
 * instance between threads must serialise their calls.
 */
#include "CQNCollectionOnSTL.h"

#include "FlatRelease.h"
#include "atl/CComVariant.h"

CQNCollectionOnSTL::CQNCollectionOnSTL(size_t reserve) noexcept : m_reserve(reserve) {}

void CQNCollectionOnSTL::ReserveFirst()
{
    // Zero capacity means the vector has no storage yet. With m_reserve 16, the first Add makes
    // room for 16 items and the next 15 need no allocation.
    if (m_items.capacity() == 0 && m_reserve)
        m_items.reserve(m_reserve);
}

CQNCollectionOnSTL::~CQNCollectionOnSTL()
{
    ReleaseFlat(m_items);
}

bool CQNCollectionOnSTL::IsIndex(long index) const noexcept
{
    return index >= 0 && static_cast<size_t>(index) < m_items.size();
}

HRESULT CQNCollectionOnSTL::GetCount(long* count) const noexcept
{
    if (!count)
        return E_POINTER;
    *count = static_cast<long>(m_items.size());
    return S_OK;
}

HRESULT CQNCollectionOnSTL::GetItem(long index, IUnknown** item) const noexcept
{
    if (!item)
        return E_POINTER;
    *item = nullptr;
    if (!IsIndex(index))
        return DISP_E_BADINDEX;
    return m_items[index].CopyTo(item);
}

HRESULT CQNCollectionOnSTL::PutItem(long index, IUnknown* item) noexcept
{
    if (!IsIndex(index))
        return DISP_E_BADINDEX;
    m_items[index] = item;
    return S_OK;
}

HRESULT CQNCollectionOnSTL::Add(IUnknown* item) noexcept
{
    try {
        ReserveFirst();
        m_items.emplace_back(item);
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CQNCollectionOnSTL::Insert(long index, IUnknown* item) noexcept
{
    // IsIndex would refuse the end position. With 3 items, 0 to 3 pass here and 4 fails.
    if (index < 0 || static_cast<size_t>(index) > m_items.size())
        return E_INVALIDARG;
    try {
        ReserveFirst();
        m_items.emplace(m_items.begin() + index, item);
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CQNCollectionOnSTL::Remove(long index) noexcept
{
    if (!IsIndex(index))
        return E_INVALIDARG;
    try {
        // Later items move down one place: removing 0 from A, B, C leaves B at 0.
        m_items.erase(m_items.begin() + index);
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CQNCollectionOnSTL::RemoveAll() noexcept
{
    ReleaseFlat(m_items);
    return S_OK;
}

HRESULT CQNCollectionOnSTL::EnsureCapacity(long capacity) noexcept
{
    if (capacity <= 0)
        return S_OK;
    try {
        m_items.reserve(static_cast<size_t>(capacity));
        return S_OK;
    } catch (...) {
        // std::bad_alloc, or std::length_error beyond what the vector can hold.
        return E_OUTOFMEMORY;
    }
}

HRESULT CQNCollectionOnSTL::NewEnum(IUnknown** enumerator) const noexcept
{
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;
    try {
        std::vector<CComVariant> snapshot(m_items.size());
        for (size_t i = 0; i < m_items.size(); ++i) {
            VARIANT& value = snapshot[i];
            // Typed and nulled before the query, so the variant can be destroyed at any point.
            V_VT(&value) = VT_DISPATCH;
            V_DISPATCH(&value) = nullptr;
            if (IUnknown* item = m_items[i]) {
                CComPtr<IDispatch> dispatch;
                dispatch.QueryFrom(item);  // an item without IDispatch is a null entry
                // The variant takes over the queried reference and releases it when snapshot goes,
                // on failure too.
                V_DISPATCH(&value) = dispatch.Detach();
            }
        }
        CComPtr<IEnumVARIANT> created;
        HRESULT hr = EnumType::Create(snapshot.data(), static_cast<ULONG>(snapshot.size()), &created);
        if (FAILED(hr))
            return hr;
        *enumerator = created.Detach();
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}
