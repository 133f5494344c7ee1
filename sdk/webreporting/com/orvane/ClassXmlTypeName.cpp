#include "ClassXmlTypeName.h"

#include <objbase.h>

#include <cwchar>
#include <new>

#include "RegKey.h"

namespace {

// Whether the class has a ProgID key, in this process's view of the registry or in the 64-bit
// one. ProgIDFromCLSID is asked only then: under Wine, asked about a class without one, it reads
// and closes a key handle it never set, that is whatever handle of the process has the value left
// in its place (seen: the event of a lock of a client's threads library, whose waiters then waited
// forever). The classes are named when the DLL loads, on a client's thread, registered or not.
bool HasProgIdKey(REFCLSID clsid) noexcept
{
    wchar_t guid[40];
    if (StringFromGUID2(clsid, guid, 40) == 0)
        return false;
    wchar_t name[64];
    std::swprintf(name, 64, L"CLSID\\%ls\\ProgID", guid);
    RegKey own, other;
    return own.OpenForReading(HKEY_CLASSES_ROOT, name, 0) ||
           other.OpenForReading(HKEY_CLASSES_ROOT, name, KEY_WOW64_64KEY);
}

}  // namespace

HRESULT GetUnversionedProgID(REFCLSID clsid, std::wstring& progId)
{
    if (!HasProgIdKey(clsid))
        return REGDB_E_CLASSNOTREG;
    LPOLESTR registered = nullptr;
    HRESULT hr = ProgIDFromCLSID(clsid, &registered);
    if (FAILED(hr))
        return hr;
    try {
        std::wstring text;
        text.reserve(wcslen(registered) + 1);
        int points = 0;
        for (const wchar_t* c = registered; *c; ++c) {
            if (*c == L'.' && ++points == 2)
                break;
            text += *c;
        }
        progId.swap(text);
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    }
    CoTaskMemFree(registered);
    return hr;
}

ClassXmlTypeName::ClassXmlTypeName(REFCLSID clsid) noexcept
{
    // An unregistered class keeps the empty name.
    GetUnversionedProgID(clsid, m_name);
}
