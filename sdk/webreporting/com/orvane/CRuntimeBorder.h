// The border of a report object: the line style of its four sides, the border and background
// colours, the drop shadow and tight-horizontal flags, and which of these values were overridden
// for the object instance. Pure data: nothing is validated.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Keeps a border as plain fields behind IVMXRuntimeBorder, with accessors that pass their field to
// a property_access helper. WalkProperties ties a field to its name and accessor pair, and the
// walker handed in decides what is done with them, so copy, compare and XML work from one list; a
// new property has to be added there or they pass over it. The override mask stands apart from the
// values: putting a colour or a line style raises no bit, so a caller that overrides a value also
// puts OverriddenInfo.
class CRuntimeBorder
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeBorder, &CLSID_RuntimeBorder>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeBorder>,
      public ISXmlSerializableImpl<CRuntimeBorder, &g_RuntimeBorderXmlTypeName>,
      public Cloneable<CRuntimeBorder,
                       ClassDispatch<IVMXRuntimeBorder, &IID_IVMXRuntimeBorder>,
                       IVMXRuntimeBorder> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeBorder)
        COM_INTERFACE_ENTRY(IVMXRuntimeBorder)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeBorder)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeBorder)

    // IVMXRuntimeBorder
    STDMETHOD(get_LeftLineStyle)(RdmLineStyle* pVal) override { return property_access::GetValue(m_leftLineStyle, pVal); }
    STDMETHOD(put_LeftLineStyle)(RdmLineStyle newVal) override { return property_access::PutValue(m_leftLineStyle, newVal); }
    STDMETHOD(get_RightLineStyle)(RdmLineStyle* pVal) override { return property_access::GetValue(m_rightLineStyle, pVal); }
    STDMETHOD(put_RightLineStyle)(RdmLineStyle newVal) override { return property_access::PutValue(m_rightLineStyle, newVal); }
    STDMETHOD(get_TopLineStyle)(RdmLineStyle* pVal) override { return property_access::GetValue(m_topLineStyle, pVal); }
    STDMETHOD(put_TopLineStyle)(RdmLineStyle newVal) override { return property_access::PutValue(m_topLineStyle, newVal); }
    STDMETHOD(get_BottomLineStyle)(RdmLineStyle* pVal) override { return property_access::GetValue(m_bottomLineStyle, pVal); }
    STDMETHOD(put_BottomLineStyle)(RdmLineStyle newVal) override { return property_access::PutValue(m_bottomLineStyle, newVal); }
    // The flags need GetFlag and PutFlag because the field is one byte and VARIANT_TRUE is the
    // 16-bit value -1: copied plainly, it would be held as 0xFF and read back as 255, which is not
    // VARIANT_TRUE.
    STDMETHOD(get_HasDropShadow)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_hasDropShadow, pVal); }
    STDMETHOD(put_HasDropShadow)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_hasDropShadow, newVal); }
    STDMETHOD(get_BackgroundColor)(OLE_COLOR* pVal) override { return property_access::GetValue(m_backgroundColor, pVal); }
    STDMETHOD(put_BackgroundColor)(OLE_COLOR newVal) override { return property_access::PutValue(m_backgroundColor, newVal); }
    STDMETHOD(get_BorderColor)(OLE_COLOR* pVal) override { return property_access::GetValue(m_borderColor, pVal); }
    STDMETHOD(put_BorderColor)(OLE_COLOR newVal) override { return property_access::PutValue(m_borderColor, newVal); }
    STDMETHOD(get_EnableTightHorizontal)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_enableTightHorizontal, pVal); }
    STDMETHOD(put_EnableTightHorizontal)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_enableTightHorizontal, newVal); }
    STDMETHOD(get_OverriddenInfo)(long* pVal) override { return property_access::GetValue(m_overriddenInfo, pVal); }
    // Replaces the whole mask. To add the background colour (0x100) to a mask of 0x1, read it and
    // put 0x101; putting 0x100 alone would drop the left line style's bit.
    STDMETHOD(put_OverriddenInfo)(long newVal) override { return property_access::PutValue(m_overriddenInfo, newVal); }
    // With a mask of 0x41 the left line style and the drop shadow answer VARIANT_TRUE. A value
    // outside the bit table answers VARIANT_FALSE with S_OK, not an error.
    STDMETHOD(IsPropertyOverridden)(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden) override;

    DECLARE_PROPERTY_WALK(IVMXRuntimeBorder)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using B = IVMXRuntimeBorder;
        const auto& lineStyles = CLineStyleEnumTagMap::Instance();
        // The mask can go first because no value setter changes it; a setter that raised bits
        // would spoil a mask already copied.
        w.Value(L"OverriddenInfo", m_overriddenInfo, &B::get_OverriddenInfo, &B::put_OverriddenInfo);
        // Field, getter and setter must belong to the same side: the four sides share one type, so
        // the compiler would accept a mixed-up pair.
        w.Enum(L"LeftLineStyle", m_leftLineStyle, lineStyles, &B::get_LeftLineStyle, &B::put_LeftLineStyle);
        w.Enum(L"RightLineStyle", m_rightLineStyle, lineStyles, &B::get_RightLineStyle, &B::put_RightLineStyle);
        w.Enum(L"TopLineStyle", m_topLineStyle, lineStyles, &B::get_TopLineStyle, &B::put_TopLineStyle);
        w.Enum(L"BottomLineStyle", m_bottomLineStyle, lineStyles, &B::get_BottomLineStyle, &B::put_BottomLineStyle);
        w.Value(L"BackgroundColor", m_backgroundColor, &B::get_BackgroundColor, &B::put_BackgroundColor);
        w.Value(L"BorderColor", m_borderColor, &B::get_BorderColor, &B::put_BorderColor);
        w.Flag(L"HasDropShadow", m_hasDropShadow, &B::get_HasDropShadow, &B::put_HasDropShadow);
        w.Flag(L"EnableTightHorizontal", m_enableTightHorizontal, &B::get_EnableTightHorizontal,
               &B::put_EnableTightHorizontal);
    }

private:
    RdmLineStyle m_leftLineStyle = static_cast<RdmLineStyle>(0);
    RdmLineStyle m_rightLineStyle = static_cast<RdmLineStyle>(0);
    RdmLineStyle m_topLineStyle = static_cast<RdmLineStyle>(0);
    RdmLineStyle m_bottomLineStyle = static_cast<RdmLineStyle>(0);
    BYTE m_hasDropShadow = 0;
    BYTE m_enableTightHorizontal = 0;
    // An OLE_COLOR with a zero top byte reads 0x00BBGGRR, so 0xFFFFFF is white; pure red would be
    // 0x0000FF.
    OLE_COLOR m_backgroundColor = 0xFFFFFF;
    OLE_COLOR m_borderColor = 0xFFFFFF;
    // With no bit set, IsPropertyOverridden answers VARIANT_FALSE for each property.
    long m_overriddenInfo = 0;
};
