// A font with its text colour, and which of the two were overridden for the object instance. One
// font colour is usually shared by many report objects and text runs. It never makes a font of
// its own: the font is whatever was set, null included.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CRuntimeFontColor
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeFontColor, &CLSID_RuntimeFontColor>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeFontColor>,
      public ISXmlSerializableImpl<CRuntimeFontColor, &g_RuntimeFontColorXmlTypeName>,
      public Cloneable<CRuntimeFontColor,
                       ClassDispatch<IVMXRuntimeFontColor, &IID_IVMXRuntimeFontColor>,
                       IVMXRuntimeFontColor> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeFontColor)
        COM_INTERFACE_ENTRY(IVMXRuntimeFontColor)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeFontColor)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeFontColor)

    // For the page-stream import: the font (a reference is taken) and colour of a font-colour
    // record, stored as they are. OverriddenInfo is then set through put_OverriddenInfo.
    struct ImportRecord {
        IVMXFont* font = nullptr;
        OLE_COLOR color = 0;
    };
    void Import(const ImportRecord& record, const StringArenaRef&) noexcept
    {
        m_font = record.font;
        m_color = record.color;
    }

    // IVMXRuntimeFontColor
    STDMETHOD(get_Font)(IVMXFont** pVal) override;
    STDMETHOD(put_Font)(IVMXFont* newVal) override;
    STDMETHOD(get_Color)(OLE_COLOR* pVal) override { return property_access::GetValue(m_color, pVal); }
    STDMETHOD(put_Color)(OLE_COLOR newVal) override { return property_access::PutValue(m_color, newVal); }
    STDMETHOD(get_OverriddenInfo)(long* pVal) override { return property_access::GetValue(m_overriddenInfo, pVal); }
    STDMETHOD(put_OverriddenInfo)(long newVal) override { return property_access::PutValue(m_overriddenInfo, newVal); }
    STDMETHOD(IsPropertyOverridden)(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden) override;

    DECLARE_PROPERTY_WALK(IVMXRuntimeFontColor)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using C = IVMXRuntimeFontColor;
        w.Value(L"OverriddenInfo", m_overriddenInfo, &C::get_OverriddenInfo, &C::put_OverriddenInfo);
        w.Value(L"Color", m_color, &C::get_Color, &C::put_Color);
        w.Child(L"Font", m_font, &C::get_Font, &C::put_Font);
    }

private:
    CComPtr<IVMXFont> m_font;
    OLE_COLOR m_color = 0;
    long m_overriddenInfo = 0;
};
