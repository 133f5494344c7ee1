// Owns one SAFEARRAY (or null) and destroys it when destroyed or reassigned. Move-only; Detach
// hands the array to the caller, operator& destroys the held array and gives the address for an
// out-parameter.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <utility>

class CSafeArrayHolder {
public:
    CSafeArrayHolder() noexcept = default;
    explicit CSafeArrayHolder(SAFEARRAY* owned) noexcept : m_array(owned) {}
    CSafeArrayHolder(CSafeArrayHolder&& other) noexcept : m_array(other.Detach()) {}
    CSafeArrayHolder& operator=(CSafeArrayHolder&& other) noexcept
    {
        if (this != std::addressof(other))
            Attach(other.Detach());
        return *this;
    }
    CSafeArrayHolder(const CSafeArrayHolder&) = delete;
    CSafeArrayHolder& operator=(const CSafeArrayHolder&) = delete;
    ~CSafeArrayHolder() { Destroy(); }

    operator SAFEARRAY*() const noexcept { return m_array; }
    SAFEARRAY** operator&() noexcept
    {
        Destroy();
        return &m_array;
    }

    void Destroy() noexcept
    {
        if (m_array)
            SafeArrayDestroy(m_array);
        m_array = nullptr;
    }
    void Attach(SAFEARRAY* owned) noexcept
    {
        if (owned != m_array) {
            Destroy();
            m_array = owned;
        }
    }
    SAFEARRAY* Detach() noexcept { return std::exchange(m_array, nullptr); }

private:
    SAFEARRAY* m_array = nullptr;
};
