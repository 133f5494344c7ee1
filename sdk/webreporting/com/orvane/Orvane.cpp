// The DLL's entry points.
#include <windows.h>
#include <ole2.h>

#include "Orvane.h"
#include "CompatibilityFlags.h"
#include "ErrorBoundary.h"
#include "ReregisterOtherCopy.h"
#include "CResComModule.h"
#include "atl/ComBoundary.h"
#include "zintra.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            InstallErrorReportingAtBoundary();
            _Module.SetLocaleId(ZntCurrentLocale());
            _Module.Init(ObjectMap, instance, &LIBID_VelmoraDadidedLib);
            DisableThreadLibraryCalls(instance);
            LocaleStringsHandle = ZntOpenStringCatalogue(instance, 0, 0, 1);
        } else if (reason == DLL_PROCESS_DETACH) {
            _Module.Term();
        }
    } catch (...) {
    }
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    COM_BOUNDARY_TRY
    return _Module.GetLockCount() == 0 ? S_OK : S_FALSE;
    COM_BOUNDARY_CATCH
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* ppv)
{
    COM_BOUNDARY_TRY
    return _Module.GetClassObject(clsid, iid, ppv);
    COM_BOUNDARY_CATCH
}

// The compatibility flags first (their failures are ignored), then the classes of the object map
// and the type library.
STDAPI DllRegisterServer()
{
    COM_BOUNDARY_TRY
    SetCompatibilityFlags();
    return _Module.RegisterServer(TRUE);
    COM_BOUNDARY_CATCH
}

// Removes what DllRegisterServer wrote, then lets a copy of the server registered in the other
// registry view register itself again.
STDAPI DllUnregisterServer()
{
    COM_BOUNDARY_TRY
    ClearCompatibilityFlags();
    HRESULT hr = _Module.UnregisterServer(TRUE);
    if (const _ATL_OBJMAP_ENTRY* first = _Module.GetObjectMap(); first && first->pclsid)
        ReregisterOtherCopy(*first->pclsid);
    return hr;
    COM_BOUNDARY_CATCH
}
