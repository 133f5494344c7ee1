/*
 * Maps field value types to VARIANT types, sizes and type classes, and sorts field-name texts into
 * kinds. One table, indexed by the field value type, answers the forward type and size queries
 * through InfoOf; the way back is a separate switch, because several field value types share a
 * VARIANT type. The class tests work on ranges of the type numbers, so they depend on the same
 * numbering as the table. Name classification stands apart and uses the table of special names.
 * Nothing here changes shared state, so calls can come in any order.
 */
#include "FieldUtil.h"

#include <cwchar>

#include "StringHelpers.h"
#include "VariantUtil.h"

namespace {

// The size is kept apart from varType because the two need not agree: a date is held as VT_DATE,
// an 8-byte double, yet its size here is 4.
struct FieldValueTypeInfo {
    VARTYPE varType;
    int size;
};

// By field value type 0 to 22.
constexpr FieldValueTypeInfo kFieldValueTypes[] = {
    {VT_I1, 1},                 // byte
    {VT_UI1, 1},                // unsigned byte
    {VT_I2, 2},                 // short
    {VT_UI2, 2},                // unsigned short
    {VT_I4, 4},                 // long
    {VT_UI4, 4},                // unsigned long
    {VT_R8, 8},                 // XML decimal
    {VT_R8, 8},                 // currency
    {VT_BOOL, 2},               // boolean
    {VT_DATE, 4},               // date
    {VT_DATE, 4},               // time
    {VT_BSTR, 512},             // string
    {VT_BSTR, 0},               // transient memo
    {VT_BSTR, 0},               // persistent memo
    {VT_ARRAY | VT_UI1, 0},     // blob
    {VT_DATE, 8},               // date-time
    {VT_DECIMAL, 8},            // decimal
    {VT_DECIMAL, 8},            // signed 64-bit integer
    {VT_DECIMAL, 8},            // unsigned 64-bit integer
    {VT_ERROR, 0},              // 19, no type
    {VT_ARRAY | VT_UI1, 0},     // bitmap
    {VT_ARRAY | VT_UI1, 0},     // icon
    {VT_ARRAY | VT_UI1, 0},     // picture
};
// Stands in for type numbers outside the table, with the same content as row 19.
constexpr FieldValueTypeInfo kNoFieldValueType = {VT_ERROR, 0};

// A row's position is its type number, so inserting or reordering rows would change what other
// types mean.
const FieldValueTypeInfo& InfoOf(DdmFieldValueType type)
{
    // As unsigned, a negative number becomes a very large one, so the single comparison below
    // rejects both ends: -1 and 23 both give kNoFieldValueType.
    const auto index = static_cast<unsigned>(type);
    return index < sizeof kFieldValueTypes / sizeof kFieldValueTypes[0] ? kFieldValueTypes[index] : kNoFieldValueType;
}

bool InRange(DdmFieldValueType type, int first, int last)
{
    return type >= first && type <= last;
}

}  // namespace

// The kind is a number of its own, not the position: PageNumber stands first but has kind 9.
const SpecialFieldName kSpecialFieldNames[kSpecialFieldNameCount] = {
    {L"PageNumber", 9, ddmFieldValueTypeUnsignedLong},
    {L"TotalPageCount", 11, ddmFieldValueTypeUnsignedLong},
    {L"PageNofM", 19, ddmFieldValueTypeString},
    {L"ReportTitle", 12, ddmFieldValueTypeString},
    {L"ReportComments", 13, ddmFieldValueTypeString},
    {L"FileName", 16, ddmFieldValueTypeString},
    {L"FileAuthor", 17, ddmFieldValueTypeString},
    {L"FileCreationDate", 18, ddmFieldValueTypeDate},
    {L"PrintDate", 2, ddmFieldValueTypeDate},
    {L"PrintTime", 3, ddmFieldValueTypeTime},
    {L"DataDate", 6, ddmFieldValueTypeDate},
    {L"DataTime", 7, ddmFieldValueTypeTime},
    {L"ModificationDate", 4, ddmFieldValueTypeDate},
    {L"ModificationTime", 5, ddmFieldValueTypeTime},
    {L"RecordNumber", 8, ddmFieldValueTypeUnsignedLong},
    {L"GroupNumber", 10, ddmFieldValueTypeUnsignedLong},
    {L"RecordSelection", 14, ddmFieldValueTypeString},
    {L"GroupSelection", 15, ddmFieldValueTypeString},
};

VARTYPE FieldValueTypeToVarType(DdmFieldValueType type)
{
    return InfoOf(type).varType;
}

// Some types do not survive a round trip: an unsigned 64-bit integer maps to VT_DECIMAL and comes
// back as decimal. VT_I8 and VT_UI8 have no case and give unknown.
DdmFieldValueType VarTypeToFieldValueType(VARTYPE type)
{
    switch (type) {
    case VT_I1: return ddmFieldValueTypeByte;
    case VT_UI1: return ddmFieldValueTypeUnsignedByte;
    case VT_I2: return ddmFieldValueTypeShort;
    case VT_UI2: return ddmFieldValueTypeUnsignedShort;
    case VT_I4: return ddmFieldValueTypeLong;
    case VT_UI4: return ddmFieldValueTypeUnsignedLong;
    case VT_R4:
    case VT_R8: return ddmFieldValueTypeXsdDecimal;
    case VT_CY: return ddmFieldValueTypeCurrency;
    case VT_BOOL: return ddmFieldValueTypeBoolean;
    case VT_BSTR: return ddmFieldValueTypeString;
    case VT_ARRAY | VT_UI1: return ddmFieldValueTypeBlob;
    case VT_DATE: return ddmFieldValueTypeDateTime;
    case VT_DECIMAL: return ddmFieldValueTypeDecimal;
    default: return ddmFieldValueTypeUnknown;
    }
}

HRESULT FieldValueFromText(DdmFieldValueType type, const wchar_t* text, VARIANT* value, LCID locale)
{
    return TextToVariant(FieldValueTypeToVarType(type), text, value, locale);
}

// By table position these are 0 to 7 and 16 to 18; boolean, at 8, is not numeric.
bool IsNumericFieldType(DdmFieldValueType type)
{
    return InRange(type, ddmFieldValueTypeByte, ddmFieldValueTypeCurrency) ||
           InRange(type, ddmFieldValueTypeDecimal, ddmFieldValueTypeInt64u);
}

bool IsDateTimeFieldType(DdmFieldValueType type)
{
    return type == ddmFieldValueTypeDate || type == ddmFieldValueTypeTime || type == ddmFieldValueTypeDateTime;
}

// The gap between the ranges, positions 12 to 14, leaves out the two memos and the blob.
bool IsScalarFieldType(DdmFieldValueType type)
{
    return InRange(type, ddmFieldValueTypeByte, ddmFieldValueTypeString) ||
           InRange(type, ddmFieldValueTypeDateTime, ddmFieldValueTypeInt64u);
}

// Boolean therefore compares with boolean alone, and a string does not compare with a memo.
bool AreComparableFieldTypes(DdmFieldValueType first, DdmFieldValueType second)
{
    return (IsNumericFieldType(first) && IsNumericFieldType(second)) ||
           (IsDateTimeFieldType(first) && IsDateTimeFieldType(second)) || first == second;
}

int FieldValueTypeSize(DdmFieldValueType type)
{
    return InfoOf(type).size;
}

FieldNameKind ClassifyFieldName(const wchar_t* text)
{
    if (!text)
        return kNoFieldName;
    // A lone "{" fails this test and ends as no field name; the closing brace is not checked, so
    // "{@x" is a formula.
    if (text[0] == L'{' && text[1] != L'\0') {
        switch (text[1]) {
        case L'#': return kRunningTotalFieldName;
        case L'%':
        case L'@': return kFormulaFieldName;
        case L'?': return kParameterFieldName;
        default: return kDatabaseFieldName;
        }
    }
    if (text[0] == L'\0')
        return kNoFieldName;
    // Must precede the search for parentheses, which would take "GroupName (x)" for a summary. The
    // 11 characters include the space and the parenthesis, and case matters.
    if (std::wcsncmp(text, L"GroupName (", 11) == 0)
        return kGroupNameFieldName;
    for (const SpecialFieldName& special : kSpecialFieldNames) {
        if (CompareStrings(text, special.name, true))
            return kSpecialFieldName;
    }
    // The ")" is sought after the first "(", so "Sum (a)" is a summary and ")(" is not.
    if (const wchar_t* open = std::wcschr(text, L'(')) {
        if (std::wcschr(open + 1, L')'))
            return kSummaryFieldName;
    }
    return kNoFieldName;
}
