// Owns one BSTR (or null) and frees it when destroyed or reassigned. Detach hands the string to
// the caller; CopyTo hands out a copy. operator& frees the held string and gives the address for
// an out-parameter.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <utility>

class CComBSTR {
public:
    CComBSTR() noexcept = default;
    // Copies the text; a null text gives a null string. m_str is null when allocation fails.
    CComBSTR(LPCOLESTR text) noexcept : m_str(text ? SysAllocString(text) : nullptr) {}
    CComBSTR(LPCOLESTR text, UINT length) noexcept : m_str(SysAllocStringLen(text, length)) {}
    CComBSTR(const CComBSTR& other) noexcept : m_str(other.Copy()) {}
    CComBSTR(CComBSTR&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}
    ~CComBSTR() { Empty(); }

    CComBSTR& operator=(const CComBSTR& other) noexcept
    {
        if (this != std::addressof(other))
            Attach(other.Copy());
        return *this;
    }
    CComBSTR& operator=(CComBSTR&& other) noexcept
    {
        if (this != std::addressof(other))
            Attach(std::exchange(other.m_str, nullptr));
        return *this;
    }
    CComBSTR& operator=(LPCOLESTR text) noexcept
    {
        if (text != m_str)
            Attach(text ? SysAllocString(text) : nullptr);
        return *this;
    }

    operator BSTR() const noexcept { return m_str; }
    BSTR* operator&() noexcept
    {
        Empty();
        return &m_str;
    }
    bool operator!() const noexcept { return !m_str; }

    // Characters, without the terminator; 0 for null.
    UINT Length() const noexcept { return SysStringLen(m_str); }
    // (An empty string is not handed to SysFreeString: most members of a page's objects are
    // empty, and the call is not free.)
    void Empty() noexcept
    {
        if (m_str) {
            SysFreeString(m_str);
            m_str = nullptr;
        }
    }
    void Attach(BSTR text) noexcept
    {
        if (text != m_str) {
            if (m_str)
                SysFreeString(m_str);
            m_str = text;
        }
    }
    BSTR Detach() noexcept { return std::exchange(m_str, nullptr); }
    // A new copy that the caller owns; null for null (or when allocation fails).
    BSTR Copy() const noexcept { return m_str ? SysAllocStringLen(m_str, SysStringLen(m_str)) : nullptr; }
    HRESULT CopyTo(BSTR* out) const noexcept
    {
        if (!out)
            return E_POINTER;
        *out = Copy();
        return (*out || !m_str) ? S_OK : E_OUTOFMEMORY;
    }

    BSTR m_str = nullptr;
};
