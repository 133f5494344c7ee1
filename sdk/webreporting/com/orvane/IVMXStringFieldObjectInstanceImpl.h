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

#include "EnumTagMaps.h"
#include "FieldDescription.h"
#include "IVMXTextObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXStringFieldObjectInstanceImpl
    : public FieldDescription<IVMXTextObjectInstanceImpl<T, kKind, I, piid>, IVMXStringFieldObjectInstanceEx> {
    using Text = IVMXTextObjectInstanceImpl<T, kKind, I, piid>;

public:
    // The text layer's import and the field's description; the name is a pointer into the arena,
    // kept without a copy.
    struct ImportRecord : Text::ImportRecord {
        const wchar_t* fieldName = nullptr;
        VxRuntimeFieldKindEnum fieldType = vxRuntimeFieldKindDatabaseField;
        DdmFieldValueType fieldValueType = static_cast<DdmFieldValueType>(255);
        bool isConstantField = false;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        Text::Import(record, arena);
        this->m_fieldName.SetPointer(record.fieldName);
        this->m_fieldType = record.fieldType;
        this->m_fieldValueType = record.fieldValueType;
        this->m_isConstantField = record.isConstantField ? 1 : 0;
    }
    // The text layer's part, then the four field properties.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using S = IVMXStringFieldObjectInstance;
        Text::WalkProperties(w);
        w.Twin(L"FieldName", this->m_fieldName, &S::get_FieldName, &S::put_FieldName);
        w.Flag(L"IsConstantField", this->m_isConstantField, &S::get_IsConstantField, &S::put_IsConstantField);
        w.Enum(L"FieldType", this->m_fieldType, CRuntimeFieldKindEnumTagMap::Instance(), &S::get_FieldType,
               &S::put_FieldType);
        w.Enum(L"FieldValueType", this->m_fieldValueType, CFieldValueTypeEnumTagMap::Instance(), &S::get_FieldValueType,
               &S::put_FieldValueType);
    }
};
