// Field value types of the data definition model (DdmFieldValueType) and VARIANTs: the VARIANT
// type of each field value type and back, sizes and type classes, a text parsed into a field
// value, and the kind of field that a field-name text names.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstddef>

#include "Orvane.h"

// The kinds of field name that ClassifyFieldName tells apart (the field kind of the data
// definition model).
enum FieldNameKind {
    kNoFieldName = 0,
    kDatabaseFieldName = 1,
    kFormulaFieldName = 2,
    kParameterFieldName = 3,
    kSpecialFieldName = 4,
    kSummaryFieldName = 5,
    kGroupNameFieldName = 6,
    kRunningTotalFieldName = 7,
};

// A special field by its name, with its special field kind and the field value type it carries.
struct SpecialFieldName {
    const wchar_t* name;
    int kind;
    DdmFieldValueType valueType;
};
inline constexpr std::size_t kSpecialFieldNameCount = 18;
extern const SpecialFieldName kSpecialFieldNames[kSpecialFieldNameCount];

// The VARIANT type that holds a value of the type: VT_ERROR for 19 and any type without one.
// Currency is held as VT_R8, date and time as VT_DATE, the 64-bit integers as VT_DECIMAL, blobs
// and pictures as VT_ARRAY|VT_UI1.
VARTYPE FieldValueTypeToVarType(DdmFieldValueType type);
// The field value type of a VARIANT type; ddmFieldValueTypeUnknown for the others. Not the inverse
// of FieldValueTypeToVarType: VT_CY gives currency, VT_R4 and VT_R8 the XML decimal, VT_DATE
// date-time.
DdmFieldValueType VarTypeToFieldValueType(VARTYPE type);
// TextToVariant of the type's VARIANT type.
HRESULT FieldValueFromText(DdmFieldValueType type, const wchar_t* text, VARIANT* value, LCID locale);

// The integer, decimal and currency types.
bool IsNumericFieldType(DdmFieldValueType type);
// Date, time and date-time.
bool IsDateTimeFieldType(DdmFieldValueType type);
// Every type with a single value: not memo, blob, picture or other kinds.
bool IsScalarFieldType(DdmFieldValueType type);
// Both numeric, both date or time, or the same type.
bool AreComparableFieldTypes(DdmFieldValueType first, DdmFieldValueType second);
// The bytes a value of the type takes in a record (0 for values without a fixed size).
int FieldValueTypeSize(DdmFieldValueType type);

// The kind of field a field-name text names: "{" with "#", "%" or "@", "?" or anything else
// after it; "GroupName (" at the start; one of the special field names (case ignored); a
// function call "Name (...)"; else none.
FieldNameKind ClassifyFieldName(const wchar_t* text);
