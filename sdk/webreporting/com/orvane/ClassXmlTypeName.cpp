/*
 * Reads a class's registered ProgID and keeps the part before its second point.
 */
#include "ClassXmlTypeName.h"

#include <objbase.h>

#include <new>

HRESULT GetUnversionedProgID(REFCLSID clsid, std::wstring& progId)
{
    LPOLESTR registered = nullptr;
    HRESULT hr = ProgIDFromCLSID(clsid, &registered);
    if (FAILED(hr))
        return hr;
    try {
        std::wstring text;
        text.reserve(wcslen(registered) + 1);
        int points = 0;
        for (const wchar_t* c = registered; *c; ++c) {
            // The first point is kept: "VelmoraDadided13.RuntimeTabStop.1" ends as
            // "VelmoraDadided13.RuntimeTabStop".
            if (*c == L'.' && ++points == 2)
                break;
            text += *c;
        }
        progId.swap(text);
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    }
    // Reached after a failed allocation too, because the handler above does not return.
    CoTaskMemFree(registered);
    return hr;
}

ClassXmlTypeName::ClassXmlTypeName(REFCLSID clsid) noexcept
{
    // An unregistered class keeps the empty name.
    GetUnversionedProgID(clsid, m_name);
}
