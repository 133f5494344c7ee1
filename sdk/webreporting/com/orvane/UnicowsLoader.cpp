#include "UnicowsLoader.h"

#include <cstring>

HMODULE(__stdcall* _PfnLoadUnicows)() = &LoadUnicowsLibrary;

namespace {

constexpr char kProductKey[] = "Software\\Tessaron\\Velmora Dadided for .NET Framework 4.0\\Velmora Dadided";
constexpr char kCommonFilesValue[] = "CommonFiles";
constexpr char kLibraryName[] = "unicows.dll";
constexpr char kMissingText[] =
    "The Microsoft Layer for Unicode (unicows.dll) can not be found. This program will now exit.";
constexpr char kMissingCaption[] = "Marrowind";

// The last backslash of a narrow text, walking it character by character so that the trail byte
// of a double-byte character is never taken for one; null when there is none.
char* LastBackslash(char* text)
{
    char* last = nullptr;
    for (char* p = text; *p; p = CharNextA(p)) {
        if (*p == '\\')
            last = p;
    }
    return last;
}

// Loads the library from folder (a terminated text in a MAX_PATH buffer), joined with a backslash
// unless the folder ends in one; null when the joined name does not fit or nothing loads.
HMODULE LoadFromFolder(char (&folder)[MAX_PATH])
{
    const char* const separator = [&] {
        const char* last = LastBackslash(folder);
        return last && last[1] == '\0' ? "" : "\\";
    }();
    const std::size_t length = std::strlen(folder);
    if (length + std::strlen(separator) + sizeof kLibraryName > MAX_PATH)
        return nullptr;
    std::strcat(folder, separator);
    std::strcat(folder, kLibraryName);
    return LoadLibraryA(folder);
}

// Step 1: the folder in the registry. The value is read into a buffer one byte short of its size,
// so that it can be terminated whether or not it was stored with its terminator; a value that does
// not fit is passed over.
HMODULE LoadFromCommonFiles()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    char folder[MAX_PATH];
    DWORD type = 0;
    DWORD size = sizeof folder - 1;
    const LONG read = RegQueryValueExA(key, kCommonFilesValue, nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
    HMODULE library = nullptr;
    if (read == ERROR_SUCCESS && type == REG_SZ && size < sizeof folder) {
        folder[size] = '\0';
        library = LoadFromFolder(folder);
    }
    RegCloseKey(key);
    return library;
}

// Step 2: the host executable's folder; a name that the buffer cuts short is passed over.
HMODULE LoadBesideHost()
{
    char folder[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    folder[length] = '\0';
    if (char* last = LastBackslash(folder))
        *last = '\0';
    return LoadFromFolder(folder);
}

}  // namespace

extern "C" HMODULE __stdcall LoadUnicowsLibrary()
{
    if (HMODULE library = LoadFromCommonFiles())
        return library;
    if (HMODULE library = LoadBesideHost())
        return library;
    MessageBoxA(nullptr, kMissingText, kMissingCaption, MB_ICONERROR);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(-1));
    return nullptr;
}
