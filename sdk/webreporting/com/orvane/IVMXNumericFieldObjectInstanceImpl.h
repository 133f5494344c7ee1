// The numeric layer of the numeric field objects: ten affix strings around the field's first
// string. The object text is FixedLeft, LeftFill, Prefix, the first string, Suffix, RightFill and
// FixedRight, each left out when empty, and nothing at all without a first string; the four
// reserve affixes are kept, copied, compared and saved but never shown.
//
//     class CNumericFieldObjectInstance : ...,
//         public Cloneable<CNumericFieldObjectInstance,
//                          IVMXNumericFieldObjectInstanceImpl<CNumericFieldObjectInstance, ...,
//                                                             IVMXNumericFieldObjectInstance, ...>,
//                          IVMXReportObjectInstance>
//
// The affixes are twin strings: the import sets them through IVMXNumericFieldObjectInstanceEx
// without a copy.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "IVMXFieldObjectInstanceImpl.h"
#include "ObjectTextCache.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyMethods.h"

namespace numeric_field_object {

inline constexpr const wchar_t* kLayerFile = L"sdk/webreporting/com/orvane/ivmxnumericfieldobjectinstanceimpl";

// The affixes in the order of their properties.
enum Affix {
    kFixedLeft,
    kFixedLeftReserve,
    kFixedRight,
    kFixedRightReserve,
    kLeftFill,
    kRightFill,
    kPrefix,
    kPrefixReserve,
    kSuffix,
    kSuffixReserve,
    kAffixCount
};

struct AffixProperty {
    const wchar_t* tag;
    PropertyGetter<IVMXNumericFieldObjectInstance, BSTR> get;
    PropertySetter<IVMXNumericFieldObjectInstance, BSTR> put;
};

// Tags and accessors of the affixes, in order.
extern const AffixProperty kAffixProperties[kAffixCount];

// The numeric rule of the object text over the affixes' current values.
void AppendNumericText(const _VXStringListNode* list, const CurrentString (&affixes)[kAffixCount],
                       ObjectTextBuffer& text);

}  // namespace numeric_field_object

// The dispatch pair and the Ex pair of one affix.
#define NUMERIC_FIELD_AFFIX(Name)                                                                               \
    STDMETHOD(get_##Name)(BSTR* pVal) override { return property_access::GetTwin(m_affixes[numeric_field_object::k##Name], pVal); } \
    STDMETHOD(put_##Name)(BSTR newVal) override { return property_access::PutTwin(m_affixes[numeric_field_object::k##Name], newVal); } \
    STDMETHOD(get##Name)(LPWSTR* pVal) override                                                                 \
    {                                                                                                           \
        return property_access::GetTwinPointer(m_affixes[numeric_field_object::k##Name], pVal);                 \
    }                                                                                                           \
    STDMETHOD(set##Name)(LPWSTR newVal) override                                                                \
    {                                                                                                           \
        return property_access::SetTwinPointer(m_affixes[numeric_field_object::k##Name], newVal);               \
    }

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXNumericFieldObjectInstanceImpl : public IVMXFieldObjectInstanceImpl<T, kKind, I, piid>,
                                           public IVMXNumericFieldObjectInstanceEx {
    using Field = IVMXFieldObjectInstanceImpl<T, kKind, I, piid>;

public:
    // The field layer's import, and the ten affixes (in the order of Affix) as pointers into the
    // arena, kept without a copy.
    struct ImportRecord : Field::ImportRecord {
        const wchar_t* affixes[numeric_field_object::kAffixCount] = {};
    };
    HRESULT Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        for (int i = 0; i < numeric_field_object::kAffixCount; ++i)
            m_affixes[i].SetPointer(record.affixes[i]);
        return Field::Import(record, arena);
    }

    // IVMXNumericFieldObjectInstance and IVMXNumericFieldObjectInstanceEx
    NUMERIC_FIELD_AFFIX(FixedLeft)
    NUMERIC_FIELD_AFFIX(FixedLeftReserve)
    NUMERIC_FIELD_AFFIX(FixedRight)
    NUMERIC_FIELD_AFFIX(FixedRightReserve)
    NUMERIC_FIELD_AFFIX(LeftFill)
    NUMERIC_FIELD_AFFIX(RightFill)
    NUMERIC_FIELD_AFFIX(Prefix)
    NUMERIC_FIELD_AFFIX(PrefixReserve)
    NUMERIC_FIELD_AFFIX(Suffix)
    NUMERIC_FIELD_AFFIX(SuffixReserve)

    // The field layer's part, then the ten affixes.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        Field::WalkProperties(w);
        for (int i = 0; i < numeric_field_object::kAffixCount; ++i) {
            const numeric_field_object::AffixProperty& p = numeric_field_object::kAffixProperties[i];
            w.Twin(p.tag, m_affixes[i], p.get, p.put);
        }
    }

protected:
    HRESULT CopyObjectText(BSTR* text) override { return m_numericText.CopyOut(kTextPlace, text, BuildText()); }
    HRESULT PointToObjectText(LPWSTR* text) override
    {
        return m_numericText.PointOut(kTextPlace, text, BuildText());
    }

private:
    static constexpr ObjectTextPlace kTextPlace{numeric_field_object::kLayerFile, 503, 411, 391};

    auto BuildText()
    {
        return [this](ObjectTextBuffer& text) {
            numeric_field_object::AppendNumericText(this->FieldStringList(), m_affixes, text);
        };
    }

    ObjectTextCache m_numericText;
    CurrentString m_affixes[numeric_field_object::kAffixCount];
};

#undef NUMERIC_FIELD_AFFIX
