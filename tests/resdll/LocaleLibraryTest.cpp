// The locale library's string lookup, as the import's default object names use it: a catalogue
// handle from the module, a language, an id and a capacity that leaves room for the terminator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>

#include "ResDllScenarios.h"
#include "zintra.h"

namespace {

using resdll_test::LoadBesideTest;

TEST(LocaleLibrary, LoadsCatalogueStringsCutToTheCapacityAndTerminated)
{
    resdll_test::Module probe = LoadBesideTest(L"RdNothing.dll");
    ASSERT_TRUE(probe);
    HANDLE catalogue = ZntOpenStringCatalogue(probe.get(), 0, 0, 1);
    ASSERT_NE(catalogue, nullptr);

    struct Case {
        WORD language;
        UINT id;
        int capacity;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {0x0409, 100, 255, L"probe text"},  // the language of the string table (US English)
        {0x0411, 100, 255, L"probe text"},  // a language the module lacks: any language it has
        {0x0409, 100, 5, L"probe"},         // cut to the capacity
        {0x0409, 101, 255, L""},            // no such string
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", id " << c.id << ", capacity "
                                        << c.capacity);
        wchar_t buffer[257];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        const int written = ZntLoadString(catalogue, c.language, c.id, buffer, c.capacity);
        EXPECT_EQ(written, static_cast<int>(wcslen(c.expected)));
        EXPECT_EQ(std::wstring(buffer), c.expected);  // terminated right after the text
        EXPECT_EQ(buffer[c.capacity + 1], L'#');      // nothing beyond capacity + 1 characters
    }
}

}  // namespace
