// Values are written and parsed with the English (United Kingdom) locale whatever the user's
// locale. CTest runs this suite a second time with Wine's user locale German (decimal comma).
#include <gtest/gtest.h>

#include <cstdlib>

#include "XmlTestDocument.h"
#include "XmlValueElements.h"
#include "XmlVariantElements.h"

using namespace _xml_util;

TEST(XmlLocale, NumbersIgnoreTheUserLocale)
{
    if (const char* expected = std::getenv("ORVANE_EXPECTED_LCID")) {
        ASSERT_EQ(GetUserDefaultLCID(), static_cast<LCID>(std::atoi(expected))) << "the user locale was not set";
    }
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteDoubleElement(root, L"Ratio", 2.5);
    WriteLongElement(root, L"Count", -1234567);
    _variant_t money;
    money.vt = VT_CY;
    money.cyVal.int64 = 12345000;  // 1234.5
    WriteVariantElement(root, L"Money", &money, nullptr);
    AppendElement(root, L"Given", L"0.75");

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(TextOf(Child(parsed, L"Ratio")), L"2.5");
    EXPECT_EQ(TextOf(Child(parsed, L"Count")), L"-1234567");
    EXPECT_EQ(TextOf(Child(parsed, L"Money")), L"1234.5");

    double ratio = 0;
    ReadDoubleElement(parsed, L"Ratio", &ratio);
    EXPECT_EQ(ratio, 2.5);
    ReadDoubleElement(parsed, L"Given", &ratio);
    EXPECT_EQ(ratio, 0.75);
    _variant_t loaded;
    ReadVariantElement(parsed, L"Money", &loaded.GetVARIANT(), nullptr, nullptr);
    ASSERT_EQ(loaded.vt, VT_CY);
    EXPECT_EQ(loaded.cyVal.int64, money.cyVal.int64);
}
