// One printed section of a page: its place and size on the page, background colour and area kind,
// the group it belongs to (a node id), its names, the bits of properties a style sheet overrides,
// and the report objects printed in it.
//
// SectionName, StyleSheetName and GroupNamePath are each held twice (CurrentString): the dispatch
// setters store an owned copy and make it current, the Ex setters make the caller's pointer
// current without copying. The import fills a section through Import below and then through
// put_OverriddenInfo, get_ReportObjectInstances and getGroupNamePath; none of the setter checks
// apply to what it writes. The arena names keep their arena alive as long as the section holds it.
//
// GroupNamePath and Highlight are neither copied, compared nor saved.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CSectionInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CSectionInstance, &CLSID_SectionInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXSectionInstance>,
      public ISXmlSerializableImpl<CSectionInstance, &g_SectionInstanceXmlTypeName>,
      public Cloneable<CSectionInstance,
                       ClassDispatch<IVMXSectionInstance, &IID_IVMXSectionInstance>,
                       IVMXSectionInstance>,
      public IVMXSectionInstanceEx {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CSectionInstance)
        COM_INTERFACE_ENTRY(IVMXSectionInstance)
        COM_INTERFACE_ENTRY(IVMXSectionInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXSectionInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXSectionInstance)

    // OverriddenInfo bits the section answers through IsPropertyOverridden.
    static constexpr long kOverriddenEnableUnderlaySection = 0x80;
    static constexpr long kOverriddenBackgroundColor = 0x100;
    static constexpr long kOverriddenStyleSheetName = 0x400;

    // What the import reads from a section record and writes straight into the members: the
    // layout, the node id built for the section (one reference; null drops it), and SectionName
    // and StyleSheetName as strings of the arena (null for none), made current as the Ex setters
    // do (the owned copies stay as they were).
    struct ImportRecord {
        long offsetInPageX = 0;
        long offsetInPageY = 0;
        long width = 0;
        long height = 0;
        OLE_COLOR backgroundColor = 0;
        RdmAreaSectionKind kind = rdmAreaSectionKindInvalid;
        bool enableUnderlaySection = false;
        IVMXGroupTreeNodeID* groupTreeNodeID = nullptr;
        const wchar_t* sectionName = nullptr;
        const wchar_t* styleSheetName = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // IVMXSectionInstance
    STDMETHOD(get_OffsetInPageX)(long* pVal) override { return property_access::GetValue(m_offsetInPageX, pVal); }
    STDMETHOD(put_OffsetInPageX)(long newVal) override { return property_access::PutValue(m_offsetInPageX, newVal); }
    STDMETHOD(get_OffsetInPageY)(long* pVal) override { return property_access::GetValue(m_offsetInPageY, pVal); }
    STDMETHOD(put_OffsetInPageY)(long newVal) override { return property_access::PutValue(m_offsetInPageY, newVal); }
    STDMETHOD(get_Width)(long* pVal) override { return property_access::GetValue(m_width, pVal); }
    STDMETHOD(put_Width)(long newVal) override { return property_access::PutValue(m_width, newVal); }
    STDMETHOD(get_Height)(long* pVal) override { return property_access::GetValue(m_height, pVal); }
    STDMETHOD(put_Height)(long newVal) override { return property_access::PutValue(m_height, newVal); }
    STDMETHOD(get_BackgroundColor)(OLE_COLOR* pVal) override { return property_access::GetValue(m_backgroundColor, pVal); }
    STDMETHOD(put_BackgroundColor)(OLE_COLOR newVal) override { return property_access::PutValue(m_backgroundColor, newVal); }
    STDMETHOD(get_Kind)(RdmAreaSectionKind* pVal) override { return property_access::GetValue(m_kind, pVal); }
    STDMETHOD(put_Kind)(RdmAreaSectionKind newVal) override { return property_access::PutValue(m_kind, newVal); }
    STDMETHOD(get_GroupTreeNodeID)(IVMXGroupTreeNodeID** pVal) override { return property_access::GetHeld(m_groupTreeNodeID, pVal); }
    STDMETHOD(put_GroupTreeNodeID)(IVMXGroupTreeNodeID* newVal) override { return property_access::PutHeld(m_groupTreeNodeID, newVal); }
    STDMETHOD(get_EnableUnderlaySection)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_enableUnderlaySection, pVal); }
    STDMETHOD(put_EnableUnderlaySection)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_enableUnderlaySection, newVal); }
    // Creates an empty collection when none is held, before the out pointer is tested.
    STDMETHOD(get_ReportObjectInstances)(IVMXReportObjectInstances** pVal) override;
    STDMETHOD(put_ReportObjectInstances)(IVMXReportObjectInstances* newVal) override { return property_access::PutHeld(m_reportObjectInstances, newVal); }
    STDMETHOD(get_StyleSheetName)(BSTR* pVal) override { return property_access::GetTwin(m_styleSheetName, pVal); }
    STDMETHOD(put_StyleSheetName)(BSTR newVal) override { return property_access::PutTwin(m_styleSheetName, newVal); }
    STDMETHOD(get_SectionName)(BSTR* pVal) override { return property_access::GetTwin(m_sectionName, pVal); }
    STDMETHOD(put_SectionName)(BSTR newVal) override { return property_access::PutTwin(m_sectionName, newVal); }
    STDMETHOD(get_OverriddenInfo)(long* pVal) override { return property_access::GetValue(m_overriddenInfo, pVal); }
    STDMETHOD(put_OverriddenInfo)(long newVal) override { return property_access::PutValue(m_overriddenInfo, newVal); }
    STDMETHOD(IsPropertyOverridden)(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden) override;
    STDMETHOD(get_Highlight)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_highlight, pVal); }
    // Only VARIANT_TRUE itself turns the highlight on; 1 and every other value turn it off.
    STDMETHOD(put_Highlight)(VARIANT_BOOL newVal) override { return property_access::PutFlagIfTrue(m_highlight, newVal); }
    // The section's own path when set, else the node id's, else null.
    STDMETHOD(get_GroupNamePath)(BSTR* pVal) override;
    // An empty string drops the section's own path so that the node id's shows through again.
    STDMETHOD(put_GroupNamePath)(BSTR newVal) override;

    // IVMXSectionInstanceEx: the current pointers as they are; the setters neither copy nor check,
    // and the caller keeps the text alive as long as the section uses it.
    STDMETHOD(getStyleSheetName)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_styleSheetName, pVal); }
    STDMETHOD(setStyleSheetName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_styleSheetName, newVal); }
    STDMETHOD(getSectionName)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_sectionName, pVal); }
    STDMETHOD(setSectionName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_sectionName, newVal); }
    STDMETHOD(getGroupNamePath)(LPWSTR* pVal) override;
    STDMETHOD(setGroupNamePath)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_groupNamePath, newVal); }

    DECLARE_PROPERTY_WALK(IVMXSectionInstance)

    // Copy, compare and XML take the same properties in the same order. GroupNamePath is only kept
    // in step (its owned twin follows the current value on save and becomes current on load).
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXSectionInstance;
        w.Arena(m_namesArena);
        w.Twin(nullptr, m_groupNamePath);
        w.Value(L"OverriddenInfo", m_overriddenInfo, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
        w.Twin(L"StyleSheetName", m_styleSheetName, &I::get_StyleSheetName, &I::put_StyleSheetName);
        w.Twin(L"SectionName", m_sectionName, &I::get_SectionName, &I::put_SectionName);
        w.Enum(L"Kind", m_kind, CAreaSectionKindEnumTagMap::Instance(), &I::get_Kind, &I::put_Kind);
        w.Child(L"GroupTreeNodeID", m_groupTreeNodeID, &I::get_GroupTreeNodeID, &I::put_GroupTreeNodeID);
        w.Child(L"ReportObjectInstances", m_reportObjectInstances, &I::get_ReportObjectInstances,
                &I::put_ReportObjectInstances);
        w.Value(L"BackgroundColor", m_backgroundColor, &I::get_BackgroundColor, &I::put_BackgroundColor);
        w.Flag(L"EnableUnderlaySection", m_enableUnderlaySection, &I::get_EnableUnderlaySection,
               &I::put_EnableUnderlaySection);
        w.Value(L"OffsetInPageX", m_offsetInPageX, &I::get_OffsetInPageX, &I::put_OffsetInPageX);
        w.Value(L"OffsetInPageY", m_offsetInPageY, &I::get_OffsetInPageY, &I::put_OffsetInPageY);
        w.Value(L"Width", m_width, &I::get_Width, &I::put_Width);
        w.Value(L"Height", m_height, &I::get_Height, &I::put_Height);
    }

private:
    long m_height = 0;
    long m_width = 0;
    long m_offsetInPageY = 0;
    long m_offsetInPageX = 0;
    OLE_COLOR m_backgroundColor = 0;
    long m_overriddenInfo = 0;
    BYTE m_enableUnderlaySection = 0;
    BYTE m_highlight = 0;
    CurrentString m_sectionName;
    CurrentString m_styleSheetName;
    CurrentString m_groupNamePath;
    CComPtr<IVMXReportObjectInstances> m_reportObjectInstances;
    CComPtr<IVMXGroupTreeNodeID> m_groupTreeNodeID;
    RdmAreaSectionKind m_kind = rdmAreaSectionKindInvalid;
    StringArenaRef m_namesArena;  // keeps the import's names alive
};
