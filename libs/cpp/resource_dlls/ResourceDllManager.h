// The process-wide manager of localized resource DLLs: per language, the module from which
// string and other resources are loaded.
#pragma once

#include <windows.h>

#include <map>

namespace _res_util {

class CResourceDLLManager {
public:
    CResourceDLLManager();
    // Frees every resource DLL that this manager loaded itself.
    virtual ~CResourceDLLManager();

    CResourceDLLManager(const CResourceDLLManager&) = delete;
    CResourceDLLManager& operator=(const CResourceDLLManager&) = delete;

    // module: the module whose file name and resources the search starts from.
    // defaultResource: the resource DLL (or the module) of the current locale; it stays the
    // caller's and is never freed here. Always true.
    bool SetInstances(HINSTANCE module, HINSTANCE defaultResource);

    // The module to load resources of the language from: its localized resource DLL, else the
    // default resource instance, else the module. Each language is searched for once; the user
    // default language (1024) is answered by the default resource instance when one is set.
    HINSTANCE GetResourceInstance(DWORD language);

private:
    class ScopedLock;

    std::map<DWORD, HINSTANCE> m_instancesByLanguage;  // null: searched, nothing found
    CRITICAL_SECTION m_lock;                           // guards every member
    HINSTANCE m_moduleInstance = nullptr;
    HINSTANCE m_defaultResourceInstance = nullptr;
};

}  // namespace _res_util

// The system's manager. It is defined beside the module object, which fixes the order in which
// the process-wide objects are built.
extern _res_util::CResourceDLLManager g_ResourceDllManager;
