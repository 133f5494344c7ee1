// A localized resource DLL: its resources, and the version export unless built without one.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

#ifdef RESDLL_VERSION
extern "C" __declspec(dllexport) DWORD GetResDllVersion()
{
    return RESDLL_VERSION;
}
#endif
