// The class name of a persistable class: the ProgID under which the class is registered, cut
// before its version suffix ("VelmoraDadided13.RuntimeTabStop"). It is read from the registry
// once, when the DLL is loaded, into one process-wide name per class (ClassXmlTypeNames.h); a
// class that is not registered then has an empty name for the life of the process. It is also
// the XML type name of the class's objects.
#pragma once

#include <windows.h>

#include <string>

// The ProgID of the CLSID cut before its second "." (whole when it has fewer). Gives
// REGDB_E_CLASSNOTREG for a class without a ProgID key, else the result of ProgIDFromCLSID, or
// E_OUTOFMEMORY; progId is changed only on success.
HRESULT GetUnversionedProgID(REFCLSID clsid, std::wstring& progId);

class ClassXmlTypeName {
public:
    // Empty when the class is not registered.
    explicit ClassXmlTypeName(REFCLSID clsid) noexcept;
    ClassXmlTypeName(const ClassXmlTypeName&) = delete;
    ClassXmlTypeName& operator=(const ClassXmlTypeName&) = delete;

    const std::wstring& str() const noexcept { return m_name; }
    const wchar_t* c_str() const noexcept { return m_name.c_str(); }

private:
    std::wstring m_name;
};
