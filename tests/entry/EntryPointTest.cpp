// The server DLL as the runtime loads it: a 32-bit PE DLL with the four entry points.
#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

namespace {

TEST(EntryPoints, DllExportsTheFourEntryPoints)
{
    HMODULE dll = LoadLibraryW(L"VelmoraDadided.dll");
    ASSERT_NE(dll, nullptr);
    for (const char* name : {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"})
        EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;
    FreeLibrary(dll);
}

}  // namespace
