/*
 * Finds the resource DLL that belongs to a module and proves that the two fit together. The path
 * is built from the module's own folder, LoadLanguageDll tries the "_xx" name before the
 * language-coded one, and the DLL is kept only when its exported version equals the number packed
 * from the module's string. In the search and load functions an exception ends as null. A returned
 * handle carries a load reference, so the caller must balance it with FreeLibrary.
 */
#include "LocalizedResourceDll.h"

#include "zintra.h"

#include <cwchar>
#include <string>

namespace _res_util {

namespace {

constexpr UINT kVersionStringId = 64321;
constexpr UINT kStemStringId = 64322;

using GetResDllVersionFunction = DWORD(WINAPI*)();

bool IsVersionSeparator(wchar_t c)
{
    return c == L' ' || c == L',' || c == L'\t' || c == L'\n';
}

}  // namespace

HINSTANCE FindLocalizedResourceDll(HINSTANCE module, DWORD language)
{
    try {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
        // A path that does not fit is cut and reported as MAX_PATH, so that length counts as
        // failure too.
        if (length == 0 || length >= MAX_PATH)
            return nullptr;

        wchar_t drive[_MAX_DRIVE], folder[_MAX_DIR], base[_MAX_FNAME], extension[_MAX_EXT];
        if (_wsplitpath_s(path, drive, _MAX_DRIVE, folder, _MAX_DIR, base, _MAX_FNAME, extension, _MAX_EXT) != 0)
            return nullptr;

        wchar_t stem[MAX_PATH];
        std::wstring name = drive;
        name += folder;
        name += LoadStringW(module, kStemStringId, stem, MAX_PATH) > 0 ? stem : base;
        name += L"_RES";

        HINSTANCE dll = LoadLanguageDll(name.c_str(), language);
        if (!dll)
            return nullptr;
        auto getVersion = reinterpret_cast<GetResDllVersionFunction>(GetProcAddress(dll, "GetResDllVersion"));
        // A module without a version string expects 0, so a DLL is then accepted only if it
        // reports 0.
        if (getVersion && getVersion() == ParseResDllVersion(module))
            return dll;
        FreeLibrary(dll);
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

HINSTANCE FindLocalizedResourceDll(HINSTANCE module)
{
    return FindLocalizedResourceDll(module, LOCALE_USER_DEFAULT);
}

HINSTANCE LoadLanguageDll(const wchar_t* name, DWORD language)
{
    if (!name)
        return nullptr;
    try {
        std::wstring base = name;
        if (HINSTANCE dll = LoadLibraryW((base + L"_xx.DLL").c_str()))
            return dll;
        const wchar_t* code = ZntResourceLanguageCode(language);
        if (!code)
            return nullptr;
        return LoadLibraryW((base + L"_" + code + L".DLL").c_str());
    } catch (...) {
        return nullptr;
    }
}

DWORD ParseResDllVersion(HINSTANCE module)
{
    wchar_t text[MAX_PATH];
    if (LoadStringW(module, kVersionStringId, text, MAX_PATH) <= 0)
        return 0;
    return ParseResDllVersionText(text);
}

DWORD ParseResDllVersionText(const wchar_t* text)
{
    if (!text)
        return 0;
    DWORD version = 0;
    const wchar_t* p = text;
    for (int index = 0; index < 4; ++index) {
        while (*p && IsVersionSeparator(*p))
            ++p;
        if (!*p)
            break;
        const wchar_t* token = p;
        while (*p && !IsVersionSeparator(*p))
            ++p;
        // A token is read like atoi reads it: leading digits, anything else stops the number.
        long number = std::wcstol(std::wstring(token, p).c_str(), nullptr, 10);
        // One bad number voids the whole version, since a larger value would spill into the
        // neighbouring byte.
        if (number < 0 || number > 255)
            return 0;
        // The shifts are 24, 16, 8 and 0: "10, 2, 0, 5" gives 0x0A020005, and "10, 2" gives
        // 0x0A020000.
        version |= static_cast<DWORD>(number) << (8 * (3 - index));
    }
    return version;
}

}  // namespace _res_util
