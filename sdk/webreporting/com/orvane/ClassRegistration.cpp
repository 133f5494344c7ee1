/*
 * Runs a registry script resource for one coclass, filling its placeholders with strings built
 * from the CLSID, the library ID and the coclass name. The name is looked up in the type library
 * inside this module's own file. That lookup comes first, so when it fails the registrar is not
 * called, for removal as well as for registration.
 */
#include "ClassRegistration.h"

#include <oleauto.h>

#include <cwchar>
#include <new>
#include <string>

#include "atl/CAtlBaseModule.h"
#include "atl/CComBSTR.h"
#include "atl/CComModule.h"
#include "atl/CComPtr.h"

namespace {

// The version the class keys name (the type library itself is newer).
constexpr double kRegisteredTypeLibVersion = 13;

std::wstring RegistryForm(const GUID& guid)
{
    wchar_t text[40];
    int length = StringFromGUID2(guid, text, 40);
    // The returned length counts the terminating null: 39 for a GUID, so 38 characters are kept,
    // braces included.
    return std::wstring(text, length > 0 ? length - 1 : 0);
}

// The coclass name of a CLSID, as the type library in this module names it.
HRESULT CoclassName(const CLSID& clsid, std::wstring& name)
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(_AtlBaseModule.GetModuleInstance(), path, MAX_PATH);
    // A length equal to the buffer size means the path was cut off.
    if (length == 0 || length == MAX_PATH)
        return E_FAIL;
    CComPtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it.
    HRESULT hr = LoadTypeLibEx(path, REGKIND_NONE, &library);
    if (FAILED(hr))
        return hr;
    CComPtr<ITypeInfo> info;
    hr = library->GetTypeInfoOfGuid(clsid, &info);
    if (FAILED(hr))
        return hr;
    CComBSTR text;
    hr = info->GetDocumentation(MEMBERID_NIL, &text, nullptr, nullptr, nullptr);
    if (FAILED(hr))
        return hr;
    name.assign(text ? static_cast<const wchar_t*>(text) : L"");
    return S_OK;
}

}  // namespace

HRESULT UpdateClassRegistry(UINT scriptId, const CLSID& clsid, BOOL bRegister)
{
    try {
        std::wstring coclass;
        HRESULT hr = CoclassName(clsid, coclass);
        if (FAILED(hr))
            return hr;
        wchar_t version[16];
        std::swprintf(version, 16, L"%2.1f", kRegisteredTypeLibVersion);
        const std::wstring uuid = RegistryForm(clsid);
        const std::wstring helpString = coclass + L" Class 13.0";
        const std::wstring progId = L"VelmoraDadided13." + coclass + L".1";
        const std::wstring viProgId = L"VelmoraDadided." + coclass;
        const std::wstring libId = RegistryForm(LIBID_VelmoraDadidedLib);
        // The entries only point into the strings above, which must outlive the registrar call;
        // the null pair ends the table. RuntimeBorder gives the ProgID
        // "VelmoraDadided13.RuntimeBorder.1" and the VIProgID "VelmoraDadided.RuntimeBorder".
        _ATL_REGMAP_ENTRY replacements[] = {
            {L"UUID", uuid.c_str()},
            {L"HelpString", helpString.c_str()},
            {L"ProgID", progId.c_str()},
            {L"VIProgID", viProgId.c_str()},
            {L"TypeLibVersion", version},
            {L"TypeLibUUID", libId.c_str()},
            {nullptr, nullptr},
        };
        return _pAtlModule->UpdateRegistryFromResourceD(scriptId, bRegister, replacements);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}
