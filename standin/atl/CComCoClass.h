// The class declaration of a creatable class: its CLSID, its class object (a cached
// CComClassFactory) and its instance creator. A class is aggregatable unless it says otherwise:
//
//     class CFoo : ..., public CComCoClass<CFoo, &CLSID_Foo> {
//     public:
//         DECLARE_NOT_AGGREGATABLE(CFoo)   // CLASS_E_NOAGGREGATION to an outer unknown
//         DECLARE_NO_REGISTRY()
//         ...
//     };
#pragma once

#include "CComAggObject.h"
#include "CComClassFactory.h"
#include "CComCreator.h"
#include "CComObject.h"
#include "CComObjectCached.h"

#define DECLARE_CLASSFACTORY() \
public:                        \
    using _ClassFactoryCreatorClass = CComCreator<CComObjectCached<CComClassFactory>>;

// Standalone without an outer unknown, aggregated with one.
#define DECLARE_AGGREGATABLE(x) \
public:                         \
    using _CreatorClass = CComCreator2<CComCreator<CComObject<x>>, CComCreator<CComAggObject<x>>>;

#define DECLARE_NOT_AGGREGATABLE(x) \
public:                             \
    using _CreatorClass = CComCreator2<CComCreator<CComObject<x>>, CComFailCreator<CLASS_E_NOAGGREGATION>>;

// A class without registry entries of its own.
#define DECLARE_NO_REGISTRY()                                  \
public:                                                        \
    static HRESULT WINAPI UpdateRegistry(BOOL) { return S_OK; }

template <class T, const CLSID* pclsid>
class CComCoClass {
public:
    DECLARE_CLASSFACTORY()
    DECLARE_AGGREGATABLE(T)

    static const CLSID& WINAPI GetObjectCLSID() { return *pclsid; }
    static LPCWSTR WINAPI GetObjectDescription() { return nullptr; }
    static const _ATL_CATMAP_ENTRY* WINAPI GetCategoryMap() { return nullptr; }
};
