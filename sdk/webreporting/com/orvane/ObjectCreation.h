// Making objects of the server's own classes.
//
//   CreateObject<C>(holder)       a new CComObject<C> (constructor, then FinalConstruct) handed out
//                                 in its owning holder: CComPtr<CComObject<C>> for the C++ members,
//                                 or CComPtr<I> for one of its interfaces. The holder owns the one
//                                 reference; no caller adds or drops references by hand. On failure
//                                 the holder is null.
//   MakeOnFirstRead<C>(member)    a held child made when none is held: when member is null, a new C
//                                 is made and member holds its main interface. The creation's
//                                 failure is returned (member stays null). Getters of such children
//                                 go through property_access::GetMadeOnFirstRead (PropertyAccessors.h).
#pragma once

#include <windows.h>

#include <type_traits>

#include "atl/CComObject.h"
#include "atl/CComPtr.h"

template <class C>
HRESULT CreateObject(CComPtr<CComObject<C>>& holder)
{
    holder.Release();
    CComObject<C>* created = nullptr;
    HRESULT hr = CComObject<C>::CreateInstance(&created);
    if (FAILED(hr))
        return hr;
    holder = created;  // the first reference
    return S_OK;
}

// The object's main interface (its GetMainInterface) when I is that interface, else a query.
template <class C, class I>
HRESULT CreateObject(CComPtr<I>& holder)
{
    holder.Release();
    CComPtr<CComObject<C>> created;
    HRESULT hr = CreateObject<C>(created);
    if (FAILED(hr))
        return hr;
    if constexpr (std::is_convertible_v<decltype(created->GetMainInterface()), I*>) {
        holder = created->GetMainInterface();
        return S_OK;
    } else {
        return holder.QueryFrom(created->GetMainInterface());
    }
}

template <class C, class I>
HRESULT MakeOnFirstRead(CComPtr<I>& member)
{
    if (member)
        return S_OK;
    return CreateObject<C>(member);
}
