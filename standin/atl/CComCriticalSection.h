// Critical sections: CComCriticalSection is initialised and deleted explicitly (Init, Term);
// CComAutoCriticalSection does both in its constructor and destructor. Lock them through
// CComCritSecLock.
#pragma once

#include <windows.h>

class CComCriticalSection {
public:
    CComCriticalSection() noexcept { ZeroMemory(&m_sec, sizeof m_sec); }
    CComCriticalSection(const CComCriticalSection&) = delete;
    CComCriticalSection& operator=(const CComCriticalSection&) = delete;

    HRESULT Init() noexcept
    {
        return InitializeCriticalSectionAndSpinCount(&m_sec, 0) ? S_OK : HRESULT_FROM_WIN32(GetLastError());
    }
    HRESULT Term() noexcept
    {
        DeleteCriticalSection(&m_sec);
        return S_OK;
    }
    void Lock() noexcept { EnterCriticalSection(&m_sec); }
    void Unlock() noexcept { LeaveCriticalSection(&m_sec); }

private:
    CRITICAL_SECTION m_sec;
};

class CComAutoCriticalSection : public CComCriticalSection {
public:
    // Raises a _com_error when the section cannot be initialised.
    CComAutoCriticalSection();
    ~CComAutoCriticalSection() { Term(); }
};
