/*
 * Loads string resources by two routes: a fixed buffer for the current resource instance, or a
 * BSTR from the manager for a given language.
 */
#include "LocalizedStrings.h"

#include "ResourceStrings.h"
#include "atl/CAtlBaseModule.h"

_bstr_t LoadResourceString(UINT id)
{
    wchar_t buffer[512];
    const int length = LoadStringW(_AtlBaseModule.GetResourceInstance(), id, buffer, 512);
    if (length <= 0)
        return _bstr_t(L"");
    return _bstr_t(buffer);
}

_bstr_t LoadLocalizedString(DWORD language, UINT id)
{
    BSTR text = nullptr;
    _res_util::LoadResourceStringBstr(language, id, &text);
    // With false the _bstr_t takes over the BSTR without copying and frees it later.
    return _bstr_t(text, false);
}
