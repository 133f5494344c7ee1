// The string-field layer: a text object that shows the value of a report field, with the field's
// name, kind, value type and constant flag. The object text is the text layer's; the field
// properties play no part in it.
//
//     class CStringFieldObjectInstance : ...,
//         public Cloneable<CStringFieldObjectInstance,
//                          IVMXStringFieldObjectInstanceImpl<CStringFieldObjectInstance, ...,
//                                                            IVMXStringFieldObjectInstance, ...>,
//                          IVMXReportObjectInstance>
//
// FieldName is a twin string: the import sets it through IVMXStringFieldObjectInstanceEx without a
// copy; copies, saves and loads carry the text.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "EnumTagMaps.h"
#include "FieldKinds.h"
#include "IVMXTextObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXStringFieldObjectInstanceImpl : public IVMXTextObjectInstanceImpl<T, kKind, I, piid>,
                                          public IVMXStringFieldObjectInstanceEx {
    using Text = IVMXTextObjectInstanceImpl<T, kKind, I, piid>;

public:
    // IVMXStringFieldObjectInstance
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

    // IVMXStringFieldObjectInstanceEx
    STDMETHOD(getFieldName)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_fieldName, pVal); }
    STDMETHOD(setFieldName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_fieldName, newVal); }

    // The text layer's part, then the four field properties.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using S = IVMXStringFieldObjectInstance;
        Text::WalkProperties(w);
        w.Twin(L"FieldName", m_fieldName, &S::get_FieldName, &S::put_FieldName);
        w.Flag(L"IsConstantField", m_isConstantField, &S::get_IsConstantField, &S::put_IsConstantField);
        w.Enum(L"FieldType", m_fieldType, CRuntimeFieldKindEnumTagMap::Instance(), &S::get_FieldType,
               &S::put_FieldType);
        w.Enum(L"FieldValueType", m_fieldValueType, CFieldValueTypeEnumTagMap::Instance(), &S::get_FieldValueType,
               &S::put_FieldValueType);
    }

private:
    CurrentString m_fieldName;
    VxRuntimeFieldKindEnum m_fieldType = kDefaultFieldKind;
    DdmFieldValueType m_fieldValueType = kDefaultFieldValueType;
    BYTE m_isConstantField = 0;
};
