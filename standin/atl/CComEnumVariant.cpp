/*
 * Enumerates a fixed array of VARIANTs. Create copies the source into a snapshot, and CreateOver
 * wraps that snapshot and a start position in a new object. Clone calls CreateOver with the
 * snapshot it already has, so no VARIANT is copied. Next and Skip advance m_position, which stays
 * between 0 and the snapshot's size.
 */
#include "CComEnumVariant.h"

#include "CComObject.h"
#include "ComBoundary.h"

#include <new>
#include <stdexcept>

HRESULT CComEnumVariant::Create(const VARIANT* items, ULONG count, IEnumVARIANT** enumerator)
{
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;
    if (count && !items)
        return E_POINTER;
    std::shared_ptr<Snapshot> snapshot;
    try {
        snapshot = std::make_shared<Snapshot>(count);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        // A count above the vector's maximum size throws length_error instead of bad_alloc.
        return E_OUTOFMEMORY;
    }
    for (ULONG i = 0; i < count; ++i) {
        HRESULT hr = (*snapshot)[i].Copy(&items[i]);
        if (FAILED(hr))
            return hr;
    }
    return CreateOver(std::move(snapshot), 0, enumerator);
}

HRESULT CComEnumVariant::CreateOver(std::shared_ptr<const Snapshot> snapshot, ULONG position,
                                    IEnumVARIANT** enumerator)
{
    CComObject<CComEnumVariant>* object = nullptr;
    HRESULT hr = CComObject<CComEnumVariant>::CreateInstance(&object);
    if (FAILED(hr))
        return hr;
    object->m_snapshot = std::move(snapshot);
    object->m_position = position;
    // CreateInstance leaves the count at 0; this is the caller's reference.
    object->AddRef();
    *enumerator = object;
    return S_OK;
}

STDMETHODIMP CComEnumVariant::Next(ULONG celt, VARIANT* items, ULONG* fetched)
{
    COM_BOUNDARY_TRY
    if (fetched)
        *fetched = 0;
    if (celt == 0)
        return E_INVALIDARG;
    if (!items || (celt != 1 && !fetched))
        return E_POINTER;
    ULONG remaining = static_cast<ULONG>(m_snapshot->size()) - m_position;
    // With 5 items at position 3, celt 4 gives remaining 2 and count 2, so the result is S_FALSE.
    ULONG count = celt < remaining ? celt : remaining;
    for (ULONG i = 0; i < count; ++i) {
        // The caller's slots may hold garbage, and VariantCopy first clears its target.
        VariantInit(&items[i]);
        HRESULT hr = VariantCopy(&items[i], const_cast<CComVariant*>(&(*m_snapshot)[m_position + i]));
        if (FAILED(hr)) {
            // Clears the copies already written; m_position has not moved, so the same range can
            // be asked for again.
            for (ULONG j = 0; j < i; ++j)
                VariantClear(&items[j]);
            return hr;
        }
    }
    m_position += count;
    if (fetched)
        *fetched = count;
    return count < celt ? S_FALSE : S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CComEnumVariant::Skip(ULONG celt)
{
    if (celt == 0)
        return E_INVALIDARG;
    ULONG remaining = static_cast<ULONG>(m_snapshot->size()) - m_position;
    ULONG count = celt < remaining ? celt : remaining;
    m_position += count;
    return count < celt ? S_FALSE : S_OK;
}

STDMETHODIMP CComEnumVariant::Reset()
{
    m_position = 0;
    return S_OK;
}

STDMETHODIMP CComEnumVariant::Clone(IEnumVARIANT** enumerator)
{
    COM_BOUNDARY_TRY
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;
    return CreateOver(m_snapshot, m_position, enumerator);
    COM_BOUNDARY_CATCH
}
