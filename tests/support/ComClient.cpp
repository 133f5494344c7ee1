/*
 * Creates COM objects by ProgID for the tests and checks the rules a server has to keep: which
 * interfaces an object answers, what error information it leaves and whether its DLLs may unload.
 * The checks take the caller's file and line, so a failure is traced to the test that asked.
 */
#include "ComClient.h"

#include <gtest/gtest.h>

#include "ComEnvironment.h"

namespace {

// Clients of the server need COM.
[[gnu::used]] const void* const kUsesCom = &kComEnvironment;

}  // namespace

CComPtr<IUnknown> CreateByProgId(const wchar_t* progId)
{
    CLSID clsid;
    EXPECT_EQ(S_OK, CLSIDFromProgID(progId, &clsid)) << progId;
    CComPtr<IUnknown> object;
    EXPECT_EQ(S_OK, CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     reinterpret_cast<void**>(&object)))
        << progId;
    return object;
}

// The first entry of table must be the object's main interface, so table may not be empty.
void ExpectInterfaceTableAt(const char* file, int line, IUnknown* object, const std::vector<IID>& table,
                            const std::vector<IID>& refused)
{
    testing::ScopedTrace trace(file, line, "ExpectInterfaceTable");
    ASSERT_TRUE(object);
    for (const IID& iid : table) {
        CComPtr<IUnknown> answered;
        EXPECT_EQ(S_OK, object->QueryInterface(iid, reinterpret_cast<void**>(&answered)));
    }
    for (const IID& iid : refused) {
        // A raw pointer with a made-up value shows that a refusal writes null; a CComPtr would try
        // to release it.
        IUnknown* answered = reinterpret_cast<IUnknown*>(0x1);
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(iid, reinterpret_cast<void**>(&answered)));
        EXPECT_EQ(nullptr, answered);
    }

    CComPtr<IUnknown> identity, main;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)));
    ASSERT_EQ(S_OK, object->QueryInterface(table[0], reinterpret_cast<void**>(&main)));
    // The main interface must share its address with the object's IUnknown.
    EXPECT_EQ(identity.p, main.p);

    CComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(table[0]));
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(table[i]));
}

std::wstring ThreadErrorDescription()
{
    CComPtr<IErrorInfo> info;
    // GetErrorInfo also takes the error off the thread, so a second call gives an empty text.
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"";
    BSTR text = nullptr;
    info->GetDescription(&text);
    std::wstring description = text ? text : L"";
    SysFreeString(text);
    return description;
}

void ExpectDllsCanUnloadAt(const char* file, int line)
{
    testing::ScopedTrace trace(file, line, "ExpectDllsCanUnload");
    for (const wchar_t* dll : {L"VelmoraDadided.dll", L"VxComponents.dll"}) {
        // Finds a DLL only if it is already loaded, and adds no reference to it.
        HMODULE module = GetModuleHandleW(dll);
        ASSERT_TRUE(module) << dll;
        using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
        auto canUnload = reinterpret_cast<CanUnloadNow>(GetProcAddress(module, "DllCanUnloadNow"));
        ASSERT_TRUE(canUnload);
        EXPECT_EQ(S_OK, canUnload()) << dll;
    }
}
