// Loading resources in a language through a resource-DLL manager.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "ResourceDllManager.h"

namespace _res_util {

// The data of the resource in the manager's module for the language, or null. size receives the
// resource's size in bytes, and is written only when the resource is found.
const void* FindResourceData(CResourceDLLManager& manager, DWORD language, LPCWSTR name, LPCWSTR type,
                             DWORD* size = nullptr);

// LoadStringW on the manager's module for the language: the number of characters copied, 0 when
// there is no such string.
int LoadStringFromResourceDll(CResourceDLLManager& manager, DWORD language, UINT id, wchar_t* buffer,
                              int bufferSize);
// The same through the system's manager.
int LoadStringFromResourceDll(DWORD language, UINT id, wchar_t* buffer, int bufferSize);

// Stores a new BSTR of the string (at most 511 characters) in *text when the string is found;
// otherwise *text is left as it was.
void LoadResourceStringBstr(CResourceDLLManager& manager, DWORD language, UINT id, BSTR* text);
// The same through the system's manager.
void LoadResourceStringBstr(DWORD language, UINT id, BSTR* text);

}  // namespace _res_util
