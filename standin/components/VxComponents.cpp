// The outside components DLL: the entry points, the object map and the class keys it writes when
// it is registered.
#include <windows.h>
#include <ole2.h>

#include <string>

#include "CommonByteArray.h"
#include "CreationSwitch.h"
#include "DdmStringCollection.h"
#include "ErrorBoundary.h"
#include "FieldFormat.h"
#include "ReportPartBookmark.h"
#include "ReportPartID.h"
#include "RichErrorObject.h"
#include "TSLVReader.h"
#include "atl/CComModule.h"
#include "atl/ObjectMap.h"

// Serves a fixed set of COM classes from this DLL and writes or removes their registry keys. Two
// tables drive it: the object map, handed to the module, from which class objects are served, and
// the key table, which both registration functions and the creation check walk. Process attach has
// to come first, because it gives the module its map and stores the instance handle that
// registration uses to find the DLL's path. Registry helpers pass Win32 codes upward, and these
// become HRESULTs before they leave the DLL.
CComModule _Module;
CComModule* _pAtlModule = &_Module;

namespace {

BEGIN_OBJECT_MAP(ObjectMap)
    OBJECT_ENTRY(CLSID_RichErrorObject, CRichErrorObject)
    OBJECT_ENTRY(CLSID_ReportPartID, CReportPartID)
    OBJECT_ENTRY(CLSID_ReportPartBookmark, CReportPartBookmark)
    OBJECT_ENTRY(CLSID_FieldFormat, CFieldFormat)
    OBJECT_ENTRY(CLSID_DdmStringCollection, CDdmStringCollection)
    OBJECT_ENTRY(CLSID_TSLVReader, CTSLVReader)
    OBJECT_ENTRY(CLSID_CommonByteArray, CCommonByteArray)
END_OBJECT_MAP()

// The classes' keys under HKCR\CLSID: a name and the in-process server, threading model "Both";
// for a class with ProgIDs also "VxComponents.<name>.1" and "VxComponents.<name>" and their
// keys. The name is also the one the test switch lists (CreationSwitch.h).
struct ClassKey {
    const CLSID* clsid;
    const wchar_t* name;
    // When false, registration stops after the InprocServer32 values and unregistration deletes
    // just the CLSID tree.
    bool hasProgIds;
};
// Lists the same classes as the object map. A class added to the map alone would still be handed
// to the module, but would get no keys and never be checked against the creation switch.
const ClassKey classKeys[] = {
    {&CLSID_RichErrorObject, L"RichErrorObject", false},
    {&CLSID_ReportPartID, CReportPartID::kComponentName, true},
    {&CLSID_ReportPartBookmark, CReportPartBookmark::kComponentName, true},
    {&CLSID_FieldFormat, CFieldFormat::kComponentName, true},
    {&CLSID_DdmStringCollection, CDdmStringCollection::kComponentName, true},
    {&CLSID_TSLVReader, L"TSLVReader", true},
    {&CLSID_CommonByteArray, L"CommonByteArray", true},
};

// Set at process attach. A null handle would make GetModuleFileNameW return the path of the host
// executable instead of this DLL.
HINSTANCE moduleInstance = nullptr;

// The result is 6 characters of prefix plus 38 of braced GUID, so 45 with the terminator, within
// the 64 that the parameter type demands.
void ClassKeyPath(const CLSID& clsid, wchar_t (&path)[64])
{
    wchar_t text[40];
    StringFromGUID2(clsid, text, 40);
    lstrcpyW(path, L"CLSID\\");
    lstrcatW(path, text);
}

// A null name writes the key's default value. An existing key is opened and its value overwritten,
// so registering again is harmless.
LONG SetValue(HKEY root, const wchar_t* subkey, const wchar_t* name, const wchar_t* value)
{
    HKEY key = nullptr;
    LONG status = RegCreateKeyExW(root, subkey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    // The size is in bytes and includes the terminator: "Both" gives (4 + 1) * 2 = 10.
    status = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>((lstrlenW(value) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status;
}

// The version-independent ProgID and the versioned one.
std::wstring ProgId(const ClassKey& entry) { return std::wstring(kComponentProgIdPrefix) + entry.name; }
std::wstring VersionedProgId(const ClassKey& entry) { return ProgId(entry) + L"." + kComponentXmlVersion; }

LONG RegisterProgIds(const ClassKey& entry, const wchar_t* classPath)
{
    wchar_t clsid[40];
    StringFromGUID2(*entry.clsid, clsid, 40);
    // These strings must outlive the table below, which keeps raw pointers into them.
    const std::wstring versioned = VersionedProgId(entry), independent = ProgId(entry);
    const std::wstring classKey(classPath);
    const struct {
        std::wstring key;
        const wchar_t* name;
        const wchar_t* value;
    } values[] = {
        {versioned, nullptr, entry.name},
        {versioned + L"\\CLSID", nullptr, clsid},
        {independent, nullptr, entry.name},
        {independent + L"\\CLSID", nullptr, clsid},
        {independent + L"\\CurVer", nullptr, versioned.c_str()},
        {classKey + L"\\ProgID", nullptr, versioned.c_str()},
        {classKey + L"\\VersionIndependentProgID", nullptr, independent.c_str()},
    };
    // Stops at the first failure; values already written stay.
    for (const auto& v : values) {
        const LONG status = SetValue(HKEY_CLASSES_ROOT, v.key.c_str(), v.name, v.value);
        if (status != ERROR_SUCCESS)
            return status;
    }
    return ERROR_SUCCESS;
}

HRESULT RegisterClassKey(const ClassKey& entry, const wchar_t* serverPath)
{
    wchar_t path[64];
    ClassKeyPath(*entry.clsid, path);
    // The longest text is 44 characters of class path plus 15 of suffix, 60 with the terminator.
    wchar_t server[96];
    lstrcpyW(server, path);
    lstrcatW(server, L"\\InprocServer32");
    LONG status = SetValue(HKEY_CLASSES_ROOT, path, nullptr, entry.name);
    if (status == ERROR_SUCCESS)
        status = SetValue(HKEY_CLASSES_ROOT, server, nullptr, serverPath);
    if (status == ERROR_SUCCESS)
        status = SetValue(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Both");
    if (status == ERROR_SUCCESS && entry.hasProgIds)
        status = RegisterProgIds(entry, path);
    // ERROR_SUCCESS maps to S_OK; access denied (5) becomes 0x80070005.
    return HRESULT_FROM_WIN32(status);
}

// Removes the key with all its subkeys. A key that is already absent counts as success, so
// unregistering works after a partial registration or a second time.
LONG DeleteKey(const wchar_t* path)
{
    const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, path);
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        moduleInstance = instance;
        _Module.Init(ObjectMap, instance, nullptr);
        ReadCreationSwitch();
        InstallErrorReportingAtBoundary();
        // Thread attach and detach have no branch here, so the notifications are turned off.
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
    for (const ClassKey& entry : classKeys) {
        // The GUID is compared first, so the switch is asked only about the requested class. A
        // refusal looks to the caller like a class this DLL doesn't serve.
        if (InlineIsEqualGUID(clsid, *entry.clsid) && CreationRefused(entry.name, CreationStage::ClassObject)) {
            if (ppv)
                *ppv = nullptr;
            return CLASS_E_CLASSNOTAVAILABLE;
        }
    }
    return _Module.GetClassObject(clsid, iid, ppv);
}

STDAPI DllRegisterServer()
{
    wchar_t serverPath[MAX_PATH];
    const DWORD length = GetModuleFileNameW(moduleInstance, serverPath, MAX_PATH);
    // A path that doesn't fit is cut off and the returned length equals MAX_PATH; without this
    // test the truncated path would be registered.
    if (length == 0 || length >= MAX_PATH)
        return E_FAIL;
    for (const ClassKey& entry : classKeys) {
        const HRESULT hr = RegisterClassKey(entry, serverPath);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    for (const ClassKey& entry : classKeys) {
        wchar_t path[64];
        ClassKeyPath(*entry.clsid, path);
        // Also takes away InprocServer32 and the ProgID subkeys beneath the class key, leaving
        // just the two ProgID trees.
        LONG status = DeleteKey(path);
        if (status == ERROR_SUCCESS && entry.hasProgIds)
            status = DeleteKey(VersionedProgId(entry).c_str());
        if (status == ERROR_SUCCESS && entry.hasProgIds)
            status = DeleteKey(ProgId(entry).c_str());
        if (status != ERROR_SUCCESS)
            return HRESULT_FROM_WIN32(status);
    }
    return S_OK;
}
