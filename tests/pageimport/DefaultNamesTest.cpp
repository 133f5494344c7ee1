// The module's string table and its German resource DLL, as the locale library finds them for the
// page factory's default names: the language asked for, then the resource DLL of that language
// beside the server, then the module's own strings.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ModuleStrings.h"
#include "zintra.h"

namespace {

std::wstring Lookup(HMODULE server, WORD language, UINT id)
{
    wchar_t buffer[256];
    const int count = ZntLoadString(ZntOpenStringCatalogue(server, 0, 0, 1), language, id, buffer, 255);
    return std::wstring(buffer, count > 0 ? count : 0);
}

}  // namespace

TEST(DefaultNames, EachLanguageFindsItsOwnNames)
{
    HMODULE server = LoadLibraryW(L"VelmoraDadided.dll");
    ASSERT_TRUE(server);
    const struct {
        WORD language;
        UINT id;
        const wchar_t* expected;
    } cases[] = {
        {0x0409, IDS_DEFAULT_NAME_SUBREPORT, L"Subreport"},
        {0x0407, IDS_DEFAULT_NAME_SUBREPORT, L"Unterbericht"},
        {0x0407, IDS_DEFAULT_NAME_OLAP_SECTION_HEAD, L"OLAP-Bereichskopf"},
        {0x0C07, IDS_DEFAULT_NAME_MAP, L"Landkarte"},  // another German: the resource DLL's own
        {0x040C, IDS_DEFAULT_NAME_SUBREPORT, L"Subreport"},  // no French DLL: the module's strings
        {0x0409, IDS_FIELD_VALUE_TYPE_NUMBER, L"Number"},
        {0x0409, IDS_DEFAULT_NAME_OLAP_SECTION_HEAD, L"OLAP SectionHead"},
        {0x0409, 118, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Lookup(server, c.language, c.id)) << c.language << " " << c.id;
    FreeLibrary(server);
}
