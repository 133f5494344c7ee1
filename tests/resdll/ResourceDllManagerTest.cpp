// The manager: which module it answers per language, what it searches and keeps, and the
// resources loaded through it.
#include <gtest/gtest.h>

#include "ResDllScenarios.h"
#include "ResourceDllManager.h"
#include "ResourceStrings.h"

using namespace _res_util;
using namespace resdll_test;

namespace {

// A file beside the test program that a test copies in when it needs it; it is deleted when the
// test starts (a leftover of an aborted run) and again when it ends.
class ScenarioFile {
public:
    // The result of the delete is ignored because the file is normally absent; a test that depends
    // on its absence checks Exists() afterwards.
    explicit ScenarioFile(const wchar_t* file) : m_path(BesideTest(file)) { DeleteFileW(m_path.c_str()); }
    // Windows does not delete a DLL that is still loaded, so whatever loaded this file must
    // release it before this destructor runs.
    ~ScenarioFile() { DeleteFileW(m_path.c_str()); }
    // A copy would delete the file when the first of the two objects ends, while the other still
    // relies on it.
    ScenarioFile(const ScenarioFile&) = delete;
    ScenarioFile& operator=(const ScenarioFile&) = delete;

    bool Exists() const { return GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    // TRUE makes the copy fail when the target already exists, so a true result means that this
    // call created the file.
    bool CopyFrom(const wchar_t* file) const { return CopyFileW(BesideTest(file).c_str(), m_path.c_str(), TRUE) != FALSE; }

private:
    std::wstring m_path;
};

TEST(CResourceDLLManager, AnswersTheResourceDllOfTheLanguageAndFreesItWhenDestroyed)
{
    Module probe = LoadBesideTest(L"RdXxWins.dll");
    ASSERT_TRUE(probe);
    {
        // The inner scope ends the manager's life while the probe is still loaded, so the checks
        // after it see only what the manager's destructor did.
        CResourceDLLManager manager;
        EXPECT_TRUE(manager.SetInstances(probe.get(), probe.get()));
        HINSTANCE first = manager.GetResourceInstance(kEnglish);
        EXPECT_EQ(Text100(first), L"payload xx");
        // The second request must give the same handle.
        EXPECT_EQ(manager.GetResourceInstance(kEnglish), first);
        EXPECT_TRUE(IsLoaded(L"RdXxWins_RES_xx.DLL"));
    }
    EXPECT_FALSE(IsLoaded(L"RdXxWins_RES_xx.DLL"));
    EXPECT_FALSE(IsLoaded(L"RdXxWins_RES_en.DLL"));  // never loaded: "_xx" came first
}

TEST(CResourceDLLManager, SearchesForALanguageOnceAndFallsBackToTheDefaultThenTheModule)
{
    Module probe = LoadBesideTest(L"RdLater.dll");
    Module other = LoadBesideTest(L"RdNothing.dll");
    ASSERT_TRUE(probe && other);
    // The first round has a default instance to fall back to; the second has none, so the module
    // itself is the expected answer.
    for (HINSTANCE defaultResource : {other.get(), static_cast<HINSTANCE>(nullptr)}) {
        HINSTANCE expected = defaultResource ? defaultResource : probe.get();
        // Declared before both managers, so it is destroyed after them, when no manager can still
        // hold the copied DLL. That also lets the second round start without the file.
        ScenarioFile later(L"RdLater_RES_xx.DLL");
        // A leftover that could not be deleted would let the first search succeed and spoil the
        // test.
        ASSERT_FALSE(later.Exists());
        CResourceDLLManager manager;
        manager.SetInstances(probe.get(), defaultResource);
        EXPECT_EQ(manager.GetResourceInstance(kGerman), expected);

        // A resource DLL that appears later is not seen: the failed search was remembered.
        ASSERT_TRUE(later.CopyFrom(L"RdXxWins_RES_xx.DLL"));
        EXPECT_EQ(manager.GetResourceInstance(kGerman), expected);
        EXPECT_FALSE(IsLoaded(L"RdLater_RES_xx.DLL"));

        // A manager that has not asked yet finds it.
        {
            // The scope frees the DLL before the check below and before the file is deleted. The
            // copy is accepted under its new name because the version it reports suits RdLater.dll
            // as well.
            CResourceDLLManager fresh;
            fresh.SetInstances(probe.get(), defaultResource);
            EXPECT_EQ(Text100(fresh.GetResourceInstance(kGerman)), L"payload xx");
        }
        EXPECT_FALSE(IsLoaded(L"RdLater_RES_xx.DLL"));
    }
}

TEST(CResourceDLLManager, AnswersTheUserDefaultLanguageWithTheDefaultInstanceWithoutSearching)
{
    Module probe = LoadBesideTest(L"RdXxWins.dll");
    Module other = LoadBesideTest(L"RdNothing.dll");
    ASSERT_TRUE(probe && other);
    CResourceDLLManager manager;
    manager.SetInstances(probe.get(), other.get());
    EXPECT_EQ(manager.GetResourceInstance(LOCALE_USER_DEFAULT), other.get());
    EXPECT_FALSE(IsLoaded(L"RdXxWins_RES_xx.DLL"));

    // Without a default instance the user default language is searched like any other.
    manager.SetInstances(probe.get(), nullptr);
    EXPECT_EQ(Text100(manager.GetResourceInstance(LOCALE_USER_DEFAULT)), L"payload xx");
}

// No SetInstances call has been made here. Once a module is set, a failed search ends at that
// module at the latest, as the fallback test shows.
TEST(CResourceDLLManager, AnswersNullOnlyBeforeItHasAModule)
{
    CResourceDLLManager manager;
    EXPECT_EQ(manager.GetResourceInstance(LOCALE_USER_DEFAULT), nullptr);
}

TEST(ResourceStrings, LoadFromTheResourceDllOfTheLanguageOrTheModule)
{
    Module probe = LoadBesideTest(L"RdXxWins.dll");
    Module plain = LoadBesideTest(L"RdNothing.dll");
    ASSERT_TRUE(probe && plain);
    CResourceDLLManager localized, unlocalized;
    localized.SetInstances(probe.get(), nullptr);
    // With no resource DLL and no default instance, this manager ends up at the plain module,
    // whose own string 100 is "probe text".
    unlocalized.SetInstances(plain.get(), nullptr);

    wchar_t text[64] = L"";
    // The count leaves out the terminator. Both texts happen to have 10 characters, so only the
    // string comparisons tell the two sources apart.
    EXPECT_EQ(LoadStringFromResourceDll(localized, kEnglish, 100, text, 64), 10);
    EXPECT_STREQ(text, L"payload xx");
    EXPECT_EQ(LoadStringFromResourceDll(unlocalized, kEnglish, 100, text, 64), 10);
    EXPECT_STREQ(text, L"probe text");
    EXPECT_EQ(LoadStringFromResourceDll(localized, kEnglish, 999, text, 64), 0);

    BSTR found = nullptr;
    // The caller owns the string that comes back and releases it with SysFreeString.
    LoadResourceStringBstr(localized, kEnglish, 100, &found);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found, L"payload xx");
    EXPECT_EQ(SysStringLen(found), 10u);
    SysFreeString(found);

    // A missing string must leave the caller's BSTR alone, neither freed nor set to null.
    // Comparing the pointers shows this, and the string is still the caller's to free.
    BSTR untouched = SysAllocString(L"as it was");
    BSTR before = untouched;
    LoadResourceStringBstr(localized, kEnglish, 999, &untouched);
    EXPECT_EQ(untouched, before);
    SysFreeString(untouched);
}

TEST(ResourceStrings, FindResourceDataGivesTheDataAndWritesTheSizeOnlyWhenFound)
{
    Module probe = LoadBesideTest(L"RdByCode.dll");
    ASSERT_TRUE(probe);
    CResourceDLLManager manager;
    manager.SetInstances(probe.get(), nullptr);

    DWORD size = 0;
    // The data is one WORD, hence the size of 2 bytes. The pointer leads into the loaded DLL, so
    // it is read while the manager lives and is never freed.
    auto data = static_cast<const WORD*>(FindResourceData(manager, kEnglish, MAKEINTRESOURCEW(200), RT_RCDATA, &size));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(*data, 2);  // the "_en" resource DLL's payload
    // The size argument may be left out.
    EXPECT_NE(FindResourceData(manager, kEnglish, MAKEINTRESOURCEW(200), RT_RCDATA), nullptr);

    // A value that no lookup here would produce reveals any write to size on failure, even a write
    // of 0.
    size = 12345;
    EXPECT_EQ(FindResourceData(manager, kEnglish, MAKEINTRESOURCEW(201), RT_RCDATA, &size), nullptr);
    EXPECT_EQ(size, 12345u);
}

}  // namespace
