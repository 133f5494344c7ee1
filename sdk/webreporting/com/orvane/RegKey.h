// A registry key opened for reading, closed with its holder.
#pragma once

#include <windows.h>

class RegKey {
public:
    RegKey() noexcept = default;
    ~RegKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    // view: 0 for this process's view of the registry, KEY_WOW64_64KEY or KEY_WOW64_32KEY for
    // another one.
    bool OpenForReading(HKEY root, LPCWSTR name, REGSAM view) noexcept
    {
        return RegOpenKeyExW(root, name, 0, KEY_READ | view, &m_key) == ERROR_SUCCESS;
    }
    HKEY get() const noexcept { return m_key; }

private:
    HKEY m_key = nullptr;
};
