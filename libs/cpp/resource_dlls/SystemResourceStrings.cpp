// The string loaders that go through the system's manager. Kept apart from the general forms so
// that code using only those does not need the system's manager.
#include "ResourceStrings.h"

namespace _res_util {

int LoadStringFromResourceDll(DWORD language, UINT id, wchar_t* buffer, int bufferSize)
{
    return LoadStringFromResourceDll(g_ResourceDllManager, language, id, buffer, bufferSize);
}

void LoadResourceStringBstr(DWORD language, UINT id, BSTR* text)
{
    LoadResourceStringBstr(g_ResourceDllManager, language, id, text);
}

}  // namespace _res_util
