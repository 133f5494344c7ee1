#include <gtest/gtest.h>

#include "AnsiCodePage.h"

using namespace _res_util;

namespace {

TEST(AnsiCodePageForLocale, ChoosesByPrimaryLanguageAndSublanguage)
{
    struct Case {
        LCID locale;
        UINT codePage;
    } cases[] = {
        {0x0401, 1256},                  // Arabic
        {0x0402, 1251}, {0x0419, 1251},  // Bulgarian, Russian
        {0x0804, 936},  {0x1004, 936},   // Chinese, PRC and Singapore
        {0x0404, 950},  {0x0C04, 950},   // Chinese, Taiwan and Hong Kong
        {0x0405, 1250}, {0x040E, 1250}, {0x0415, 1250}, {0x0418, 1250},
        {0x041A, 1250}, {0x081A, 1250}, {0x041B, 1250}, {0x041C, 1250},
        {0x0408, 1253},                  // Greek
        {0x040D, 1255},                  // Hebrew
        {0x0411, 932},                   // Japanese
        {0x0412, 949},  {0x0812, 1361},  // Korean, Korean Johab
        {0x041E, 874},                   // Thai
        {0x041F, 1254},                  // Turkish
        {0x0409, 1252}, {0x0407, 1252}, {0x0406, 1252}, {0x0000, 1252},
        {0x00020804, 936},               // a sort id does not change the language
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnsiCodePageForLocale(c.locale), c.codePage) << std::hex << c.locale;
}

TEST(AnsiCodePageForLocale, ResolvesTheDefaultLocalesFirst)
{
    EXPECT_EQ(AnsiCodePageForLocale(LOCALE_USER_DEFAULT), AnsiCodePageForLocale(GetUserDefaultLCID()));
    EXPECT_EQ(AnsiCodePageForLocale(LOCALE_SYSTEM_DEFAULT), AnsiCodePageForLocale(GetSystemDefaultLCID()));
}

}  // namespace
