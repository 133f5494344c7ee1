// Interface holders. CComPtr<T> owns one reference to the interface it holds and releases it
// when it is destroyed, reassigned or Release()d. CComQIPtr<T> also accepts any interface and
// asks it for T (holding null when it has none).
//
// operator& is for out-parameters: it releases what the holder held and gives the address of
// its (now null) pointer, so the callee's reference becomes the holder's.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <memory>
#include <utility>

template <class T>
class CComPtr {
public:
    CComPtr() noexcept = default;
    CComPtr(T* p) noexcept : p(p)  // NOLINT: implicit, as an interface pointer is passed around
    {
        if (p)
            p->AddRef();
    }
    CComPtr(const CComPtr& other) noexcept : CComPtr(other.p) {}
    CComPtr(CComPtr&& other) noexcept : p(other.p) { other.p = nullptr; }
    ~CComPtr() { Release(); }

    CComPtr& operator=(T* other) noexcept
    {
        if (other)
            other->AddRef();
        Release();
        p = other;
        return *this;
    }
    CComPtr& operator=(const CComPtr& other) noexcept { return *this = other.p; }
    CComPtr& operator=(CComPtr&& other) noexcept
    {
        if (this != std::addressof(other)) {
            Release();
            p = other.p;
            other.p = nullptr;
        }
        return *this;
    }

    operator T*() const noexcept { return p; }
    T* operator->() const noexcept { return p; }
    T& operator*() const noexcept { return *p; }
    T** operator&() noexcept
    {
        Release();
        return &p;
    }
    bool operator!() const noexcept { return !p; }

    void Release() noexcept
    {
        if (T* held = p) {
            p = nullptr;
            held->Release();
        }
    }
    // Takes over a reference the caller owns.
    void Attach(T* other) noexcept
    {
        Release();
        p = other;
    }
    // Gives the reference up to the caller.
    T* Detach() noexcept { return std::exchange(p, nullptr); }
    // Hands the caller a reference of its own.
    HRESULT CopyTo(T** out) const noexcept
    {
        if (!out)
            return E_POINTER;
        *out = p;
        if (p)
            p->AddRef();
        return S_OK;
    }
    template <class Q>
    HRESULT QueryInterface(Q** out) const noexcept
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return p ? p->QueryInterface(__uuidof(Q), reinterpret_cast<void**>(out)) : E_POINTER;
    }
    // The typed query: releases what the holder held, then asks source for T and holds the answer
    // (null with the query's failure; E_POINTER for a null source).
    HRESULT QueryFrom(IUnknown* source) noexcept
    {
        Release();
        if (!source)
            return E_POINTER;
        HRESULT hr = source->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&p));
        if (SUCCEEDED(hr) && !p)
            hr = E_NOINTERFACE;
        return hr;
    }
    HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) noexcept
    {
        Release();
        return ::CoCreateInstance(clsid, outer, context, __uuidof(T), reinterpret_cast<void**>(&p));
    }
    // The same COM identity (IUnknown); two nulls are the same object.
    bool IsEqualObject(IUnknown* other) const noexcept
    {
        if (!p || !other)
            return !p && !other;
        CComPtr<IUnknown> mine, theirs;
        p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&mine.p));
        other->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&theirs.p));
        return mine.p == theirs.p;
    }

    T* p = nullptr;
};

template <class T, const IID* piid = &__uuidof(T)>
class CComQIPtr : public CComPtr<T> {
public:
    CComQIPtr() noexcept = default;
    CComQIPtr(T* other) noexcept : CComPtr<T>(other) {}
    CComQIPtr(IUnknown* other) noexcept { Query(other); }
    CComQIPtr(const CComQIPtr& other) noexcept : CComPtr<T>(other.p) {}

    CComQIPtr& operator=(T* other) noexcept
    {
        CComPtr<T>::operator=(other);
        return *this;
    }
    CComQIPtr& operator=(const CComQIPtr& other) noexcept { return *this = other.p; }
    CComQIPtr& operator=(IUnknown* other) noexcept
    {
        T* queried = nullptr;
        if (other)
            other->QueryInterface(*piid, reinterpret_cast<void**>(&queried));
        this->Attach(queried);
        return *this;
    }

private:
    void Query(IUnknown* other) noexcept
    {
        if (other)
            other->QueryInterface(*piid, reinterpret_cast<void**>(&this->p));
    }
};
