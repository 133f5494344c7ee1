// A place-holder on a page: a position, a size and a tool-tip text, nothing else. Not a report
// object of the common layer (no kind, no border, no IVMXReportObjectInstance), and made only
// inside the server: it has no class object and is never registered, so its class name is empty.
//
// ToolTipText is held twice (CurrentString): put_ToolTipText stores an owned copy and makes it
// current, setToolTipText makes the caller's pointer current without a copy. The import fills a
// place-holder through Import, with the tool tip in the request's arena, which the place-holder
// then keeps alive.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CPlaceHolderObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CPlaceHolderObjectInstance, &CLSID_PlaceHolderObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXPlaceHolderObjectInstance>,
      public IVMXPlaceHolderObjectInstanceEx,
      public ISXmlSerializableImpl<CPlaceHolderObjectInstance, &g_PlaceHolderObjectInstanceXmlTypeName>,
      public Cloneable<CPlaceHolderObjectInstance,
                       ClassDispatch<IVMXPlaceHolderObjectInstance, &IID_IVMXPlaceHolderObjectInstance>,
                       IVMXPlaceHolderObjectInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CPlaceHolderObjectInstance)
        COM_INTERFACE_ENTRY(IVMXPlaceHolderObjectInstance)
        COM_INTERFACE_ENTRY(IVMXPlaceHolderObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXPlaceHolderObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXPlaceHolderObjectInstance)

    // What the import writes into a new place-holder: the tool tip points into the arena (or is
    // null) and is kept without a copy; the place-holder keeps the arena alive.
    struct ImportRecord {
        long offsetX = 0;
        long offsetY = 0;
        long width = 0;
        long height = 0;
        const wchar_t* toolTipText = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        m_arena = arena;
        m_offsetX = record.offsetX;
        m_offsetY = record.offsetY;
        m_width = record.width;
        m_height = record.height;
        m_toolTipText.SetPointer(record.toolTipText);
    }

    // IVMXPlaceHolderObjectInstance
    STDMETHOD(get_OffsetX)(long* pVal) override { return property_access::GetValue(m_offsetX, pVal); }
    STDMETHOD(put_OffsetX)(long newVal) override { return property_access::PutValue(m_offsetX, newVal); }
    STDMETHOD(get_OffsetY)(long* pVal) override { return property_access::GetValue(m_offsetY, pVal); }
    STDMETHOD(put_OffsetY)(long newVal) override { return property_access::PutValue(m_offsetY, newVal); }
    STDMETHOD(get_Width)(long* pVal) override { return property_access::GetValue(m_width, pVal); }
    STDMETHOD(put_Width)(long newVal) override { return property_access::PutValue(m_width, newVal); }
    STDMETHOD(get_Height)(long* pVal) override { return property_access::GetValue(m_height, pVal); }
    STDMETHOD(put_Height)(long newVal) override { return property_access::PutValue(m_height, newVal); }
    STDMETHOD(get_ToolTipText)(BSTR* pVal) override { return property_access::GetTwin(m_toolTipText, pVal); }
    STDMETHOD(put_ToolTipText)(BSTR newVal) override { return property_access::PutTwin(m_toolTipText, newVal); }

    // IVMXPlaceHolderObjectInstanceEx
    STDMETHOD(getToolTipText)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_toolTipText, pVal); }
    STDMETHOD(setToolTipText)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_toolTipText, newVal); }

    DECLARE_PROPERTY_WALK(IVMXPlaceHolderObjectInstance)

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXPlaceHolderObjectInstance;
        w.Arena(m_arena);
        w.Value(L"OffsetX", m_offsetX, &I::get_OffsetX, &I::put_OffsetX);
        w.Value(L"OffsetY", m_offsetY, &I::get_OffsetY, &I::put_OffsetY);
        w.Value(L"Width", m_width, &I::get_Width, &I::put_Width);
        w.Value(L"Height", m_height, &I::get_Height, &I::put_Height);
        w.Twin(L"ToolTipText", m_toolTipText, &I::get_ToolTipText, &I::put_ToolTipText);
    }

private:
    StringArenaRef m_arena;  // declared first: released after the tool tip that may point into it
    long m_offsetX = 0;
    long m_offsetY = 0;
    long m_width = 0;
    long m_height = 0;
    CurrentString m_toolTipText;
};
