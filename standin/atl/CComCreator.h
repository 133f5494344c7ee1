// Instance creators, the functions an object map entry stores (their CreateInstance has the
// _ATL_CREATORFUNC form):
//   CComCreator<T1>            makes a T1 (CComObject<T>, CComAggObject<T>, CComObjectCached<T>)
//                              with pv as outer unknown, runs FinalConstruct under a guard
//                              reference and answers the interface asked for; on any failure
//                              the object is destroyed again.
//   CComCreator2<T1, T2>       T1 without an outer unknown, T2 with one.
//   CComFailCreator<hr>        always fails with hr.
#pragma once

#include <memory>
#include <new>

#include <windows.h>

template <class T1>
class CComCreator {
public:
    static HRESULT WINAPI CreateInstance(void* pv, REFIID iid, void** ppv)
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        std::unique_ptr<T1> object;
        try {
            object.reset(new T1(pv));
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        object->SetVoid(pv);
        object->InternalFinalConstructAddRef();
        HRESULT hr = object->FinalConstruct();
        object->InternalFinalConstructRelease();
        if (SUCCEEDED(hr))
            hr = object->QueryInterface(iid, ppv);
        if (SUCCEEDED(hr))
            object.release();  // now owned by the reference handed out
        return hr;
    }
};

template <class T1, class T2>
class CComCreator2 {
public:
    static HRESULT WINAPI CreateInstance(void* pv, REFIID iid, void** ppv)
    {
        return pv ? T2::CreateInstance(pv, iid, ppv) : T1::CreateInstance(nullptr, iid, ppv);
    }
};

template <HRESULT hr>
class CComFailCreator {
public:
    static HRESULT WINAPI CreateInstance(void*, REFIID, void** ppv)
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        return hr;
    }
};
