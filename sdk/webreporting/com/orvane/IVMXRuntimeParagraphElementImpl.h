// What the paragraph elements (the runs of a text line: a piece of text, or a tab) share: the
// element Kind and the FontColor of IVMXRuntimeParagraphElement with their dispatch accessors, and
// the element part of the property walk.
//
//     class CRuntimeParagraphTabElement : ...,
//         public Cloneable<CRuntimeParagraphTabElement,
//                          IVMXRuntimeParagraphElementImpl<CRuntimeParagraphTabElement,
//                                                          vxRuntimeParagraphElementKindTab,
//                                                          IVMXRuntimeParagraphTabElement,
//                                                          &IID_IVMXRuntimeParagraphTabElement>,
//                          IVMXRuntimeParagraphElement>
//
// The dispatch part serves the type information of the class's own element interface I, so a
// late-bound caller sees only the members of that interface. The class's WalkProperties calls
// WalkProperties of this layer first.
#pragma once

#include <windows.h>

#include "EnumTagMaps.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "atl/CComPtr.h"
#include "atl/IDispatchImpl.h"

// T: the element class; kKind: the kind a new element has; I: its element interface (derived from
// IVMXRuntimeParagraphElement) with its IID.
template <class T, VxRuntimeParagraphElementKindEnum kKind, class I, const IID* piid>
class IVMXRuntimeParagraphElementImpl : public IDispatchImpl<I, piid, &LIBID_VelmoraDadidedLib, 13, 0> {
public:
    // IVMXRuntimeParagraphElement
    STDMETHOD(get_FontColor)(IVMXRuntimeFontColor** pVal) override { return property_access::GetHeld(m_fontColor, pVal); }
    STDMETHOD(put_FontColor)(IVMXRuntimeFontColor* newVal) override { return property_access::PutHeld(m_fontColor, newVal); }
    // Any value is stored: nothing ties the kind to the class once the element exists.
    STDMETHOD(get_Kind)(VxRuntimeParagraphElementKindEnum* pVal) override { return property_access::GetValue(m_kind, pVal); }
    STDMETHOD(put_Kind)(VxRuntimeParagraphElementKindEnum newVal) override { return property_access::PutValue(m_kind, newVal); }

    // The element part of copy, compare and XML: Kind (XML as its tag word), then FontColor as held
    // (a deep copy clones it; XML as a nested object).
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using B = IVMXRuntimeParagraphElement;
        w.Enum(L"Kind", m_kind, CRuntimeParagraphElementKindEnumTagMap::Instance(), &B::get_Kind, &B::put_Kind);
        w.Shared(L"FontColor", m_fontColor, &B::get_FontColor, &B::put_FontColor);
    }

protected:
    // The element part of a run record: its font colour (a reference is taken; the record holds
    // none) and the class's own kind.
    void InitElementFromRecord(const _VXParagraphElement& record) noexcept
    {
        m_fontColor = record.pFontColor;
        m_kind = kKind;
    }

private:
    VxRuntimeParagraphElementKindEnum m_kind = kKind;
    CComPtr<IVMXRuntimeFontColor> m_fontColor;
};
