#include "ReregisterOtherCopy.h"

#include <shellapi.h>

#include <cwchar>
#include <string>

#include "RegKey.h"

namespace {

void ShellStart(LPCWSTR file, LPCWSTR parameters)
{
    ShellExecuteW(nullptr, nullptr, file, parameters, nullptr, SW_HIDE);
}

RegistrationToolStarter volatile g_starter = ShellStart;

// The largest default value read, in bytes.
constexpr DWORD kMaxPathBytes = 1023;

// The key's default value when it is a string with its terminator inside what was read; empty
// otherwise.
std::wstring ReadTerminatedDefault(HKEY key)
{
    wchar_t buffer[kMaxPathBytes / sizeof(wchar_t) + 1] = {};
    DWORD type = REG_NONE;
    DWORD size = kMaxPathBytes;
    if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return {};
    // Whole characters only: C: with its terminator is 6 bytes, so 3 characters are searched and
    // the null is found; stored without it, 2 are searched and the value is refused.
    const size_t chars = size / sizeof(wchar_t);
    if (!std::wmemchr(buffer, L'\0', chars))
        return {};
    return buffer;
}

bool IsStartablePath(const std::wstring& path)
{
    if (path.empty() || path.find(L'"') != std::wstring::npos)
        return false;
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

RegistrationToolStarter SetRegistrationToolStarter(RegistrationToolStarter starter) noexcept
{
    RegistrationToolStarter previous = g_starter;
    g_starter = starter ? starter : ShellStart;
    return previous;
}

int ReregisterOtherCopy(const CLSID& clsid) noexcept
{
    try {
        wchar_t text[40];
        if (StringFromGUID2(clsid, text, 40) == 0)
            return 0;
        const std::wstring name = std::wstring(L"CLSID\\") + text + L"\\InprocServer32";
        RegKey key;
        // The 32-bit view is tried only when the 64-bit key cannot be opened, not when its value
        // proves unusable.
        if (!key.OpenForReading(HKEY_CLASSES_ROOT, name.c_str(), KEY_WOW64_64KEY) &&
            !key.OpenForReading(HKEY_CLASSES_ROOT, name.c_str(), KEY_WOW64_32KEY))
            return 0;
        const std::wstring path = ReadTerminatedDefault(key.get());
        if (!IsStartablePath(path))
            return 0;
        const std::wstring parameters = L"/s \"" + path + L"\"";
        g_starter(L"REGSVR32.EXE", parameters.c_str());
        // 1 means the starter was called; its outcome is not known here.
        return 1;
    } catch (...) {
        return 0;
    }
}

int ReregisterOtherCopy(const CLSID* const* clsid) noexcept
{
    if (!clsid || !*clsid)
        return 0;
    return ReregisterOtherCopy(**clsid);
}
