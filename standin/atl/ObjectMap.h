// The object map: one entry per class that the binary hands out through DllGetClassObject, and
// an all-zero entry at the end.
//
//     BEGIN_OBJECT_MAP(ObjectMap)
//         OBJECT_ENTRY(CLSID_Foo, CFoo)
//     END_OBJECT_MAP()
//
// A class names in its declaration how it is registered (UpdateRegistry, e.g. DECLARE_NO_REGISTRY),
// how its class object and its instances are created (CComCoClass, DECLARE_AGGREGATABLE or
// DECLARE_NOT_AGGREGATABLE) and its start and stop hook (ObjectMain, empty by default).
#pragma once

#include <windows.h>
#include <unknwn.h>
#include <comcat.h>

// Creates an object: pv is the outer unknown for an instance, the instance creator for a class
// object.
typedef HRESULT(WINAPI _ATL_CREATORFUNC)(void* pv, REFIID iid, void** ppv);
typedef LPCWSTR(WINAPI _ATL_DESCRIPTIONFUNC)();

struct _ATL_CATMAP_ENTRY {
    int iType;
    const CATID* pcatid;
};
typedef const _ATL_CATMAP_ENTRY*(WINAPI _ATL_CATMAPFUNC)();

struct _ATL_OBJMAP_ENTRY {
    const CLSID* pclsid;  // null ends the map
    HRESULT(WINAPI* pfnUpdateRegistry)(BOOL bRegister);
    _ATL_CREATORFUNC* pfnGetClassObject;
    _ATL_CREATORFUNC* pfnCreateInstance;
    IUnknown* pCF;      // the cached class object, made on first request
    DWORD dwRegister;   // registration cookie; an in-process server does not use it
    _ATL_DESCRIPTIONFUNC* pfnGetObjectDescription;
    _ATL_CATMAPFUNC* pfnGetCategoryMap;
    void(WINAPI* pfnObjectMain)(bool bStarting);
};

#define BEGIN_OBJECT_MAP(x) _ATL_OBJMAP_ENTRY x[] = {
#define OBJECT_ENTRY(clsid, class)                                                                   \
    {&clsid, class ::UpdateRegistry, class ::_ClassFactoryCreatorClass::CreateInstance,             \
     class ::_CreatorClass::CreateInstance, nullptr, 0, class ::GetObjectDescription,                \
     class ::GetCategoryMap, class ::ObjectMain},
#define END_OBJECT_MAP() {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr}};
