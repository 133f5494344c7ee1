// The field layer of the field and numeric field objects: the field's name, kind and value type,
// its flags, its raw value, its font colour and field format, and its formatted strings, which the
// import hands over as a list (_VXStringListNode) and clients read as a string collection made
// from the list on first read, comparison or save.
//
//     class CFieldObjectInstance : ...,
//         public Cloneable<CFieldObjectInstance,
//                          IVMXFieldObjectInstanceImpl<CFieldObjectInstance, vxObjectInstanceKindFieldObject,
//                                                      IVMXFieldObjectInstance, &IID_IVMXFieldObjectInstance>,
//                          IVMXReportObjectInstance>
//
// The object text: for a string or persistent memo field every string of the list, joined by
// "\r\n"; for any other field the first string. The name and the list set through
// IVMXFieldObjectInstanceEx are the caller's, who keeps them alive as long as the object lives.
//
// Clients cannot put FieldStrings (E_NOTIMPL); a copy hands the collection over to its target
// through C++ (HandOver.h): deep a clone of it, shallow the same collection, none stays none (a
// target in another apartment has its own collection given the strings). A Clone of an imported
// field whose strings were never read hands its new object the import's list instead.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "EnumTagMaps.h"
#include "FieldDescription.h"
#include "FieldFormatRecipe.h"
#include "FlatRelease.h"
#include "HandOver.h"
#include "IVMXReportObjectInstanceImpl.h"
#include "ObjectTextCache.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "RawValue.h"
#include "SaveStep.h"
#include "StringListCollection.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace field_object {

inline constexpr const wchar_t* kLayerFile = L"sdk/webreporting/com/orvane/ivmxfieldobjectinstanceimpl";

// The field rule of the object text. Raises std::bad_alloc when the text cannot grow.
void AppendFieldText(const _VXStringListNode* list, DdmFieldValueType valueType, ObjectTextBuffer& text);

}  // namespace field_object

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXFieldObjectInstanceImpl
    : public FieldDescription<IVMXReportObjectInstanceImpl<T, kKind, I, piid>, IVMXFieldObjectInstanceEx>,
      public HandOverTarget<T> {
    using Common = IVMXReportObjectInstanceImpl<T, kKind, I, piid>;

public:
    // What the import writes into the field layer of a new object after the common layer: the
    // name and the string list are pointers into the arena (kept without a copy), the font colour
    // gains one reference, the field format is made from its recipe (in the arena) when it is first
    // needed, the raw value is taken over (the record's
    // VARIANT is left empty), so that a string value is not copied once more. Answers S_OK.
    struct ImportRecord : Common::ImportRecord {
        const wchar_t* fieldName = nullptr;
        VxRuntimeFieldKindEnum fieldType = vxRuntimeFieldKindDatabaseField;
        DdmFieldValueType fieldValueType = static_cast<DdmFieldValueType>(255);
        bool isConstantField = false;
        bool isPrintTimeField = false;
        IVMXRuntimeFontColor* fontColor = nullptr;
        const FieldFormatRecipe* fieldFormat = nullptr;  // made on first need
        bool leftAlignFixedLeft = false;
        bool rightAlignFixedRight = false;
        bool allowClipping = false;
        bool fieldHasRawValue = false;
        _VXStringListNode* fieldStrings = nullptr;
        RawValue* rawData = nullptr;  // taken over; none: the value stays VT_EMPTY
    };
    HRESULT Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        Common::Import(record, arena);
        this->m_fieldName.SetPointer(record.fieldName);
        this->m_fieldType = record.fieldType;
        this->m_fieldValueType = record.fieldValueType;
        this->m_isConstantField = record.isConstantField ? 1 : 0;
        m_isPrintTimeField = record.isPrintTimeField ? 1 : 0;
        m_fontColor = record.fontColor;
        m_fieldFormat.SetRecipe(record.fieldFormat);
        m_leftAlignFixedLeft = record.leftAlignFixedLeft ? 1 : 0;
        m_rightAlignFixedRight = record.rightAlignFixedRight ? 1 : 0;
        m_allowClipping = record.allowClipping ? 1 : 0;
        m_fieldHasRawValue = record.fieldHasRawValue ? 1 : 0;
        m_fieldStrings.SetList(record.fieldStrings);
        if (record.rawData)
            m_rawData.TakeOver(*record.rawData);
        return S_OK;
    }

    // IVMXFieldObjectInstance
    STDMETHOD(get_IsPrintTimeField)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_isPrintTimeField, pVal);
    }
    STDMETHOD(put_IsPrintTimeField)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_isPrintTimeField, newVal);
    }
    STDMETHOD(get_FontColor)(IVMXRuntimeFontColor** pVal) override { return property_access::GetHeld(m_fontColor, pVal); }
    STDMETHOD(put_FontColor)(IVMXRuntimeFontColor* newVal) override { return property_access::PutHeld(m_fontColor, newVal); }
    // Made from the import's recipe when none was set since, before it is handed out.
    STDMETHOD(get_FieldFormat)(IVMXFieldFormat** pVal) override
    {
        return m_fieldFormat.Get(pVal, field_object::kLayerFile, 106);
    }
    STDMETHOD(put_FieldFormat)(IVMXFieldFormat* newVal) override { return m_fieldFormat.Put(newVal); }
    STDMETHOD(get_LeftAlignFixedLeft)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_leftAlignFixedLeft, pVal);
    }
    STDMETHOD(put_LeftAlignFixedLeft)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_leftAlignFixedLeft, newVal);
    }
    STDMETHOD(get_RightAlignFixedRight)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_rightAlignFixedRight, pVal);
    }
    STDMETHOD(put_RightAlignFixedRight)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_rightAlignFixedRight, newVal);
    }
    STDMETHOD(get_AllowClipping)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_allowClipping, pVal); }
    STDMETHOD(put_AllowClipping)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_allowClipping, newVal); }
    // Made from the string list when none is held, before the out pointer is looked at.
    STDMETHOD(get_FieldStrings)(IDdmStringCollection** pVal) override { return m_fieldStrings.Get(pVal, kFieldStrings); }
    STDMETHOD(put_FieldStrings)(IDdmStringCollection*) override { return E_NOTIMPL; }
    STDMETHOD(get_FieldHasRawValue)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetFlag(m_fieldHasRawValue, pVal);
    }
    STDMETHOD(put_FieldHasRawValue)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_fieldHasRawValue, newVal);
    }
    STDMETHOD(get_RawData)(VARIANT* pVal) override
    {
        if (!pVal)
            return E_POINTER;
        const HRESULT hr = VariantClear(pVal);
        if (FAILED(hr))
            return hr;
        return m_rawData.CopyTo(pVal);
    }
    STDMETHOD(put_RawData)(VARIANT newVal) override { return m_rawData.Put(newVal); }

    // IVMXFieldObjectInstanceEx (the name: FieldDescription): the list as it is; the setter neither
    // copies nor checks, and leaves a collection or text made before as it is.
    STDMETHOD(getFieldStrings)(_VXStringListNode** pVal) override { return m_fieldStrings.GetList(pVal); }
    STDMETHOD(setFieldStrings)(_VXStringListNode* newVal) override { return m_fieldStrings.SetList(newVal); }

    // The common part, then the field's own; the field strings are made before a save writes
    // anything, and before a copy hands them on unless a Clone's new object takes the import's list
    // itself (Listed), so that neither loses strings that were never read; so is the field format
    // the import left to be made (also before a load replaces it; a Clone's new object takes the
    // recipe itself, Pending).
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using F = IVMXFieldObjectInstance;
        WalkSaveStep(w, [this] { m_fieldStrings.Ensure(kFieldStrings); });
        WalkSaveAndLoadStep(w, [this] { m_fieldFormat.Ensure(); });
        Common::WalkProperties(w);
        w.Shared(L"FontColor", m_fontColor, &F::get_FontColor, &F::put_FontColor);
        w.Pending(L"FieldFormat", m_fieldFormat, &F::get_FieldFormat, &F::put_FieldFormat);
        w.Listed(L"FieldStrings", m_fieldStrings, kFieldStrings, &F::get_FieldStrings);
        w.Variant(L"RawData", m_rawData, &F::get_RawData, &F::put_RawData);
        w.Twin(L"FieldName", this->m_fieldName, &F::get_FieldName, &F::put_FieldName);
        w.Flag(L"FieldHasRawValue", m_fieldHasRawValue, &F::get_FieldHasRawValue, &F::put_FieldHasRawValue);
        w.Flag(L"IsConstantField", this->m_isConstantField, &F::get_IsConstantField, &F::put_IsConstantField);
        w.Flag(L"IsPrintTimeField", m_isPrintTimeField, &F::get_IsPrintTimeField, &F::put_IsPrintTimeField);
        w.Flag(L"LeftAlignFixedLeft", m_leftAlignFixedLeft, &F::get_LeftAlignFixedLeft, &F::put_LeftAlignFixedLeft);
        w.Flag(L"RightAlignFixedRight", m_rightAlignFixedRight, &F::get_RightAlignFixedRight,
               &F::put_RightAlignFixedRight);
        w.Flag(L"AllowClipping", m_allowClipping, &F::get_AllowClipping, &F::put_AllowClipping);
        w.Enum(L"FieldType", this->m_fieldType, CRuntimeFieldKindEnumTagMap::Instance(), &F::get_FieldType, &F::put_FieldType);
        w.Enum(L"FieldValueType", this->m_fieldValueType, CFieldValueTypeEnumTagMap::Instance(), &F::get_FieldValueType,
               &F::put_FieldValueType);
    }

protected:
    HRESULT CopyObjectText(BSTR* text) override { return m_objectText.CopyOut(kTextPlace, text, BuildText()); }
    HRESULT PointToObjectText(LPWSTR* text) override
    {
        return m_objectText.PointOut(kTextPlace, text, BuildText());
    }

    // The list the import handed over (null for none).
    const _VXStringListNode* FieldStringList() const noexcept { return m_fieldStrings.List(); }

private:
    static constexpr ObjectTextPlace kTextPlace{field_object::kLayerFile, 498, 392, 373};
    static constexpr ListedStrings::Place kFieldStrings{field_object::kLayerFile, 509, 515,
                                                         property_access::NullOut::Plain};

    auto BuildText()
    {
        return [this](ObjectTextBuffer& text) {
            field_object::AppendFieldText(m_fieldStrings.List(), this->m_fieldValueType, text);
        };
    }

    ObjectTextCache m_objectText;
    BYTE m_isPrintTimeField = 0;
    BYTE m_leftAlignFixedLeft = 0;
    BYTE m_rightAlignFixedRight = 0;
    BYTE m_allowClipping = 0;
    BYTE m_fieldHasRawValue = 0;
    RawValue m_rawData;
    ListedStrings m_fieldStrings;
    CComPtr<IVMXRuntimeFontColor> m_fontColor;
    RecipeFieldFormat m_fieldFormat;
};
