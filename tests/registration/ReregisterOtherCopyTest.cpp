// Unregistration starts the registration tool on the path another copy registered. Only a sound
// path is started: a terminated string naming an existing file, without a quotation mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReregisterOtherCopy.h"
#include "TestRegistryKey.h"

namespace {

const CLSID kProbeClass = {0x2e8b61c7, 0x5a0f, 0x4d93, {0xb2, 0x4e, 0x71, 0x0c, 0x9d, 0x38, 0xe5, 0xa2}};
const wchar_t kClassKey[] = L"CLSID\\{2E8B61C7-5A0F-4D93-B24E-710C9D38E5A2}";

struct Start {
    std::wstring file;
    std::wstring parameters;
};
std::vector<Start> g_starts;

void RecordStart(LPCWSTR file, LPCWSTR parameters)
{
    g_starts.push_back({file, parameters});
}

class ReregisterOtherCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_starts.clear();
        m_previous = SetRegistrationToolStarter(RecordStart);
    }
    void TearDown() override { SetRegistrationToolStarter(m_previous); }

    // An existing file: this test program.
    static std::wstring ExistingFile()
    {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        return std::wstring(path, length);
    }

    // The same file by a path of exactly length characters, padded with ".\" steps.
    static std::wstring ExistingFileByPathOfLength(size_t length)
    {
        const std::wstring file = ExistingFile();
        const size_t slash = file.find_last_of(L'\\');
        std::wstring path = file.substr(0, slash + 1);
        const std::wstring name = file.substr(slash + 1);
        while (path.size() + name.size() + 2 <= length)
            path += L".\\";
        if (path.size() + name.size() < length)
            path += L"\\";  // a doubled separator
        return path + name;
    }

private:
    RegistrationToolStarter m_previous = nullptr;
};

TEST_F(ReregisterOtherCopyTest, StartsTheToolSilentlyOnTheQuotedPath)
{
    TestRegistryKey key(HKEY_CLASSES_ROOT, kClassKey, L"InprocServer32");
    ASSERT_TRUE(key.SetDefault(ExistingFile()));

    EXPECT_EQ(ReregisterOtherCopy(kProbeClass), 1);
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_EQ(g_starts[0].file, L"REGSVR32.EXE");
    EXPECT_EQ(g_starts[0].parameters, L"/s \"" + ExistingFile() + L"\"");

    // The second form, through a pointer to the CLSID pointer.
    const CLSID* clsid = &kProbeClass;
    EXPECT_EQ(ReregisterOtherCopy(&clsid), 1);
    EXPECT_EQ(g_starts.size(), 2u);
}

TEST_F(ReregisterOtherCopyTest, LongestPathReadWholeIsStarted)
{
    // 510 characters and the terminator fill what is read of the value.
    const std::wstring path = ExistingFileByPathOfLength(510);
    ASSERT_EQ(path.size(), 510u);
    TestRegistryKey key(HKEY_CLASSES_ROOT, kClassKey, L"InprocServer32");
    ASSERT_TRUE(key.SetDefault(path));

    EXPECT_EQ(ReregisterOtherCopy(kProbeClass), 1);
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_EQ(g_starts[0].parameters, L"/s \"" + path + L"\"");
}

TEST_F(ReregisterOtherCopyTest, StartsNothingForAnUnsoundPath)
{
    const std::wstring file = ExistingFile();
    const std::wstring folder = file.substr(0, file.find_last_of(L'\\'));
    const std::wstring quoted = L"\"" + file + L"\"";
    // Fills what is read of the value without leaving room for a terminator.
    const std::wstring unterminated = ExistingFileByPathOfLength(511);
    struct Case {
        const char* what;
        DWORD type;
        const void* data;
        DWORD bytes;
    };
    const Case cases[] = {
        {"unterminated", REG_SZ, unterminated.c_str(), static_cast<DWORD>(unterminated.size() * sizeof(wchar_t))},
        {"quoted", REG_SZ, quoted.c_str(), static_cast<DWORD>((quoted.size() + 1) * sizeof(wchar_t))},
        {"missing file", REG_SZ, L"C:\\no\\such\\server.dll", sizeof L"C:\\no\\such\\server.dll"},
        {"folder", REG_SZ, folder.c_str(), static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))},
        {"empty", REG_SZ, L"", sizeof L""},
        {"not a string", REG_BINARY, file.c_str(), static_cast<DWORD>((file.size() + 1) * sizeof(wchar_t))},
    };
    for (const Case& c : cases) {
        TestRegistryKey key(HKEY_CLASSES_ROOT, kClassKey, L"InprocServer32");
        ASSERT_TRUE(key.SetDefault(c.type, c.data, c.bytes)) << c.what;
        EXPECT_EQ(ReregisterOtherCopy(kProbeClass), 0) << c.what;
        EXPECT_TRUE(g_starts.empty()) << c.what << ": " << testing::PrintToString(g_starts.back().parameters);
        g_starts.clear();
    }
}

TEST_F(ReregisterOtherCopyTest, NoRegistrationOrNoClassStartsNothing)
{
    EXPECT_EQ(ReregisterOtherCopy(kProbeClass), 0);
    const CLSID* none = nullptr;
    EXPECT_EQ(ReregisterOtherCopy(&none), 0);
    EXPECT_EQ(ReregisterOtherCopy(static_cast<const CLSID* const*>(nullptr)), 0);
    EXPECT_TRUE(g_starts.empty());
}

}  // namespace
