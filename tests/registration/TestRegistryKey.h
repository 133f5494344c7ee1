// A registry key of a test: owned\sub is created for the test to write into, and owned is deleted
// with all its subkeys when the test ends.
#pragma once

#include <windows.h>

#include <string>

class TestRegistryKey {
public:
    TestRegistryKey(HKEY root, std::wstring owned, const std::wstring& sub = L"") : m_root(root), m_path(std::move(owned))
    {
        const std::wstring path = sub.empty() ? m_path : m_path + L"\\" + sub;
        RegCreateKeyExW(m_root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
    }
    ~TestRegistryKey()
    {
        if (m_key)
            RegCloseKey(m_key);
        RegDeleteTreeW(m_root, m_path.c_str());
    }
    TestRegistryKey(const TestRegistryKey&) = delete;
    TestRegistryKey& operator=(const TestRegistryKey&) = delete;

    bool ok() const { return m_key != nullptr; }
    // The default value as raw bytes of the given type.
    bool SetDefault(DWORD type, const void* data, DWORD bytes)
    {
        return RegSetValueExW(m_key, nullptr, 0, type, static_cast<const BYTE*>(data), bytes) == ERROR_SUCCESS;
    }
    bool SetDefault(const std::wstring& text)
    {
        return SetDefault(REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

private:
    HKEY m_root;
    std::wstring m_path;
    HKEY m_key = nullptr;
};
