#include "ResourceDllManager.h"

#include "LocalizedResourceDll.h"

namespace _res_util {

// Holds the manager's critical section for the life of a scope.
class CResourceDLLManager::ScopedLock {
public:
    explicit ScopedLock(CRITICAL_SECTION& lock) : m_lock(lock) { EnterCriticalSection(&m_lock); }
    ~ScopedLock() { LeaveCriticalSection(&m_lock); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CRITICAL_SECTION& m_lock;
};

CResourceDLLManager::CResourceDLLManager()
{
    InitializeCriticalSection(&m_lock);
}

CResourceDLLManager::~CResourceDLLManager()
{
    for (const auto& entry : m_instancesByLanguage) {
        if (entry.second)
            FreeLibrary(entry.second);
    }
    DeleteCriticalSection(&m_lock);
    m_instancesByLanguage.clear();
}

bool CResourceDLLManager::SetInstances(HINSTANCE module, HINSTANCE defaultResource)
{
    ScopedLock guard(m_lock);
    m_moduleInstance = module;
    m_defaultResourceInstance = defaultResource;
    return true;
}

HINSTANCE CResourceDLLManager::GetResourceInstance(DWORD language)
{
    ScopedLock guard(m_lock);
    if (language == LOCALE_USER_DEFAULT && m_defaultResourceInstance)
        return m_defaultResourceInstance;

    HINSTANCE instance = nullptr;
    auto found = m_instancesByLanguage.find(language);
    if (found != m_instancesByLanguage.end()) {
        instance = found->second;
    } else {
        // The search runs under the lock, so that two threads asking for the same new language
        // load its DLL once. A failed search is remembered too.
        instance = FindLocalizedResourceDll(m_moduleInstance, language);
        try {
            m_instancesByLanguage.emplace(language, instance);
        } catch (...) {
            // Without an entry nothing would free the DLL: do without it.
            if (instance)
                FreeLibrary(instance);
            instance = nullptr;
        }
    }
    if (!instance)
        instance = m_defaultResourceInstance;
    if (!instance)
        instance = m_moduleInstance;
    return instance;
}

}  // namespace _res_util
