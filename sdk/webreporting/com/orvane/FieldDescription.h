// What the field-bearing report objects (field, numeric field and string field objects) say about
// their field: its name, kind, value type and constant flag, and whether it can be drilled down.
// FieldName is a twin string: the import sets it through the Ex interface without a copy.
//
// A layer template inserted above the layer it extends, with the Ex interface that carries
// getFieldName and setFieldName:
//
//     class IVMXStringFieldObjectInstanceImpl
//         : public FieldDescription<IVMXTextObjectInstanceImpl<T, kKind, I, piid>, IVMXStringFieldObjectInstanceEx>
//
// Each layer names the four members in its own table, in its own order.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "Orvane.h"
#include "PropertyAccessors.h"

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

template <class Base, class Ex>
class FieldDescription : public Base, public Ex {
public:
    STDMETHOD(get_FieldName)(BSTR* pVal) override { return property_access::GetTwin(m_fieldName, pVal); }
    STDMETHOD(put_FieldName)(BSTR newVal) override { return property_access::PutTwin(m_fieldName, newVal); }
    STDMETHOD(get_FieldType)(VxRuntimeFieldKindEnum* pVal) override { return property_access::GetValue(m_fieldType, pVal); }
    STDMETHOD(put_FieldType)(VxRuntimeFieldKindEnum newVal) override
    {
        return property_access::PutValue(m_fieldType, newVal);
    }
    STDMETHOD(get_FieldValueType)(DdmFieldValueType* pVal) override
    {
        return property_access::GetValue(m_fieldValueType, pVal);
    }
    STDMETHOD(put_FieldValueType)(DdmFieldValueType newVal) override
    {
        return property_access::PutValue(m_fieldValueType, newVal);
    }
    STDMETHOD(get_IsConstantField)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isConstantField, pVal); }
    STDMETHOD(put_IsConstantField)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_isConstantField, newVal);
    }
    STDMETHOD(CanBeDrillDown)(VARIANT_BOOL* pvbCanBeDrillDown) override
    {
        return property_access::GetFlag(IsDrillDownFieldKind(m_fieldType) ? 1 : 0, pvbCanBeDrillDown);
    }

    // The Ex pair: the current pointer as it is; the setter neither copies nor checks.
    STDMETHOD(getFieldName)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_fieldName, pVal); }
    STDMETHOD(setFieldName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_fieldName, newVal); }

protected:
    CurrentString m_fieldName;
    VxRuntimeFieldKindEnum m_fieldType = vxRuntimeFieldKindDatabaseField;
    DdmFieldValueType m_fieldValueType = static_cast<DdmFieldValueType>(255);  // unknown
    BYTE m_isConstantField = 0;
};
