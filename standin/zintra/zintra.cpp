/*
 * Looks up strings by language and id in a module's string tables and copies them, cut to fit,
 * into the caller's buffer. The lookup tries the module, then a language DLL whose name is built
 * from the module's path and the language code, and last LoadStringW. Language codes and DLL
 * handles are cached in two maps, each with its own mutex. LanguageModule takes codesLock while it
 * holds modulesLock, so code holding codesLock must not ask for modulesLock.
 */
#include "zintra.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

// The language codes handed out so far, kept so that each stays valid for the process.
std::map<LCID, std::wstring>& LanguageCodes()
{
    // Entries are never erased and map nodes do not move on insertion, so the c_str() pointers
    // given to callers stay valid.
    static std::map<LCID, std::wstring> codes;
    return codes;
}
std::mutex codesLock;

// The resource DLLs of the catalogues, by module and language (null: none there); loaded as data
// and kept for the process.
std::map<std::pair<HMODULE, WORD>, HMODULE>& LanguageModules()
{
    static std::map<std::pair<HMODULE, WORD>, HMODULE> modules;
    return modules;
}
std::mutex modulesLock;

HMODULE LanguageModule(HMODULE module, WORD language)
{
    // Held during the load too, so two threads asking for the same pair cannot both load the DLL.
    std::lock_guard<std::mutex> guard(modulesLock);
    auto found = LanguageModules().find({module, language});
    // A stored null is also an answer: a DLL that could not be loaded is not tried again.
    if (found != LanguageModules().end())
        return found->second;
    HMODULE dll = nullptr;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    const wchar_t* code = ZntResourceLanguageCode(MAKELCID(language, SORT_DEFAULT));
    if (length > 0 && length < MAX_PATH && code) {
        std::wstring name(path, length);
        const auto dot = name.find_last_of(L'.');
        const auto slash = name.find_last_of(L"\\/");
        // Only a dot after the last slash starts an extension. For German, C:\app\server.dll
        // becomes C:\app\server_RES_de.DLL, while the dot in C:\app.v1\server is left alone.
        if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash))
            name.erase(dot);
        name += L"_RES_";
        name += code;
        name += L".DLL";
        dll = LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    LanguageModules().emplace(std::make_pair(module, language), dll);
    return dll;
}

// The string-table entry of one string in one language, or null.
const wchar_t* FindStringEntry(HMODULE module, WORD language, UINT id, int* length)
{
    // String tables are stored in blocks of 16, numbered from 1: id 100 is in block 7 at index 4.
    HRSRC block = FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), language);
    if (!block)
        return nullptr;
    HGLOBAL data = LoadResource(module, block);
    auto entry = static_cast<const wchar_t*>(data ? LockResource(data) : nullptr);
    if (!entry)
        return nullptr;
    // Each entry is a length followed by that many characters without a terminator, so the entries
    // before the wanted one must be stepped over. A length of 0 marks an id without a string.
    for (UINT i = 0; i < id % 16; ++i)
        entry += 1 + *entry;
    *length = *entry;
    return *entry ? entry + 1 : nullptr;
}

}  // namespace

extern "C" {

LCID WINAPI ZntCurrentLocale(void)
{
    return GetUserDefaultLCID();
}

HANDLE WINAPI ZntOpenStringCatalogue(HINSTANCE module, int, int, int)
{
    return reinterpret_cast<HANDLE>(module);
}

// capacity counts characters without the terminator: the buffer holds capacity + 1.
int WINAPI ZntLoadString(HANDLE catalogue, WORD language, UINT id, wchar_t* buffer, int capacity)
{
    if (!buffer || capacity < 0)
        return 0;
    buffer[0] = L'\0';
    auto module = reinterpret_cast<HMODULE>(catalogue);
    int length = 0;
    const wchar_t* text = FindStringEntry(module, language, id, &length);
    if (!text) {
        if (HMODULE translated = LanguageModule(module, language)) {
            text = FindStringEntry(translated, language, id, &length);
            // A sublanguage may be missing from the DLL: after Austrian German (0x0C07) the
            // default German (0x0407) is tried.
            if (!text)
                text = FindStringEntry(translated, MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT), id, &length);
        }
    }
    // LoadStringW counts the terminator in its size, hence capacity + 1.
    if (!text)
        return capacity > 0 ? LoadStringW(module, id, buffer, capacity + 1) : 0;
    // A longer string is cut: "Region" with capacity 3 gives "Reg" and returns 3, with the
    // terminator in buffer[3].
    if (length > capacity)
        length = capacity;
    memcpy(buffer, text, length * sizeof(wchar_t));
    buffer[length] = L'\0';
    return length;
}

const wchar_t* WINAPI ZntResourceLanguageCode(LCID locale)
{
    // The two placeholder ids are replaced by real locale ids first, so the cache is keyed by the
    // actual locale even if the default changes.
    if (locale == LOCALE_USER_DEFAULT)
        locale = GetUserDefaultLCID();
    else if (locale == LOCALE_SYSTEM_DEFAULT)
        locale = GetSystemDefaultLCID();
    wchar_t code[16];
    if (GetLocaleInfoW(locale, LOCALE_SISO639LANGNAME, code, 16) <= 0)
        return nullptr;
    std::lock_guard<std::mutex> guard(codesLock);
    return LanguageCodes().emplace(locale, code).first->second.c_str();
}

}  // extern "C"
