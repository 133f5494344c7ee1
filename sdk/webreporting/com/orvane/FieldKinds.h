// What the field-bearing report objects share about the kind of their field.
#pragma once

#include "Orvane.h"

// Database, formula, summary and group-name fields can be drilled down; every other kind cannot.
inline bool IsDrillDownFieldKind(VxRuntimeFieldKindEnum kind) noexcept
{
    switch (kind) {
    case vxRuntimeFieldKindDatabaseField:
    case vxRuntimeFieldKindFormulaField:
    case vxRuntimeFieldKindSummaryField:
    case vxRuntimeFieldKindGroupNameField:
        return true;
    default:
        return false;
    }
}

// The defaults of a new field: a database field of unknown value type.
inline constexpr VxRuntimeFieldKindEnum kDefaultFieldKind = vxRuntimeFieldKindDatabaseField;
inline constexpr DdmFieldValueType kDefaultFieldValueType = static_cast<DdmFieldValueType>(255);
