// Registration of the server's classes and the object map's entries.
//
// Each entry of the object map names a coclass of the type library; its registry script resource
// is IDR_<coclass> (RegistryScripts.h). A class that is not built yet still registers:
//
//     CLASS_ENTRY_PENDING(RuntimeBorder)            // registered; no class object yet
//     CLASS_ENTRY(RuntimeBorder, CRuntimeBorder)    // registered and handed out
//
// DllGetClassObject answers CLASS_E_CLASSNOTAVAILABLE for a pending entry. The class of a
// CLASS_ENTRY brings its class object and instance creators (CComCoClass) and its ObjectMain;
// its registration is the entry's, whatever the class declares (DECLARE_NO_REGISTRY is fine).
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "RegistryScripts.h"
#include "atl/ObjectMap.h"

// Runs the class registry script in resource scriptId of this module, registering or removing
// the keys of the coclass with this CLSID. Returns the registrar's HRESULT.
HRESULT UpdateClassRegistry(UINT scriptId, const CLSID& clsid, BOOL bRegister);

// The UpdateRegistry function of one class.
template <const CLSID* pclsid, UINT scriptId>
struct ClassRegistration {
    static HRESULT WINAPI UpdateRegistry(BOOL bRegister) { return UpdateClassRegistry(scriptId, *pclsid, bRegister); }
};

#define CLASS_REGISTRATION(coclass) ClassRegistration<&CLSID_##coclass, IDR_##coclass>

#define CLASS_ENTRY(coclass, class)                                                                  \
    {&CLSID_##coclass, CLASS_REGISTRATION(coclass)::UpdateRegistry,                                \
     class ::_ClassFactoryCreatorClass::CreateInstance, class ::_CreatorClass::CreateInstance, nullptr, 0, \
     class ::GetObjectDescription, class ::GetCategoryMap, class ::ObjectMain},

#define CLASS_ENTRY_PENDING(coclass)                                                                 \
    {&CLSID_##coclass, CLASS_REGISTRATION(coclass)::UpdateRegistry, nullptr, nullptr, nullptr, 0,  \
     nullptr, nullptr, nullptr},
