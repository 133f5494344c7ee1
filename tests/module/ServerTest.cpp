// The DLL entry points and the module object through the runtime: the test server is the
// server's own entry-point code and module with an object map of two test classes (TestItem
// aggregatable, TestLoner not) and a localized resource DLL beside it.
#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

#include "ChildProcess.h"
#include "TestServer.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

#include <cwchar>
#include <string>

namespace {

const wchar_t* kServer = L"OrvaneTestServer.dll";
const wchar_t* kResourceDll = L"OrvaneTestServer_RES_xx.dll";

using GetClassObjectFunction = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
using CanUnloadNowFunction = HRESULT(WINAPI*)();
using HookCountsFunction = void (*)(LONG*, LONG*);

// The server stays loaded for the whole program, so its state carries from test to test; each
// test releases what it made.
class Server : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The entry points are called directly through
    // these pointers, so most tests need no registration; only the script test writes to the
    // registry.
    static void SetUpTestSuite()
    {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        module = LoadLibraryW(kServer);
        ASSERT_NE(module, nullptr);
        getClassObject = reinterpret_cast<GetClassObjectFunction>(GetProcAddress(module, "DllGetClassObject"));
        canUnloadNow = reinterpret_cast<CanUnloadNowFunction>(GetProcAddress(module, "DllCanUnloadNow"));
        hookCounts = reinterpret_cast<HookCountsFunction>(GetProcAddress(module, "TestServerHookCounts"));
        ASSERT_TRUE(getClassObject && canUnloadNow && hookCounts);
    }

    static CComPtr<IClassFactory> Factory(REFCLSID clsid)
    {
        CComPtr<IClassFactory> factory;
        EXPECT_EQ(getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
        return factory;
    }

    // The temporary class object is released at the end of the CreateInstance statement, so
    // afterwards the returned item alone holds the server's lock.
    static CComPtr<ITestItem> NewItem()
    {
        CComPtr<ITestItem> item;
        EXPECT_EQ(Factory(CLSID_TestItem)->CreateInstance(nullptr, IID_ITestItem, reinterpret_cast<void**>(&item)),
                  S_OK);
        return item;
    }

    // GetModuleHandleW adds no reference, so asking does not itself keep the resource DLL loaded.
    static bool ResourceDllLoaded() { return GetModuleHandleW(kResourceDll) != nullptr; }

    static inline HMODULE module = nullptr;
    static inline GetClassObjectFunction getClassObject = nullptr;
    static inline CanUnloadNowFunction canUnloadNow = nullptr;
    static inline HookCountsFunction hookCounts = nullptr;
};

// Runs first: nothing has been created yet.
TEST_F(Server, UnloadsOnlyAtLockCountZeroAndReloadsTheResourceDllAtTheNextFirstLock)
{
    EXPECT_EQ(canUnloadNow(), S_OK);
    EXPECT_FALSE(ResourceDllLoaded());
    // The -1 values show that hookCounts really writes. The start count is 0 only until the first
    // lock in this process, which is why no other test may come before.
    LONG starts = -1, stops = -1;
    hookCounts(&starts, &stops);
    EXPECT_EQ(starts, 0);

    // The second round shows that the resource DLL comes back after it was freed at lock count
    // zero.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        CComPtr<IClassFactory> factory = Factory(CLSID_TestItem);  // a held class object locks
        EXPECT_TRUE(ResourceDllLoaded());
        EXPECT_EQ(canUnloadNow(), S_FALSE);
        CComPtr<ITestItem> item;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_ITestItem, reinterpret_cast<void**>(&item)), S_OK);
        // Dropped before the next check, so that only the item can be what keeps the server
        // locked.
        factory.Release();
        EXPECT_EQ(canUnloadNow(), S_FALSE);  // the live object locks
        EXPECT_TRUE(ResourceDllLoaded());
        item.Release();
        // This call must precede the check below: the module frees its resource DLL when its lock
        // count is read as zero, not when the last object goes.
        EXPECT_EQ(canUnloadNow(), S_OK);
        EXPECT_FALSE(ResourceDllLoaded());
    }

    // LockServer counts like an object.
    CComPtr<IClassFactory> factory = Factory(CLSID_TestLoner);
    factory->LockServer(TRUE);
    factory.Release();
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    // The lock belongs to the module and not to one class object, so a newly fetched one can undo
    // it. That temporary is gone at the end of the statement, which leaves the count at zero for
    // the next line.
    Factory(CLSID_TestLoner)->LockServer(FALSE);
    EXPECT_EQ(canUnloadNow(), S_OK);

    // The start hooks of both classes ran at the first lock only.
    hookCounts(&starts, &stops);
    // One start for each of the two classes, although the lock count has risen from zero three
    // times by now: twice in the rounds and once for TestLoner.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 0);
}

TEST_F(Server, GetClassObjectAnswersTheSameCachedClassObject)
{
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(getClassObject(CLSID_TestItem, IID_IClassFactory, &first), S_OK);
    ASSERT_EQ(getClassObject(CLSID_TestItem, IID_IUnknown, &second), S_OK);
    // The raw pointers may be compared because IClassFactory derives singly from IUnknown, so both
    // interfaces of one object share an address. Each call added a reference, and both are
    // released for the unload check at the end.
    EXPECT_EQ(first, second);
    static_cast<IUnknown*>(first)->Release();
    static_cast<IUnknown*>(second)->Release();

    EXPECT_EQ(getClassObject(CLSID_TestItem, IID_IClassFactory, nullptr), E_POINTER);
    // A non-null start value proves that the failing call itself cleared the pointer.
    void* none = reinterpret_cast<void*>(1);
    // An interface ID stands in for a class ID here: any GUID without an entry in the object map
    // will do.
    EXPECT_EQ(getClassObject(IID_ITestItem, IID_IClassFactory, &none), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(none, nullptr);
    none = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClassObject(CLSID_TestItem, IID_IDispatch, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(canUnloadNow(), S_OK);
}

// An outer object that aggregates one inner object and counts its own references.
class Outer : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override
    {
        // The outer object answers for IUnknown itself and hands every other interface to the
        // inner one. This gives the pair a single COM identity.
        if (InlineIsEqualGUID(iid, IID_IUnknown)) {
            *ppv = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return inner ? inner->QueryInterface(iid, ppv) : E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++references; }
    // Deletes nothing at zero, since the object lives on the test's stack.
    STDMETHOD_(ULONG, Release)() override { return --references; }

    ULONG references = 1;
    // The inner object's own, non-delegating IUnknown. Its Release controls the inner lifetime,
    // while the inner object's other interfaces count on the outer one.
    IUnknown* inner = nullptr;
};

TEST_F(Server, AggregatesTestItemAndRefusesForTestLoner)
{
    Outer outer;
    CComPtr<IClassFactory> items = Factory(CLSID_TestItem);
    void* refused = reinterpret_cast<void*>(1);
    // COM lets an aggregating caller ask only for IUnknown at creation, so even the aggregatable
    // class refuses ITestItem here.
    EXPECT_EQ(items->CreateInstance(&outer, IID_ITestItem, &refused), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(refused, nullptr);
    ASSERT_EQ(items->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner)), S_OK);

    ITestItem* item = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_ITestItem, reinterpret_cast<void**>(&item)), S_OK);
    // One reference from the start and one that the inner object's ITestItem passed on to the
    // outer.
    EXPECT_EQ(outer.references, 2u);
    void* identity = nullptr;
    ASSERT_EQ(item->QueryInterface(IID_IUnknown, &identity), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    // Gives back the reference taken by the identity query: the count goes from 3 to 2, and
    // item->Release() below brings it to 1.
    outer.Release();
    CComBSTR name(L"inner");
    EXPECT_EQ(item->put_Name(name), S_OK);
    item->Release();
    EXPECT_EQ(outer.references, 1u);
    EXPECT_EQ(outer.inner->Release(), 0u);

    CComPtr<IClassFactory> loners = Factory(CLSID_TestLoner);
    IUnknown* loner = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(loners->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&loner)), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(loner, nullptr);
    // Creation without an outer object works, so the refusal above was about aggregation alone.
    ASSERT_EQ(loners->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&loner)), S_OK);
    loner->Release();
}

// The DISPID of a member, through the object's IDispatch.
DISPID DispId(IDispatch* object, const wchar_t* name)
{
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK) << name;
    return id;
}

// Sends a property assignment by name. COM requires the new value to be a named argument with
// DISPID_PROPERTYPUT. The VARIANT is a shallow copy, so the caller keeps ownership and must keep
// the value alive through the call.
HRESULT Put(IDispatch* object, const wchar_t* name, WORD flags, VARIANT value)
{
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &named, 1, 1};
    return object->Invoke(DispId(object, name), IID_NULL, LOCALE_USER_DEFAULT, flags, &params, nullptr, nullptr,
                          nullptr);
}

TEST_F(Server, DispatchGoesThroughTheTypeInformationOfTheServersOwnLibrary)
{
    CComPtr<ITestItem> item = NewItem();
    CComQIPtr<IDispatch> dispatch(item);
    ASSERT_TRUE(dispatch);
    UINT count = 0;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    CComPtr<ITypeInfo> info;
    EXPECT_EQ(dispatch->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK);

    EXPECT_EQ(Put(dispatch, L"Name", DISPATCH_PROPERTYPUT, CComVariant(L"late")), S_OK);
    CComBSTR name;
    EXPECT_EQ(item->get_Name(&name), S_OK);
    EXPECT_STREQ(name, L"late");

    // A reference assignment of a property that has only a propput (what VBScript's Set sends).
    CComPtr<ITestItem> child = NewItem();
    EXPECT_EQ(Put(dispatch, L"Child", DISPATCH_PROPERTYPUTREF, CComVariant(static_cast<IDispatch*>(child))), S_OK);
    CComPtr<IDispatch> held;
    ASSERT_EQ(item->get_Child(&held), S_OK);
    // Compares COM identities, as pointers to different interfaces of one object need not be
    // equal.
    EXPECT_TRUE(held.IsEqualObject(child));

    EXPECT_EQ(item->Throw(), E_UNEXPECTED);
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(L"NoSuchMember")};
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);
}

// Registers the test classes under ProgIDs for the script and removes them again.
class ScriptRegistration {
public:
    explicit ScriptRegistration(const std::wstring& serverPath)
    {
        Register(L"OrvaneTest.Item", L"{17E7AA3B-AFC8-48DC-B738-CB706E7D18B9}", serverPath);
        Register(L"OrvaneTest.Loner", L"{CD2E8E63-E13E-4F2F-A744-4FCF81E63177}", serverPath);
    }
    // Runs even when an ASSERT leaves the test early, so the keys do not outlast it.
    ~ScriptRegistration()
    {
        for (const std::wstring& key : keys)
            RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    }

private:
    void Set(const std::wstring& key, const wchar_t* name, const std::wstring& value)
    {
        HKEY handle = nullptr;
        // ASSERT_EQ needs a function that returns void, and a failure leaves only Set; the caller
        // goes on.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        // The size is in bytes and includes the terminating null: L"Both" takes (4 + 1) * 2 = 10.
        RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    void Register(const std::wstring& progId, const std::wstring& clsid, const std::wstring& serverPath)
    {
        // Noted before anything is written, so a registration that fails halfway is still removed.
        keys.push_back(progId);
        keys.push_back(L"CLSID\\" + clsid);
        Set(progId + L"\\CLSID", nullptr, clsid);
        Set(L"CLSID\\" + clsid + L"\\InprocServer32", nullptr, serverPath);
        Set(L"CLSID\\" + clsid + L"\\InprocServer32", L"ThreadingModel", L"Both");
    }

    std::vector<std::wstring> keys;
};

// The system's text for hr in the user's default language, as the server's error reports carry
// it: without its trailing line break, "Unknown error 0x<hex>" where the system has none.
std::wstring SystemText(HRESULT hr)
{
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of a new buffer in text, to be freed with
    // LocalFree. IGNORE_INSERTS leaves placeholders such as %1 alone, as there are no arguments
    // for them.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(hr), LANG_USER_DEFAULT, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (!text) {
        wchar_t unknown[32];
        std::swprintf(unknown, 32, L"Unknown error 0x%0lX", static_cast<unsigned long>(hr));
        return unknown;
    }
    std::wstring result = text;
    LocalFree(text);
    // "Catastrophic failure\r\n" becomes "Catastrophic failure". The length check keeps the second
    // back() valid after the first pop_back().
    if (result.size() >= 2 && result.back() == L'\n') {
        result.pop_back();
        if (result.back() == L'\r')
            result.pop_back();
    }
    return result;
}

// The script gets the description it must see for E_UNEXPECTED as its argument.
TEST_F(Server, ScriptClientSetsObjectPropertiesAndSeesFailures)
{
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(module, path, MAX_PATH), 0u);
    std::wstring serverPath = path;
    // The + 1 keeps the backslash, so the script is looked for in the server DLL's own directory.
    std::wstring script = serverPath.substr(0, serverPath.find_last_of(L'\\') + 1) + L"TestServerClient.vbs";
    ScriptRegistration registration(serverPath);

    const std::wstring description = SystemText(E_UNEXPECTED);
    // The text goes to the script inside double quotes, and a quote within it would split the
    // argument.
    ASSERT_EQ(description.find(L'"'), std::wstring::npos);
    // Starts as a non-zero value, so an exit code that was never filled in cannot pass for
    // success.
    DWORD exitCode = 99;
    std::string output =
        RunProgram(L"cscript.exe //nologo \"" + script + L"\" \"" + description + L"\"", &exitCode);
    EXPECT_NE(output.find("SCRIPT PASSED"), std::string::npos) << output;
    EXPECT_EQ(exitCode, 0u) << output;
}

}  // namespace
