// The class name comes from the ProgID registered for a CLSID, cut before its second ".".
#include <gtest/gtest.h>

#include <objbase.h>

#include "ClassXmlTypeName.h"
#include "TestRegistryKey.h"

namespace {

// A CLSID of this test alone.
const CLSID kProbeClass = {0x7c1f3a52, 0x90d4, 0x4b6e, {0x8a, 0x11, 0x3e, 0x5c, 0x27, 0xd0, 0x9b, 0x64}};
const wchar_t kProbeKey[] = L"CLSID\\{7C1F3A52-90D4-4B6E-8A11-3E5C27D09B64}";

TEST(GetUnversionedProgID, CutsBeforeTheSecondPoint)
{
    struct Case {
        const wchar_t* registered;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"VelmoraDadided13.RuntimeTabStop.1", L"VelmoraDadided13.RuntimeTabStop"},
        {L"Vendor.Class", L"Vendor.Class"},
        {L"NoPointAtAll", L"NoPointAtAll"},
        {L"A.B.C.D", L"A.B"},
        {L"Trailing.", L"Trailing."},
        {L"Two..Points", L"Two."},
    };
    for (const Case& c : cases) {
        TestRegistryKey progId(HKEY_CLASSES_ROOT, kProbeKey, L"ProgID");
        ASSERT_TRUE(progId.ok());
        ASSERT_TRUE(progId.SetDefault(c.registered));
        std::wstring name = L"previous";
        EXPECT_EQ(GetUnversionedProgID(kProbeClass, name), S_OK) << c.registered;
        EXPECT_EQ(name, c.expected) << c.registered;
    }
}

TEST(GetUnversionedProgID, UnregisteredClassFailsAndLeavesTheString)
{
    std::wstring name = L"previous";
    HRESULT hr = GetUnversionedProgID(kProbeClass, name);
    EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
    EXPECT_EQ(name, L"previous");

    // The process-wide name of such a class is empty.
    ClassXmlTypeName unregistered(kProbeClass);
    EXPECT_STREQ(unregistered.c_str(), L"");
}

// Leaves the handle in the stack below the caller's frame, where the frames of its next calls lie:
// a key handle that the lookup read without having set it would be this one.
__attribute__((noinline)) void FillStackBelow(HANDLE handle)
{
    volatile HANDLE slots[8192];
    for (volatile HANDLE& slot : slots)
        slot = handle;
}

// The DLL names its classes when it loads, registered or not, on the thread of a client that may
// hold any handle: the lookup of an unregistered class closes none of them. (Wine's ProgIDFromCLSID,
// asked about a class that has no key, closes an uninitialised key handle: a client's event went,
// and the threads waiting on it waited forever.)
TEST(GetUnversionedProgID, UnregisteredClassClosesNoHandleOfTheProcess)
{
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    FillStackBelow(event);
    std::wstring name;
    EXPECT_TRUE(FAILED(GetUnversionedProgID(kProbeClass, name)));
    DWORD flags = 0;
    EXPECT_TRUE(GetHandleInformation(event, &flags)) << "the lookup closed a handle of the process";
    CloseHandle(event);
}

}  // namespace
