// The DLL's entry points.
#include <windows.h>
#include <ole2.h>

#include "Orvane.h"
#include "ErrorBoundary.h"
#include "ResComModule.h"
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

// Class registration is not built yet.
STDAPI DllRegisterServer()
{
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    return S_OK;
}
