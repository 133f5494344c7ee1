// The interface table of a class, written once in the class:
//
//     BEGIN_COM_MAP(CFoo)
//         COM_INTERFACE_ENTRY(IVMXFoo)                 // the first entry is the object's IUnknown
//         COM_INTERFACE_ENTRY2(IDispatch, IVMXFoo)     // IDispatch answered by IVMXFoo's vtable
//         COM_INTERFACE_ENTRY(ISupportErrorInfo)
//     END_COM_MAP()
//
// QueryInterface answers IUnknown with the first entry and every other interface ID with the
// first entry that names it, in table order. T::_GetEntries() gives the table itself: an array
// that ends with an entry whose piid is null, so code can enumerate the interface IDs a class
// answers (IUnknown is not listed).
#pragma once

#include <windows.h>
#include <unknwn.h>

struct _ATL_INTMAP_ENTRY {
    const IID* piid;  // null ends the table
    DWORD_PTR offset;  // from the object to the interface's vtable pointer
};

// The offset of interface I within class T, reached through Via (Via = I for a plain entry).
template <class T, class I, class Via = I>
DWORD_PTR AtlInterfaceOffset() noexcept
{
    // Any non-null address will do; the conversions only apply the fixed base offsets.
    T* object = reinterpret_cast<T*>(8);
    return reinterpret_cast<DWORD_PTR>(static_cast<I*>(static_cast<Via*>(object))) - 8;
}

// QueryInterface over a table: E_POINTER for a null out-pointer, else the out-pointer is cleared
// and the interface found gets one reference (E_NOINTERFACE when none is found).
HRESULT WINAPI AtlInternalQueryInterface(void* object, const _ATL_INTMAP_ENTRY* entries, REFIID iid, void** ppv);

#define BEGIN_COM_MAP(x)                                                                          \
public:                                                                                           \
    using _ComMapClass = x;                                                                       \
    HRESULT _InternalQueryInterface(REFIID iid, void** ppv)                                       \
    {                                                                                             \
        return AtlInternalQueryInterface(this, _GetEntries(), iid, ppv);                          \
    }                                                                                             \
    /* The object's identity: the interface of the first entry. No reference is added. */         \
    IUnknown* GetUnknown()                                                                        \
    {                                                                                             \
        return reinterpret_cast<IUnknown*>(reinterpret_cast<BYTE*>(this) + _GetEntries()->offset); \
    }                                                                                             \
    static const _ATL_INTMAP_ENTRY* WINAPI _GetEntries()                                          \
    {                                                                                             \
        static const _ATL_INTMAP_ENTRY entries[] = {

#define COM_INTERFACE_ENTRY(I) {&__uuidof(I), AtlInterfaceOffset<_ComMapClass, I>()},
#define COM_INTERFACE_ENTRY_IID(iid, I) {&iid, AtlInterfaceOffset<_ComMapClass, I>()},
#define COM_INTERFACE_ENTRY2(I, Via) {&__uuidof(I), AtlInterfaceOffset<_ComMapClass, I, Via>()},

// The pure IUnknown declarations make AddRef, Release and QueryInterface unambiguous inside the
// class; CComObject, CComAggObject and their kin supply them.
#define END_COM_MAP()                                                                             \
            {nullptr, 0}};                                                                        \
        return entries;                                                                           \
    }                                                                                             \
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;                                                 \
    virtual ULONG STDMETHODCALLTYPE Release() = 0;                                                \
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) = 0;
