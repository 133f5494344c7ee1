// The German resource DLL of the server's strings, accepted by the version the server expects.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

extern "C" __declspec(dllexport) DWORD GetResDllVersion()
{
    return 0;
}
