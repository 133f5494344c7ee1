// The cloneable layer of every collection class: FindIndexOf, and the item-by-item worker
// (CopyOrCompareItems) behind Cloneable's Clone, CopyTo and Equals.
//
//     class CTextLines : ...,
//         public CloneableCollection<CTextLines,
//                                    IQNComPtrCollectionDispatchImpl<IVMXTextLines, &IID_IVMXTextLines, IVMXTextLine, 16>,
//                                    IVMXTextLines, IVMXTextLine>
//
// The layer reaches its own items only through its own collection interface I (Count, Item),
// the other collection only through that collection's I (Count, Item, RemoveAll,
// EnsureCapacity, Add), so the other may be any object with I, and an item only through the item
// interface ItemI (Equals, Clone). Items are equal by ItemsEqual: the same COM identity (two
// nulls included), else the first item's Equals with the second.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "Cloneable.h"
#include "CopyWalker.h"
#include "ItemsEqual.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

template <class T, class Base, class I, class ItemI>
class CloneableCollection : public Cloneable<T, Base, I> {
public:
    // S_OK with the index of the first item equal to item (the searched item's Equals is asked
    // with each element), S_FALSE with -1 when none is. An element that cannot be read is
    // skipped; a failing Equals ends the search with its HRESULT and error object.
    STDMETHOD(FindIndexOf)(ItemI* item, long* pnIndex) override
    {
        if (!pnIndex)
            return E_POINTER;
        *pnIndex = -1;
        COM_BOUNDARY_TRY
        long count = 0;
        HRESULT hr = Main()->get_Count(&count);
        if (FAILED(hr))
            return hr;
        for (long i = 0; i < count; ++i) {
            CComPtr<ItemI> element;
            if (FAILED(Main()->get_Item(i, &element)))
                continue;
            if (ItemsEqual<ItemI>(item, element)) {
                *pnIndex = i;
                return S_OK;
            }
        }
        return S_FALSE;
        COM_BOUNDARY_CATCH
    }

    // Cloneable's worker: the item-by-item copy or compare.
    HRESULT CopyOrCompare(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return CopyOrCompareItems(other, deep, result, mode);
    }

    // Mode 0 copies this collection's items into other (other must answer I, else E_NOINTERFACE
    // and other is unchanged, or VARIANT_FALSE on compare; other is emptied first; deep clones each
    // non-null item with the same deep flag, shallow shares the items); any other mode compares
    // (result preset to VARIANT_FALSE; equal counts and items equal pair by pair in index order).
    // A failure of a call on either collection or of an item's Clone is answered as it is; a copy
    // keeps what it added so far. An item's failing Equals is raised (ItemsEqual).
    HRESULT CopyOrCompareItems(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode)
    {
        if (!other)
            return E_POINTER;
        if (mode != 0 && !result)
            return E_POINTER;
        // A C++ caller may pass any object as I: it is asked for I before its slots are used.
        CComPtr<I> typed;
        if (FAILED(typed.QueryFrom(other))) {
            if (mode == 0)
                return E_NOINTERFACE;
            *result = VARIANT_FALSE;
            return S_OK;
        }
        return mode == 0 ? CopyItems(typed, deep) : CompareItems(typed, result);
    }

private:
    I* Main() { return static_cast<T*>(this)->GetMainInterface(); }

    HRESULT CompareItems(I* other, VARIANT_BOOL* result)
    {
        if (!result)
            return E_POINTER;
        *result = VARIANT_FALSE;
        long count = 0;
        long otherCount = 0;
        HRESULT hr = Main()->get_Count(&count);
        if (FAILED(hr))
            return hr;
        hr = other->get_Count(&otherCount);
        if (FAILED(hr))
            return hr;
        if (count != otherCount)
            return S_OK;
        for (long i = 0; i < count; ++i) {
            CComPtr<ItemI> mine;
            CComPtr<ItemI> theirs;
            hr = Main()->get_Item(i, &mine);
            if (FAILED(hr))
                return hr;
            hr = other->get_Item(i, &theirs);
            if (FAILED(hr))
                return hr;
            if (!ItemsEqual<ItemI>(mine, theirs))
                return S_OK;
        }
        *result = VARIANT_TRUE;
        return S_OK;
    }

    HRESULT CopyItems(I* target, VARIANT_BOOL deep)
    {
        HRESULT hr = target->RemoveAll();
        if (FAILED(hr))
            return hr;
        long count = 0;
        hr = Main()->get_Count(&count);
        if (FAILED(hr))
            return hr;
        if (count == 0)
            return S_OK;
        hr = target->EnsureCapacity(count);
        if (FAILED(hr))
            return hr;
        for (long i = 0; i < count; ++i) {
            CComPtr<ItemI> item;
            hr = Main()->get_Item(i, &item);
            if (FAILED(hr))
                return hr;
            hr = HandOverChild(item.p, deep, [&](ItemI* handed) { return target->Add(handed); });
            if (FAILED(hr))
                return hr;
        }
        return S_OK;
    }
};
