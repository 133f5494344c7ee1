// The enum tag maps and the four conversions between enum values and XML tag words.
#include <gtest/gtest.h>

#include <comdef.h>

#include <set>
#include <string>

#include "EnumTagMapTable.h"
#include "EnumTagMaps.h"

using namespace _xml_util;

namespace {

const long kCurrent = 12345;  // a property's value before a load

// The text of a BSTR that the conversion handed over; "<null>" for a null BSTR.
std::wstring Take(BSTR text)
{
    const _bstr_t holder(text, false);
    return text ? std::wstring(text, SysStringLen(text)) : L"<null>";
}

std::string Show(const wchar_t* text)
{
    return text ? static_cast<const char*>(_bstr_t(text)) : "<null>";
}

std::wstring TagOf(const CEnumXmlTag& map, long value)
{
    BSTR tag = reinterpret_cast<BSTR>(1);  // must be overwritten
    ValueToTag(map, value, &tag);
    return Take(tag);
}

std::wstring FlagsOf(const CEnumXmlTag& map, long flags)
{
    BSTR tags = reinterpret_cast<BSTR>(1);
    FlagsToTags(map, flags, &tags);
    return Take(tags);
}

TEST(EnumTagMaps, EveryMapHasItsRowsAndFallback)
{
    ASSERT_EQ(114u, kExpectedMapCount);
    std::set<const CEnumXmlTag*> distinct;
    for (size_t i = 0; i < kExpectedMapCount; ++i) {
        const ExpectedMap& expected = kExpectedMaps[i];
        SCOPED_TRACE(testing::Message() << "map " << Show(expected.name));
        const CEnumXmlTag& map = *expected.map;
        distinct.insert(&map);
        const CEnumXmlTag::Entries& entries = map.GetEntries();
        ASSERT_EQ(expected.rows, entries.size());
        EXPECT_EQ(expected.firstValue, entries.begin()->first);
        EXPECT_STREQ(expected.firstTag, entries.begin()->second);
        EXPECT_EQ(expected.lastValue, entries.rbegin()->first);
        EXPECT_STREQ(expected.lastTag, entries.rbegin()->second);
        EXPECT_STREQ(expected.fallbackTag, map.GetFallbackTag());
        EXPECT_EQ(expected.fallbackTag ? expected.fallbackValue : -1, map.GetFallbackValue());

        // Every row converts both ways: no map lists a tag word twice.
        for (const auto& row : entries) {
            EXPECT_EQ(row.second, TagOf(map, row.first)) << row.first;
            EXPECT_EQ(row.first, TagToValue(map, row.second, kCurrent)) << Show(row.second);
        }
    }
    EXPECT_EQ(114u, distinct.size());
}

// Rows in the middle of the maps the serializers use, and values that have no row: written as
// their decimal numbers, which TagToValue reads back.
TEST(EnumTagMaps, ValueToTag)
{
    struct Case {
        const CEnumXmlTag& map;
        long value;
        const wchar_t* tag;  // "<null>" for no tag
    } const cases[] = {
        {CFieldValueTypeEnumTagMap::Instance(), 6, L"xsd:decimal"},
        {CFieldValueTypeEnumTagMap::Instance(), 16, L"decimal"},
        {CFieldValueTypeEnumTagMap::Instance(), 18, L"int64u"},
        {CFieldValueTypeEnumTagMap::Instance(), 19, L"19"},
        {CFieldValueTypeEnumTagMap::Instance(), 20, L"bitmap"},
        {CFieldValueTypeEnumTagMap::Instance(), 255, L"unknown"},
        {CAreaSectionKindEnumTagMap::Instance(), 5, L"GroupFooter"},
        {CAreaSectionKindEnumTagMap::Instance(), 6, L"6"},
        {CAreaSectionKindEnumTagMap::Instance(), 7, L"PageFooter"},
        {CImageFormatEnumTagMap::Instance(), 5, L"5"},
        {CImageFormatEnumTagMap::Instance(), 0, L"0"},
        {CReportObjectInstanceTypeEnumTagMap::Instance(), 0, L"0"},
        {CReportObjectInstanceTypeEnumTagMap::Instance(), 14, L"PlaceHolderObjectInstance"},
        {CReportObjectInstanceTypeEnumTagMap::Instance(), 17, L"OlapSectionHeadInstance"},
        {CGridLineTypeEnumTagMap::Instance(), -1, L"GridLineTypeUndefined"},
        {CGridLineTypeEnumTagMap::Instance(), 12, L"CellsVerticalLine"},
        {CRuntimeFieldKindEnumTagMap::Instance(), 7, L"SpecialVarField"},
        {CRuntimeParagraphElementKindEnumTagMap::Instance(), 2, L"TextElement"},
        {CLineSpacingTypeEnumTagMap::Instance(), 0, L"Multiple"},
        {CLineSpacingTypeEnumTagMap::Instance(), 1, L"Exact"},
        {CTextRotationAngleEnumTagMap::Instance(), 1, L"Rotate90"},
        {CPieSizeEnumTagMap::Instance(), 32, L"Average"},
        {CPieSizeEnumTagMap::Instance(), 8, L"8"},
        {CMarkerShapeEnumTagMap::Instance(), 4, L"Circle"},
        {CPaperSizeEnumTagMap::Instance(), 41, L"PaperFanfoldLegalGerman"},
        {CPaperSizeEnumTagMap::Instance(), 42, L"42"},
        {CPaperSizeEnumTagMap::Instance(), -2147483647 - 1, L"-2147483648"},
        {CDateConditionEnumTagMap::Instance(), 8, L"by Second"},
        // Fallback tags: of the fallback value that is not a row, and of one that is; other values
        // without a row as their numbers.
        {CDirectoryItemTypeEnumTagMap::Instance(), 0, L"Unknown"},
        {CDirectoryItemTypeEnumTagMap::Instance(), 19, L"AllFolders"},
        {CParameterFieldUsageEnumTagMap::Instance(), 3, L"3"},
        {CChartStyleTypeEnumTagMap::Instance(), 17, L"17"},
        {CChartStyleTypeEnumTagMap::Instance(), 49, L"49"},
        {CChartStyleTypeEnumTagMap::Instance(), 100, L"Unknown"},
        {CChartStyleTypeEnumTagMap::Instance(), 101, L"101"},
        {CChartStyleTypeEnumTagMap::Instance(), 50, L"UserDefined"},
        {CDadideDtyleEnumTagMap::Instance(), 10, L"10"},
        {CDadideDtyleEnumTagMap::Instance(), 256, L"WithChart"},
        {CRptrReportFlagEnumTagMap::Instance(), 2, L"2"},
        {CReportKindEnumTagMap::Instance(), -1, L"-1"},
        {CReportKindEnumTagMap::Instance(), 0, L"ColumnarReport"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.tag, TagOf(c.map, c.value)) << c.value;
}

// A word that is null, empty, in another case or not in the map keeps the property's value, or
// takes the fallback value where the map has a fallback.
TEST(EnumTagMaps, TagToValue)
{
    struct Case {
        const CEnumXmlTag& map;
        const wchar_t* tag;
        long expected;
    } const cases[] = {
        {CAlignmentEnumTagMap::Instance(), L"Left", 1},
        {CAlignmentEnumTagMap::Instance(), L"left", kCurrent},
        {CAlignmentEnumTagMap::Instance(), L"", kCurrent},
        {CAlignmentEnumTagMap::Instance(), nullptr, kCurrent},
        {CAlignmentEnumTagMap::Instance(), L"Left ", kCurrent},
        {CFieldValueTypeEnumTagMap::Instance(), L"decimal", 16},
        {CFieldValueTypeEnumTagMap::Instance(), L"xsd:decimal", 6},
        {CFieldValueTypeEnumTagMap::Instance(), L"Unknown", kCurrent},
        {CGridLineTypeEnumTagMap::Instance(), L"GridLineTypeUndefined", -1},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"Unknown", 0},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"All", 2147483647},
        {CDirectoryItemTypeEnumTagMap::Instance(), nullptr, 0},
        {CParameterFieldUsageEnumTagMap::Instance(), L"inuse", 0},
        {CChartStyleTypeEnumTagMap::Instance(), L"Unknown", 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"Column", 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"3DRiser", 5},
        {CDadideDtyleEnumTagMap::Instance(), L"", 255},
        {CRptrReportFlagEnumTagMap::Instance(), L"true", 0},
        {CReportKindEnumTagMap::Instance(), L"LabelReport", 1},
        {CReportKindEnumTagMap::Instance(), nullptr, 0},
        // A decimal number, as a value without a row is written, is that value; any other form of
        // a number is a word the map does not hold.
        {CImageFormatEnumTagMap::Instance(), L"5", 5},
        {CImageFormatEnumTagMap::Instance(), L"-2147483648", -2147483647 - 1},
        {CImageFormatEnumTagMap::Instance(), L"2147483647", 2147483647},
        {CImageFormatEnumTagMap::Instance(), L"2147483648", kCurrent},
        {CImageFormatEnumTagMap::Instance(), L"-2147483649", kCurrent},
        {CImageFormatEnumTagMap::Instance(), L"99999999999999999999", kCurrent},
        {CImageFormatEnumTagMap::Instance(), L"+5", kCurrent},
        {CImageFormatEnumTagMap::Instance(), L"5 ", kCurrent},
        {CImageFormatEnumTagMap::Instance(), L"-", kCurrent},
        {CImageFormatEnumTagMap::Instance(), L"0x5", kCurrent},
        {CChartStyleTypeEnumTagMap::Instance(), L"17", 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, TagToValue(c.map, c.tag, kCurrent)) << Show(c.tag);
}

TEST(EnumTagMaps, FlagsToTags)
{
    struct Case {
        const CEnumXmlTag& map;
        long flags;
        const wchar_t* tags;
    } const cases[] = {
        // A 0 row matches any flags and comes first.
        {CTableJoinOperatorEnumTagMap::Instance(), 3, L"Unknown, Inner, LeftOuter"},
        {CTableJoinOperatorEnumTagMap::Instance(), 0, L"Unknown"},
        // A combined value is listed only when its bits are not all taken by the single bits.
        {CDirectoryItemTypeEnumTagMap::Instance(), 19, L"Server, Folder, Service"},
        {CDirectoryItemTypeEnumTagMap::Instance(), 2147483647,
         L"Server, Folder, Report, Connection, Service, Cube, CubeView, CubeDef, NewConnection"},
        {CDirectoryItemTypeEnumTagMap::Instance(), 0, L"Unknown"},
        {CDirectoryItemTypeEnumTagMap::Instance(), 256, L"Unknown"},
        // Bits that no row covers are ignored; without a match and a fallback there is no text.
        {CTableJoinEnforcedEnumTagMap::Instance(), 16 | 4, L"To"},
        {CTableJoinEnforcedEnumTagMap::Instance(), 16, L"<null>"},
        {CFormulaFieldOptionsEnumTagMap::Instance(), 0, L"<null>"},
        {CFormulaFieldOptionsEnumTagMap::Instance(), 256 | 1, L"HasSideEffects, DependentOnCurrentFieldValue"},
        // A negative row comes first and takes every bit of -1.
        {CLegendLayoutEnumTagMap::Instance(), -1, L"Invalid"},
        {CLegendLayoutEnumTagMap::Instance(), 3, L"Percentage, Amount, Custom"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.tags, FlagsOf(c.map, c.flags)) << c.flags;
}

TEST(EnumTagMaps, TagsToFlags)
{
    struct Case {
        const CEnumXmlTag& map;
        const wchar_t* text;
        long expected;
    } const cases[] = {
        {CTableJoinOperatorEnumTagMap::Instance(), L" Inner , LeftOuter ", 3},
        {CTableJoinOperatorEnumTagMap::Instance(), L"\tInner,\nUnion", 17},
        {CTableJoinOperatorEnumTagMap::Instance(), L"inner", 0},
        {CTableJoinOperatorEnumTagMap::Instance(), L",,", 0},
        {CTableJoinOperatorEnumTagMap::Instance(), L"", 0},
        {CTableJoinOperatorEnumTagMap::Instance(), nullptr, 0},
        {CTableJoinOperatorEnumTagMap::Instance(), L"Inner,Bogus,,Cross", 33},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"Server, Server", 1},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"AllFolders, Cube", 51},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"Nothing", 0},
        {CChartStyleTypeEnumTagMap::Instance(), L"Nothing, at all", 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"Bar", 0},
        {CLegendLayoutEnumTagMap::Instance(), L"Amount, Invalid, Custom", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, TagsToFlags(c.map, c.text)) << Show(c.text);
}

// A map of the test's own, to show the rules that no product map exercises.
class TestMap : public CEnumXmlTag {
public:
    TestMap(long fallbackValue, const wchar_t* fallbackTag)
    {
        SetFallback(fallbackValue, fallbackTag);
        Fill();
    }

protected:
    void Fill() override
    {
        static const Row rows[] = {
            {5, L"Same"}, {-3, L"Same"}, {1, L"One"}, {1, L"Uno"},
        };
        AddEntries(rows);
    }
};

TEST(EnumTagMaps, LaterRowReplacesEarlierAndWordsMatchInValueOrder)
{
    const TestMap map(42, nullptr);
    EXPECT_EQ(3u, map.GetEntries().size());
    EXPECT_EQ(L"Uno", TagOf(map, 1));
    // The replaced word is under no value at all.
    EXPECT_EQ(kCurrent, TagToValue(map, L"One", kCurrent));
    // Two values with one word: the lower value wins.
    EXPECT_EQ(-3, TagToValue(map, L"Same", kCurrent));
    EXPECT_EQ(-3, TagsToFlags(map, L"Same"));
    // A fallback value without a fallback tag does not count.
    EXPECT_EQ(kCurrent, TagToValue(map, L"Nothing", kCurrent));
    EXPECT_EQ(0, TagsToFlags(map, L"Nothing"));
    EXPECT_EQ(L"2", TagOf(map, 2));
    EXPECT_EQ(L"42", TagOf(map, 42));

    const TestMap withFallback(42, L"Other");
    EXPECT_EQ(42, TagToValue(withFallback, L"Nothing", kCurrent));
    EXPECT_EQ(L"2", TagOf(withFallback, 2));
    EXPECT_EQ(L"Other", TagOf(withFallback, 42));
    EXPECT_EQ(L"Other", FlagsOf(withFallback, 2));
}

}  // namespace
