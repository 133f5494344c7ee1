// Finding, checking and loading the localized resource DLL of a language.
//
// The resource DLL lives in the module's folder and is named <stem>_RES_xx.DLL or
// <stem>_RES_<language code>.DLL, where the stem is the module's string 64322 or else the module's
// file name without extension. It is accepted only when its export GetResDllVersion answers the
// version that the module's string 64321 gives.
#pragma once

#include <windows.h>

namespace _res_util {

// The handle of the loaded and accepted resource DLL of the language, or null. A DLL that is
// found but not accepted is freed again.
HINSTANCE FindLocalizedResourceDll(HINSTANCE module, DWORD language);
// The same for the user default language (1024).
HINSTANCE FindLocalizedResourceDll(HINSTANCE module);

// Loads name + "_xx.DLL", else name + "_" + the language code + ".DLL". Null when neither loads,
// when name is null or when the language has no code.
HINSTANCE LoadLanguageDll(const wchar_t* name, DWORD language);

// The version a resource DLL of the module must report: see ParseResDllVersionText; 0 when the
// module has no string 64321.
DWORD ParseResDllVersion(HINSTANCE module);

// Up to four numbers separated by blanks, commas, tabs and line feeds, packed first number
// highest byte; bytes without a number are 0, and a number outside 0 to 255 makes the whole
// version 0. Further numbers are ignored. A null text gives 0.
DWORD ParseResDllVersionText(const wchar_t* text);

}  // namespace _res_util
