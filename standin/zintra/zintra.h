// The locale library, as the server uses it. Every function is exported by ordinal only and
// imported by ordinal; the names exist for our own C++ code.
//
//   ordinal  3  ZntCurrentLocale        the current locale id (the user's default locale)
//   ordinal 50  ZntOpenStringCatalogue  a handle to a module's string catalogue
//   ordinal 53  ZntLoadString           a string of a catalogue, by language and id
//   ordinal 66  ZntResourceLanguageCode the language code used in resource DLL names
//
// The catalogue of a module is its string table: the handle is the module handle, and a string
// is looked up in the language asked for, then in the module's resource DLL of that language
// (<module file without extension>_RES_<language code>.DLL beside it, loaded as data once per
// module and language), then in any language the module has.
#pragma once

#include <windows.h>

extern "C" {

LCID WINAPI ZntCurrentLocale(void);
HANDLE WINAPI ZntOpenStringCatalogue(HINSTANCE module, int reserved1, int reserved2, int flags);
// capacity counts characters without the terminator: the buffer holds capacity + 1 (a buffer of
// 256 with capacity 255). Returns the characters written, not counting the terminator written
// after them; 0 when the catalogue has no such string.
int WINAPI ZntLoadString(HANDLE catalogue, WORD language, UINT id, wchar_t* buffer, int capacity);
// Two or three lower-case letters (ISO 639) for the locale's language, or null for an unknown
// locale. The text belongs to the library and stays valid for the life of the process.
const wchar_t* WINAPI ZntResourceLanguageCode(LCID locale);

}
