// Where the Unicode-layer loader finds unicows.dll: the folder in the product's registry value,
// read in each form it may take, else the folder of the host executable.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ChildProcess.h"

namespace {

constexpr char kVendorKey[] = "Software\\Tessaron";
constexpr char kProductKey[] = "Software\\Tessaron\\Velmora Dadided for .NET Framework 4.0\\Velmora Dadided";

std::string ProgramFolder()
{
    char name[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, name, MAX_PATH);
    std::string folder(name, length);
    return folder.substr(0, folder.rfind('\\'));
}

bool KeyExists(const char* path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Folders of the test's own: the host with the probe and a library beside it, a common-files
// folder with another library and one without. The product key is removed again at the end.
class UnicowsLoader : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(KeyExists(kVendorKey)) << "the prefix already has the vendor's key";
        char temp[MAX_PATH];
        ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
        work_ = std::string(temp) + "orvane-unicows-" + std::to_string(GetCurrentProcessId());
        host_ = work_ + "\\host";
        common_ = work_ + "\\common";
        empty_ = work_ + "\\empty";
        for (const std::string* folder : {&work_, &host_, &common_, &empty_})
            ASSERT_TRUE(CreateDirectoryA(folder->c_str(), nullptr)) << *folder;
        const std::string bin = ProgramFolder();
        const std::string library = bin + "\\unicows_stand_in.dll";
        ASSERT_TRUE(CopyFileA((bin + "\\unicows_probe.exe").c_str(), (host_ + "\\probe.exe").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA(library.c_str(), (host_ + "\\unicows.dll").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA(library.c_str(), (common_ + "\\unicows.dll").c_str(), FALSE));
    }

    void TearDown() override
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kVendorKey);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVendorKey);
        for (const char* file : {"\\host\\probe.exe", "\\host\\unicows.dll", "\\common\\unicows.dll"})
            DeleteFileA((work_ + file).c_str());
        for (const std::string* folder : {&host_, &common_, &empty_, &work_})
            RemoveDirectoryA(folder->c_str());
    }

    // The product's "CommonFiles" value: data bytes of the type, or no key at all (null data).
    void SetCommonFiles(DWORD type, const std::string* data, DWORD size)
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kVendorKey);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVendorKey);
        if (!data)
            return;
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, "CommonFiles", 0, type, reinterpret_cast<const BYTE*>(data->c_str()), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The file name of the library that the probe loaded.
    std::string ProbeLoads()
    {
        DWORD exitCode = 99;
        const std::string output = RunProgram(L"\"" + std::wstring(host_.begin(), host_.end()) + L"\\probe.exe\"", &exitCode);
        EXPECT_EQ(exitCode, 0u) << output;
        return output;
    }

    std::string work_, host_, common_, empty_;
};

}  // namespace

TEST_F(UnicowsLoader, FindsTheLibraryInTheRegisteredFolderElseBesideTheHost)
{
    const std::string common = common_;
    const std::string withBackslash = common_ + "\\";
    const std::string noLibrary = empty_;
    const std::string tooLong(300, 'x');
    // Fits the buffer, but not with the library's name after it.
    const std::string noRoomForName = work_ + "\\" + std::string(MAX_PATH - 6 - work_.size(), 'y');
    const auto terminated = [](const std::string& text) { return static_cast<DWORD>(text.size() + 1); };
    const struct {
        const char* name;
        DWORD type;
        const std::string* data;
        DWORD size;
        const std::string& expectedFolder;
    } cases[] = {
        {"no product key", REG_SZ, nullptr, 0, host_},
        {"folder", REG_SZ, &common, terminated(common), common_},
        {"folder ending in a backslash", REG_SZ, &withBackslash, terminated(withBackslash), common_},
        {"folder stored without its terminator", REG_SZ, &common, static_cast<DWORD>(common.size()), common_},
        {"folder without the library", REG_SZ, &noLibrary, terminated(noLibrary), host_},
        {"value of another type", REG_EXPAND_SZ, &common, terminated(common), host_},
        {"value longer than a path", REG_SZ, &tooLong, terminated(tooLong), host_},
        {"folder with no room for the name", REG_SZ, &noRoomForName, terminated(noRoomForName), host_},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        SetCommonFiles(item.type, item.data, item.size);
        const std::string expected = item.expectedFolder + "\\unicows.dll";
        const std::string loaded = ProbeLoads();
        EXPECT_EQ(_stricmp(loaded.c_str(), expected.c_str()), 0) << loaded << " instead of " << expected;
    }
}
