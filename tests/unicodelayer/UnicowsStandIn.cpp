// A library that stands in for unicows.dll: the loader only needs a DLL of that name.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
