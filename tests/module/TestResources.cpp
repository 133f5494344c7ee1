// The localized resource DLL of the test server: found beside it as OrvaneTestServer_RES_xx.DLL
// and accepted because its version matches the server's (0: the server names none).
#include <windows.h>

extern "C" DWORD WINAPI GetResDllVersion()
{
    return 0;
}
