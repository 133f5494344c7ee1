// Which resource DLL the search chooses, and the version it must report.
#include <gtest/gtest.h>

#include "LocalizedResourceDll.h"
#include "ResDllScenarios.h"

#include <cstdint>

using namespace _res_util;
using namespace resdll_test;

namespace {

// Each row pairs a probe module with a language and is checked by the text of the DLL found, so
// the wrong DLL among several candidates shows up as a different payload.
TEST(FindLocalizedResourceDll, AcceptsTheXxNameBeforeTheLanguageCode)
{
    struct Case {
        const wchar_t* probe;
        DWORD language;
        const wchar_t* expectedText;
    } cases[] = {
        {L"RdXxWins.dll", kEnglish, L"payload xx"},            // both names present
        {L"RdXxWins.dll", LOCALE_USER_DEFAULT, L"payload xx"},  // "_xx" for any language
        {L"RdByCode.dll", kEnglish, L"payload code"},          // only the language code
        {L"RdAliased.dll", kEnglish, L"payload zero"},         // stem from string 64322, version 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.probe, c.probe + wcslen(c.probe)) << " " << c.language);
        Module probe = LoadBesideTest(c.probe);
        ASSERT_TRUE(probe);
        // The returned handle carries a reference that the caller must free, so it goes into a
        // Module. Being declared after probe, it is released first, and no row leaves a DLL loaded
        // for the next one.
        Module found(FindLocalizedResourceDll(probe.get(), c.language));
        ASSERT_TRUE(found);
        EXPECT_EQ(Text100(found.get()), c.expectedText);
    }
}

TEST(FindLocalizedResourceDll, FormWithoutLanguageSearchesForTheUserDefault)
{
    Module probe = LoadBesideTest(L"RdXxWins.dll");
    ASSERT_TRUE(probe);
    // The expected text comes from the "_xx" DLL, which is accepted for any language, so the
    // result does not depend on the user language of the machine.
    Module found(FindLocalizedResourceDll(probe.get()));
    ASSERT_TRUE(found);
    EXPECT_EQ(Text100(found.get()), L"payload xx");
}

TEST(FindLocalizedResourceDll, RejectsAndUnloadsADllWithoutTheRightVersion)
{
    struct Case {
        const wchar_t* probe;
        const wchar_t* resourceDll;
    } cases[] = {
        {L"RdWrongVer.dll", L"RdWrongVer_RES_en.DLL"},  // reports 1.2.3.5
        {L"RdNoExport.dll", L"RdNoExport_RES_xx.DLL"},  // no GetResDllVersion
        {L"RdNothing.dll", L"RdNothing_RES_en.DLL"},    // no resource DLL at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.probe, c.probe + wcslen(c.probe)));
        Module probe = LoadBesideTest(c.probe);
        ASSERT_TRUE(probe);
        EXPECT_EQ(FindLocalizedResourceDll(probe.get(), kEnglish), nullptr);
        // A null result alone would not show that a rejected candidate was freed again; a leftover
        // reference would still make its full path resolve to a loaded module.
        EXPECT_FALSE(IsLoaded(c.resourceDll));
    }
}

TEST(LoadLanguageDll, NeedsANameAndALanguageCode)
{
    // The name stops at "_RES"; the language part has to come from the call, which is why a locale
    // without a code ends in null.
    const std::wstring name = BesideTest(L"RdByCode_RES");
    Module english(LoadLanguageDll(name.c_str(), kEnglish));
    EXPECT_TRUE(english);
    EXPECT_EQ(LoadLanguageDll(name.c_str(), 0x7FFF), nullptr);  // a locale without a code
    EXPECT_EQ(LoadLanguageDll(nullptr, kEnglish), nullptr);
}

TEST(ParseResDllVersion, ReadsTheModulesVersionString)
{
    Module probe = LoadBesideTest(L"RdXxWins.dll");
    Module alias = LoadBesideTest(L"RdAliased.dll");
    ASSERT_TRUE(probe && alias);
    EXPECT_EQ(ParseResDllVersion(probe.get()), 0x01020304u);  // "1, 2,<tab>3<line feed>4"
    // Zero does not stop a search: the RdAliased row above still finds a DLL for this same module.
    EXPECT_EQ(ParseResDllVersion(alias.get()), 0u);           // no version string
}

// One number above 255 or below 0 among the first four voids the whole result: "1,2,300,4" gives
// 0, not 0x01020004. Numbers fill from the top byte, so "7" becomes 7 << 24. A run of separators
// counts as one, so "3,,4" yields 3 and 4 with no empty number between them.
TEST(ParseResDllVersion, PacksUpToFourBytesFirstNumberHighest)
{
    struct Case {
        const wchar_t* text;
        uint32_t expected;
    } cases[] = {
        {L"1,2,3,4", 0x01020304},
        {L"1,2,3,4,5", 0x01020304},    // further numbers are ignored ...
        {L"1,2,3,4,300", 0x01020304},  // ... even out of range
        {L"255,0,0,255", 0xFF0000FF},
        {L"1,2,300,4", 0},
        {L"1,-2,3,4", 0},
        {L"1,2", 0x01020000},  // missing bytes are 0
        {L"7", 0x07000000},
        {L"", 0},
        {L" 1 ,\t2\n\n3,,4 ", 0x01020304},  // blanks, tabs, line feeds and commas, repeated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(ParseResDllVersionText(c.text), c.expected);
    }
    // Null is checked outside the table because the loop builds a std::wstring from each text,
    // which must not be done with a null pointer.
    EXPECT_EQ(ParseResDllVersionText(nullptr), 0u);
}

}  // namespace
