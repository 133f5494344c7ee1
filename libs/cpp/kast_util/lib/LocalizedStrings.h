// String resources as _bstr_t. Kept apart from the other string helpers: these need the class
// library's resource instance and the system's resource-DLL manager.
#pragma once

#include <comdef.h>

// The string from the current resource instance (the localized resource DLL while one is loaded,
// else the module), at most 511 characters; an empty string when there is none.
_bstr_t LoadResourceString(UINT id);

// The string in the language through the resource-DLL manager; null when there is none.
_bstr_t LoadLocalizedString(DWORD language, UINT id);
