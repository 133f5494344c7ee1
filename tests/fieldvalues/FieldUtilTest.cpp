// The field-value helpers: each field value type's VARIANT type, size and classes, the way back
// from VARIANT types, field values from text, and the kinds of field-name texts.
#include <gtest/gtest.h>

#include <comdef.h>

#include "FieldUtil.h"

namespace {

// Lets the tables use plain numbers, including values such as -1 and 255 that have no VARIANT
// type.
DdmFieldValueType Type(int value)
{
    return static_cast<DdmFieldValueType>(value);
}

}  // namespace

TEST(FieldValueTypes, VariantTypesSizesAndClasses)
{
    // size is not the size of the VARIANT's data: 9 and 10 give 4 although a DATE has 8 bytes, and
    // 16 to 18 give 8 although a DECIMAL has 16. Values without a VARIANT type give VT_ERROR, size
    // 0 and no class.
    const struct {
        int type;
        VARTYPE varType;
        int size;
        // Scalar covers each numeric and date type plus 8 and 11; 12 and 13 share VT_BSTR with 11
        // but are not scalar.
        bool numeric, dateTime, scalar;
    } cases[] = {
        {0, VT_I1, 1, true, false, true},
        {1, VT_UI1, 1, true, false, true},
        {2, VT_I2, 2, true, false, true},
        {3, VT_UI2, 2, true, false, true},
        {4, VT_I4, 4, true, false, true},
        {5, VT_UI4, 4, true, false, true},
        {6, VT_R8, 8, true, false, true},
        {7, VT_R8, 8, true, false, true},
        {8, VT_BOOL, 2, false, false, true},
        {9, VT_DATE, 4, false, true, true},
        {10, VT_DATE, 4, false, true, true},
        {11, VT_BSTR, 512, false, false, true},
        {12, VT_BSTR, 0, false, false, false},
        {13, VT_BSTR, 0, false, false, false},
        {14, VT_ARRAY | VT_UI1, 0, false, false, false},
        {15, VT_DATE, 8, false, true, true},
        {16, VT_DECIMAL, 8, true, false, true},
        {17, VT_DECIMAL, 8, true, false, true},
        {18, VT_DECIMAL, 8, true, false, true},
        {19, VT_ERROR, 0, false, false, false},
        {20, VT_ARRAY | VT_UI1, 0, false, false, false},
        {21, VT_ARRAY | VT_UI1, 0, false, false, false},
        {22, VT_ARRAY | VT_UI1, 0, false, false, false},
        {23, VT_ERROR, 0, false, false, false},
        {25, VT_ERROR, 0, false, false, false},
        {255, VT_ERROR, 0, false, false, false},
        {-1, VT_ERROR, 0, false, false, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.type);
        EXPECT_EQ(FieldValueTypeToVarType(Type(item.type)), item.varType);
        EXPECT_EQ(FieldValueTypeSize(Type(item.type)), item.size);
        EXPECT_EQ(IsNumericFieldType(Type(item.type)), item.numeric);
        EXPECT_EQ(IsDateTimeFieldType(Type(item.type)), item.dateTime);
        EXPECT_EQ(IsScalarFieldType(Type(item.type)), item.scalar);
    }
}

TEST(FieldValueTypes, FromVariantTypesAndComparability)
{
    // The way back is not an exact inverse, since several types share a VARIANT type: 7 goes to
    // VT_R8 and returns as 6, 9 goes to VT_DATE and returns as 15, 12 goes to VT_BSTR and returns
    // as 11. VARIANT types without a counterpart give 255.
    const struct {
        VARTYPE varType;
        int type;
    } back[] = {
        {VT_I1, 0}, {VT_UI1, 1}, {VT_I2, 2}, {VT_UI2, 3}, {VT_I4, 4}, {VT_UI4, 5}, {VT_R4, 6}, {VT_R8, 6},
        {VT_CY, 7}, {VT_BOOL, 8}, {VT_BSTR, 11}, {VT_ARRAY | VT_UI1, 14}, {VT_DATE, 15}, {VT_DECIMAL, 16},
        {VT_I8, 255}, {VT_EMPTY, 255}, {VT_ARRAY | VT_I4, 255},
    };
    for (const auto& item : back)
        EXPECT_EQ(VarTypeToFieldValueType(item.varType), item.type) << item.varType;

    // Two types compare when both are numeric, both are dates or times, or they are the same. A
    // shared VARIANT type is not enough: 11 and 12 are both VT_BSTR.
    const struct {
        int first, second;
        bool comparable;
    } pairs[] = {
        {0, 18, true},   // numeric with numeric
        {7, 6, true},    // currency with decimal
        {9, 15, true},   // date with date-time
        {10, 9, true},   // time with date
        {11, 11, true},  // the same type
        {11, 12, false}, // string and memo
        {4, 9, false},   // number and date
        {8, 4, false},   // boolean and number
    };
    for (const auto& item : pairs)
        EXPECT_EQ(AreComparableFieldTypes(Type(item.first), Type(item.second)), item.comparable)
            << item.first << " " << item.second;
}

// The result has the VARIANT type that the field type maps to, so currency text arrives as VT_R8
// and not as VT_CY.
TEST(FieldValueTypes, ValuesFromText)
{
    _variant_t value;
    ASSERT_EQ(FieldValueFromText(ddmFieldValueTypeCurrency, L"12.5", &value.GetVARIANT(), 0), S_OK);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_EQ(value.dblVal, 12.5);
    // Emptied between cases so that each conversion starts from VT_EMPTY.
    value.Clear();
    ASSERT_EQ(FieldValueFromText(ddmFieldValueTypeShort, L"-3", &value.GetVARIANT(), 0), S_OK);
    EXPECT_EQ(value.vt, VT_I2);
    EXPECT_EQ(value.iVal, -3);
    value.Clear();
    ASSERT_EQ(FieldValueFromText(ddmFieldValueTypeBoolean, L"yes", &value.GetVARIANT(), 0), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.boolVal, VARIANT_TRUE);
    value.Clear();
    EXPECT_TRUE(FAILED(FieldValueFromText(ddmFieldValueTypeLong, L"four", &value.GetVARIANT(), 0)));
    // A failed conversion must leave the VARIANT empty, so the caller has nothing to release.
    EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(FieldNames, Kinds)
{
    // Inside braces the character after { picks the kind, and a lone { is no name. Outside them,
    // the space in GroupName (Country) decides between group name and summary, a summary needs its
    // ( before a closing ), and special names must match in full, so a trailing space spoils
    // PageNumber.
    const struct {
        const wchar_t* text;
        FieldNameKind kind;
    } cases[] = {
        {nullptr, kNoFieldName},
        {L"", kNoFieldName},
        {L"{", kNoFieldName},
        {L"{Orders.Amount}", kDatabaseFieldName},
        {L"{@Total}", kFormulaFieldName},
        {L"{%SqlTotal}", kFormulaFieldName},
        {L"{?Param}", kParameterFieldName},
        {L"{#Run}", kRunningTotalFieldName},
        {L"GroupName (Country)", kGroupNameFieldName},
        {L"GroupName(Country)", kSummaryFieldName},
        {L"printdate", kSpecialFieldName},
        {L"PageNofM", kSpecialFieldName},
        {L"PageNumber ", kNoFieldName},
        {L"Sum (Orders.Amount)", kSummaryFieldName},
        {L"Sum (Orders.Amount", kNoFieldName},
        {L"Odd) (", kNoFieldName},
        {L"Amount", kNoFieldName},
    };
    for (const auto& item : cases)
        EXPECT_EQ(ClassifyFieldName(item.text), item.kind) << static_cast<const char*>(_bstr_t(item.text ? item.text : L"null"));

    // Every special field name is one, in any case.
    for (const SpecialFieldName& special : kSpecialFieldNames) {
        // Works on a copy, as the table itself must keep its spelling.
        std::wstring upper = special.name;
        for (wchar_t& c : upper)
            c = towupper(c);
        EXPECT_EQ(ClassifyFieldName(upper.c_str()), kSpecialFieldName) << static_cast<const char*>(_bstr_t(special.name));
    }
}
