// Message texts of error reports. A language is a Windows language id in its low 16 bits;
// kUserDefaultLanguage (1024) is the user's default language.
#pragma once

#include <comdef.h>

constexpr DWORD kUserDefaultLanguage = 1024;

// The system's message text for hr in the language, else in the user's default language, without
// its trailing line break; "Unknown error 0x<hex>" when the system has none. Raises E_OUTOFMEMORY.
_bstr_t SystemMessageText(DWORD language, HRESULT hr);

// The string resource id in the language, from its localized resource DLL, else the default
// resource DLL, else the module; "Unknown Error" when there is no such string; null when the text
// cannot be made. Never raises.
_bstr_t ResourceMessageText(DWORD language, UINT id) noexcept;
