// The outside components DLL: the entry points, the object map and the class keys it writes when
// it is registered.
#include <windows.h>
#include <ole2.h>

#include "CommonByteArray.h"
#include "RichErrorObject.h"
#include "TSLVReader.h"
#include "atl/CComModule.h"
#include "atl/ObjectMap.h"

CComModule _Module;
CComModule* _pAtlModule = &_Module;

namespace {

BEGIN_OBJECT_MAP(ObjectMap)
    OBJECT_ENTRY(CLSID_RichErrorObject, CRichErrorObject)
    OBJECT_ENTRY(CLSID_TSLVReader, CTSLVReader)
    OBJECT_ENTRY(CLSID_CommonByteArray, CCommonByteArray)
END_OBJECT_MAP()

// The classes' keys under HKCR\CLSID: a name and the in-process server, threading model "Both".
struct ClassKey {
    const CLSID* clsid;
    const wchar_t* name;
};
const ClassKey classKeys[] = {
    {&CLSID_RichErrorObject, L"RichErrorObject"},
    {&CLSID_TSLVReader, L"TSLVReader"},
    {&CLSID_CommonByteArray, L"CommonByteArray"},
};

// ProgIDs under HKCR, each with its CLSID: the versioned and the version-independent one.
struct ProgIdKey {
    const wchar_t* progId;
    const CLSID* clsid;
};
const ProgIdKey progIdKeys[] = {
    {L"VxComponents.TSLVReader.1", &CLSID_TSLVReader},
    {L"VxComponents.TSLVReader", &CLSID_TSLVReader},
    {L"VxComponents.CommonByteArray.1", &CLSID_CommonByteArray},
    {L"VxComponents.CommonByteArray", &CLSID_CommonByteArray},
};

HINSTANCE moduleInstance = nullptr;

void ClassKeyPath(const CLSID& clsid, wchar_t (&path)[64])
{
    wchar_t text[40];
    StringFromGUID2(clsid, text, 40);
    lstrcpyW(path, L"CLSID\\");
    lstrcatW(path, text);
}

LONG SetValue(HKEY root, const wchar_t* subkey, const wchar_t* name, const wchar_t* value)
{
    HKEY key = nullptr;
    LONG status = RegCreateKeyExW(root, subkey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    status = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>((lstrlenW(value) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status;
}

HRESULT RegisterClassKey(const ClassKey& entry, const wchar_t* serverPath)
{
    wchar_t path[64];
    ClassKeyPath(*entry.clsid, path);
    wchar_t server[96];
    lstrcpyW(server, path);
    lstrcatW(server, L"\\InprocServer32");
    LONG status = SetValue(HKEY_CLASSES_ROOT, path, nullptr, entry.name);
    if (status == ERROR_SUCCESS)
        status = SetValue(HKEY_CLASSES_ROOT, server, nullptr, serverPath);
    if (status == ERROR_SUCCESS)
        status = SetValue(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Both");
    return HRESULT_FROM_WIN32(status);
}

HRESULT RegisterProgIdKey(const ProgIdKey& entry)
{
    wchar_t clsid[40];
    StringFromGUID2(*entry.clsid, clsid, 40);
    wchar_t path[96];
    lstrcpyW(path, entry.progId);
    lstrcatW(path, L"\\CLSID");
    return HRESULT_FROM_WIN32(SetValue(HKEY_CLASSES_ROOT, path, nullptr, clsid));
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        moduleInstance = instance;
        _Module.Init(ObjectMap, instance, nullptr);
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        _Module.Term();
    }
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    return _Module.GetLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* ppv)
{
    return _Module.GetClassObject(clsid, iid, ppv);
}

STDAPI DllRegisterServer()
{
    wchar_t serverPath[MAX_PATH];
    const DWORD length = GetModuleFileNameW(moduleInstance, serverPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return E_FAIL;
    for (const ClassKey& entry : classKeys) {
        const HRESULT hr = RegisterClassKey(entry, serverPath);
        if (FAILED(hr))
            return hr;
    }
    for (const ProgIdKey& entry : progIdKeys) {
        const HRESULT hr = RegisterProgIdKey(entry);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    for (const ProgIdKey& entry : progIdKeys) {
        const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, entry.progId);
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
            return HRESULT_FROM_WIN32(status);
    }
    for (const ClassKey& entry : classKeys) {
        wchar_t path[64];
        ClassKeyPath(*entry.clsid, path);
        const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, path);
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
            return HRESULT_FROM_WIN32(status);
    }
    return S_OK;
}
