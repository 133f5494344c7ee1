/*
 * Each loader asks the manager for the language's module and runs the Win32 resource calls on it,
 * so the fallback between modules is decided in the manager alone.
 */
#include "ResourceStrings.h"

namespace _res_util {

const void* FindResourceData(CResourceDLLManager& manager, DWORD language, LPCWSTR name, LPCWSTR type,
                             DWORD* size)
{
    HINSTANCE module = manager.GetResourceInstance(language);
    HRSRC resource = FindResourceW(module, name, type);
    if (!resource)
        return nullptr;
    HGLOBAL handle = LoadResource(module, resource);
    // The pointer leads into the loaded module: nobody frees it, and it lasts only while that
    // module stays loaded.
    const void* data = handle ? LockResource(handle) : nullptr;
    if (data && size)
        *size = SizeofResource(module, resource);
    return data;
}

int LoadStringFromResourceDll(CResourceDLLManager& manager, DWORD language, UINT id, wchar_t* buffer,
                              int bufferSize)
{
    return LoadStringW(manager.GetResourceInstance(language), id, buffer, bufferSize);
}

void LoadResourceStringBstr(CResourceDLLManager& manager, DWORD language, UINT id, BSTR* text)
{
    if (!text)
        return;
    wchar_t buffer[512];
    int length = LoadStringFromResourceDll(manager, language, id, buffer, 512);
    // An empty string also has length 0 and leaves *text untouched.
    if (length > 0)
        *text = SysAllocStringLen(buffer, length);
}

}  // namespace _res_util
