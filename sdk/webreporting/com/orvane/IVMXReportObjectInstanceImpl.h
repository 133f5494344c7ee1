// The common layer of every report object kind: position and size, the visibility and split
// flags, alignment, rotation, border, report-part bookmark, the override bits, seven strings and
// four further flags, with IVMXReportObjectInstance and IVMXReportObjectInstanceEx for all kinds.
//
//     class CCrossTabObjectInstance : ...,
//         public Cloneable<CCrossTabObjectInstance,
//                          IVMXReportObjectInstanceImpl<CCrossTabObjectInstance, vxObjectInstanceKindCrossTabObject,
//                                                       IVMXCrossTabObjectInstance, &IID_IVMXCrossTabObjectInstance>,
//                          IVMXReportObjectInstance>
//
// The kind layers stack on top of this one; each class's WalkProperties calls its layer's first.
//
// The seven strings are held twice (CurrentString): a dispatch setter stores an owned copy and
// makes it current, an Ex setter makes the caller's pointer current without a copy. Whoever fills
// an object through the Ex setters keeps the texts alive as long as the object uses them; the
// import does so by handing the object the arena its texts live in (Import), which the object
// keeps for its whole life.
//
// GroupNamePath, GroupName, HasObjectEnded, HasBookmark and HasPartsDrilldown are neither copied,
// compared nor saved.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "ClassKit.h"
#include "CurrentString.h"
#include "EnumTagMaps.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

// IVMXReportObjectInstance and IVMXReportObjectInstanceEx both declare GetObjectText with the
// same C++ signature (BSTR and LPWSTR are one pointer type), yet the dispatch form hands out a copy
// and the Ex form the text itself. These two layers give each side a function of its own, which
// the text-bearing kind layers replace.
template <class I>
class ReportObjectDispatchText : public I {
public:
    STDMETHOD(GetObjectText)(BSTR* pbsText) final { return CopyObjectText(pbsText); }

protected:
    virtual HRESULT CopyObjectText(BSTR* text) = 0;
};

class ReportObjectExText : public IVMXReportObjectInstanceEx {
public:
    STDMETHOD(GetObjectText)(LPWSTR* pVal) final { return PointToObjectText(pVal); }

protected:
    virtual HRESULT PointToObjectText(LPWSTR* text) = 0;
};

// T: the class; kKind: its kind; I: its main dual interface (derived from
// IVMXReportObjectInstance) with its IID.
template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXReportObjectInstanceImpl
    : public ClassDispatch<ReportObjectDispatchText<I>, piid>,
      public ReportObjectExText {
public:
    // What the import writes into the common layer of a new object, as its setters would: the
    // texts are pointers into the arena (or null), kept without a copy, and the object keeps the
    // arena alive as long as it lives. The border and the bookmark gain one reference each.
    struct ImportRecord {
        long offsetX = 0;
        long offsetY = 0;
        long width = 0;
        long height = 0;
        bool visible = true;
        bool splitAtTop = false;
        bool splitAtBottom = false;
        const wchar_t* toolTipText = nullptr;
        const wchar_t* hyperLink = nullptr;
        IVMXRuntimeBorder* border = nullptr;
        const wchar_t* reportObjectName = nullptr;
        const wchar_t* styleSheetName = nullptr;
        RdmAlignment horizontalAlignment = static_cast<RdmAlignment>(0);
        RdmTextRotationAngle rotation = static_cast<RdmTextRotationAngle>(0);
        long overriddenInfo = 0;
        bool hasBookmark = false;
        bool hasPartsDrilldown = false;
        IVMXReportPartBookmark* reportPartBookmark = nullptr;
        const wchar_t* dataContext = nullptr;
        const wchar_t* groupNamePath = nullptr;
        const wchar_t* groupName = nullptr;
    };

    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        m_arena = arena;
        m_offsetX = record.offsetX;
        m_offsetY = record.offsetY;
        m_width = record.width;
        m_height = record.height;
        m_visible = record.visible ? 1 : 0;
        m_splitAtTop = record.splitAtTop ? 1 : 0;
        m_splitAtBottom = record.splitAtBottom ? 1 : 0;
        m_toolTipText.SetPointer(record.toolTipText);
        m_hyperLink.SetPointer(record.hyperLink);
        m_border = record.border;
        m_reportObjectName.SetPointer(record.reportObjectName);
        m_styleSheetName.SetPointer(record.styleSheetName);
        m_horizontalAlignment = record.horizontalAlignment;
        m_rotation = record.rotation;
        m_overriddenInfo = record.overriddenInfo;
        m_hasBookmark = record.hasBookmark ? 1 : 0;
        m_hasPartsDrilldown = record.hasPartsDrilldown ? 1 : 0;
        m_reportPartBookmark = record.reportPartBookmark;
        m_dataContext.SetPointer(record.dataContext);
        m_groupNamePath.SetPointer(record.groupNamePath);
        m_groupName.SetPointer(record.groupName);
    }

    // The arena the object's imported texts live in (empty for an object the import did not fill).
    const StringArenaRef& Arena() const noexcept { return m_arena; }

    // IVMXReportObjectInstance
    STDMETHOD(get_OffsetX)(long* pVal) override { return property_access::GetValue(m_offsetX, pVal); }
    STDMETHOD(put_OffsetX)(long newVal) override { return property_access::PutValue(m_offsetX, newVal); }
    STDMETHOD(get_OffsetY)(long* pVal) override { return property_access::GetValue(m_offsetY, pVal); }
    STDMETHOD(put_OffsetY)(long newVal) override { return property_access::PutValue(m_offsetY, newVal); }
    STDMETHOD(get_Width)(long* pVal) override { return property_access::GetValue(m_width, pVal); }
    STDMETHOD(put_Width)(long newVal) override { return property_access::PutValue(m_width, newVal); }
    STDMETHOD(get_Height)(long* pVal) override { return property_access::GetValue(m_height, pVal); }
    STDMETHOD(put_Height)(long newVal) override { return property_access::PutValue(m_height, newVal); }
    STDMETHOD(get_Kind)(VxObjectInstanceKindEnum* pVal) override { return property_access::GetValue(m_kind, pVal); }
    STDMETHOD(put_Kind)(VxObjectInstanceKindEnum newVal) override { return property_access::PutValue(m_kind, newVal); }
    STDMETHOD(get_Visible)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_visible, pVal); }
    STDMETHOD(put_Visible)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_visible, newVal); }
    STDMETHOD(get_ToolTipText)(BSTR* pVal) override { return property_access::GetTwin(m_toolTipText, pVal); }
    STDMETHOD(put_ToolTipText)(BSTR newVal) override { return property_access::PutTwin(m_toolTipText, newVal); }
    STDMETHOD(get_HyperLink)(BSTR* pVal) override { return property_access::GetTwin(m_hyperLink, pVal); }
    STDMETHOD(put_HyperLink)(BSTR newVal) override { return property_access::PutTwin(m_hyperLink, newVal); }
    STDMETHOD(get_Border)(IVMXRuntimeBorder** pVal) override { return property_access::GetHeld(m_border, pVal); }
    STDMETHOD(put_Border)(IVMXRuntimeBorder* newVal) override { return property_access::PutHeld(m_border, newVal); }
    STDMETHOD(get_SplitAtTop)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_splitAtTop, pVal); }
    STDMETHOD(put_SplitAtTop)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_splitAtTop, newVal); }
    STDMETHOD(get_SplitAtBottom)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_splitAtBottom, pVal); }
    STDMETHOD(put_SplitAtBottom)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_splitAtBottom, newVal); }
    STDMETHOD(get_ReportObjectName)(BSTR* pVal) override { return property_access::GetTwin(m_reportObjectName, pVal); }
    STDMETHOD(put_ReportObjectName)(BSTR newVal) override { return property_access::PutTwin(m_reportObjectName, newVal); }
    STDMETHOD(get_StyleSheetName)(BSTR* pVal) override { return property_access::GetTwin(m_styleSheetName, pVal); }
    STDMETHOD(put_StyleSheetName)(BSTR newVal) override { return property_access::PutTwin(m_styleSheetName, newVal); }
    STDMETHOD(get_Rotation)(RdmTextRotationAngle* pVal) override { return property_access::GetValue(m_rotation, pVal); }
    STDMETHOD(put_Rotation)(RdmTextRotationAngle newVal) override { return property_access::PutValue(m_rotation, newVal); }
    STDMETHOD(get_HorizontalAlignment)(RdmAlignment* pVal) override
    {
        return property_access::GetValue(m_horizontalAlignment, pVal);
    }
    STDMETHOD(put_HorizontalAlignment)(RdmAlignment newVal) override
    {
        return property_access::PutValue(m_horizontalAlignment, newVal);
    }
    STDMETHOD(get_DataContext)(BSTR* pVal) override { return property_access::GetTwin(m_dataContext, pVal); }
    STDMETHOD(put_DataContext)(BSTR newVal) override { return property_access::PutTwin(m_dataContext, newVal); }
    STDMETHOD(get_OverriddenInfo)(long* pVal) override { return property_access::GetValue(m_overriddenInfo, pVal); }
    STDMETHOD(put_OverriddenInfo)(long newVal) override { return property_access::PutValue(m_overriddenInfo, newVal); }
    // Kinds that can be drilled down replace this.
    STDMETHOD(CanBeDrillDown)(VARIANT_BOOL* pvbCanBeDrillDown) override
    {
        return property_access::GetFlag(0, pvbCanBeDrillDown);
    }
    // Visible 0x01, Rotation 0x10, StyleSheetName 0x20, HorizontalAlignment 0x08; any other property
    // answers false.
    STDMETHOD(IsPropertyOverridden)(VxOverriddenPropertyEnum Property, VARIANT_BOOL* pOverridden) override
    {
        if (!pOverridden)
            return E_POINTER;
        long bit = 0;
        switch (static_cast<long>(Property)) {
        case 10: bit = 0x01; break;
        case 11: bit = 0x10; break;
        case 12: bit = 0x20; break;
        case 13: bit = 0x08; break;
        default: break;
        }
        *pOverridden = (m_overriddenInfo & bit) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    STDMETHOD(get_ReportPartBookmark)(IVMXReportPartBookmark** pVal) override
    {
        return property_access::GetHeld(m_reportPartBookmark, pVal);
    }
    STDMETHOD(put_ReportPartBookmark)(IVMXReportPartBookmark* newVal) override
    {
        return property_access::PutHeld(m_reportPartBookmark, newVal);
    }
    // True for a hyperlink of at least one character.
    STDMETHOD(HasHyperLink)(VARIANT_BOOL* pvbHasHyperLink) override
    {
        const wchar_t* link = m_hyperLink.Current();
        return property_access::GetFlag(link && *link ? 1 : 0, pvbHasHyperLink);
    }
    // True when HasBookmark is set and the bookmark's report part has a name.
    STDMETHOD(HasReportPartBookmark)(VARIANT_BOOL* pvbHasBookmark) override
    {
        return AskReportPartName(m_hasBookmark, pvbHasBookmark, kHasReportPartBookmarkLines);
    }
    STDMETHOD(get_Highlight)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_highlight, pVal); }
    STDMETHOD(put_Highlight)(VARIANT_BOOL newVal) override { return property_access::PutFlagIfTrue(m_highlight, newVal); }
    STDMETHOD(get_GroupNamePath)(BSTR* pVal) override { return property_access::GetTwin(m_groupNamePath, pVal); }
    STDMETHOD(put_GroupNamePath)(BSTR newVal) override { return property_access::PutTwin(m_groupNamePath, newVal); }
    STDMETHOD(get_GroupName)(BSTR* pVal) override { return property_access::GetTwin(m_groupName, pVal); }
    STDMETHOD(put_GroupName)(BSTR newVal) override { return property_access::PutTwin(m_groupName, newVal); }
    STDMETHOD(get_HasObjectEnded)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_hasObjectEnded, pVal); }
    STDMETHOD(put_HasObjectEnded)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlagIfTrue(m_hasObjectEnded, newVal);
    }
    STDMETHOD(put_HasBookmark)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_hasBookmark, newVal); }
    STDMETHOD(put_HasPartsDrilldown)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_hasPartsDrilldown, newVal);
    }
    // True when HasPartsDrilldown is set and the bookmark's report part has a name.
    STDMETHOD(HasReportPartDrilldown)(VARIANT_BOOL* pvbHasDrilldown) override
    {
        return AskReportPartName(m_hasPartsDrilldown, pvbHasDrilldown, kHasReportPartDrilldownLines);
    }

    // IVMXReportObjectInstanceEx: the current pointers as they are; the setters neither copy nor
    // check.
    STDMETHOD(getToolTipText)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_toolTipText, pVal); }
    STDMETHOD(setToolTipText)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_toolTipText, newVal); }
    STDMETHOD(getHyperLink)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_hyperLink, pVal); }
    STDMETHOD(setHyperLink)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_hyperLink, newVal); }
    STDMETHOD(getReportObjectName)(LPWSTR* pVal) override
    {
        return property_access::GetTwinPointer(m_reportObjectName, pVal);
    }
    STDMETHOD(setReportObjectName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_reportObjectName, newVal); }
    STDMETHOD(getStyleSheetName)(LPWSTR* pVal) override
    {
        return property_access::GetTwinPointer(m_styleSheetName, pVal);
    }
    STDMETHOD(setStyleSheetName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_styleSheetName, newVal); }
    STDMETHOD(getDataContext)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_dataContext, pVal); }
    STDMETHOD(setDataContext)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_dataContext, newVal); }
    STDMETHOD(getGroupNamePath)(LPWSTR* pVal) override
    {
        return property_access::GetTwinPointer(m_groupNamePath, pVal);
    }
    STDMETHOD(setGroupNamePath)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_groupNamePath, newVal); }
    STDMETHOD(getGroupName)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_groupName, pVal); }
    STDMETHOD(setGroupName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_groupName, newVal); }

    // The common part of copy, compare and XML, in the order of the XML elements. A save first
    // makes every owned string a copy of its current value (GroupNamePath and GroupName too, though
    // they are not saved); a load makes every owned string current again.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using R = IVMXReportObjectInstance;
        w.Arena(m_arena);
        w.Value(L"OffsetX", m_offsetX, &R::get_OffsetX, &R::put_OffsetX);
        w.Value(L"OffsetY", m_offsetY, &R::get_OffsetY, &R::put_OffsetY);
        w.Value(L"Width", m_width, &R::get_Width, &R::put_Width);
        w.Value(L"Height", m_height, &R::get_Height, &R::put_Height);
        w.Flag(L"Visible", m_visible, &R::get_Visible, &R::put_Visible);
        w.Flag(L"SplitAtTop", m_splitAtTop, &R::get_SplitAtTop, &R::put_SplitAtTop);
        w.Flag(L"SplitAtBottom", m_splitAtBottom, &R::get_SplitAtBottom, &R::put_SplitAtBottom);
        w.Enum(L"Kind", m_kind, CReportObjectInstanceTypeEnumTagMap::Instance(), &R::get_Kind, &R::put_Kind);
        w.Enum(L"HorizontalAlignment", m_horizontalAlignment, CAlignmentEnumTagMap::Instance(),
               &R::get_HorizontalAlignment, &R::put_HorizontalAlignment);
        w.Enum(L"Rotation", m_rotation, CTextRotationAngleEnumTagMap::Instance(), &R::get_Rotation, &R::put_Rotation);
        w.Twin(L"ReportObjectName", m_reportObjectName, &R::get_ReportObjectName, &R::put_ReportObjectName);
        w.Twin(L"DataContext", m_dataContext, &R::get_DataContext, &R::put_DataContext);
        w.Twin(L"HyperLink", m_hyperLink, &R::get_HyperLink, &R::put_HyperLink);
        w.Twin(L"ToolTipText", m_toolTipText, &R::get_ToolTipText, &R::put_ToolTipText);
        w.Twin(L"StyleSheetName", m_styleSheetName, &R::get_StyleSheetName, &R::put_StyleSheetName);
        w.Shared(L"Border", m_border, &R::get_Border, &R::put_Border);
        w.Child(L"ReportPartBookmark", m_reportPartBookmark, &R::get_ReportPartBookmark, &R::put_ReportPartBookmark);
        w.Value(L"OverriddenInfo", m_overriddenInfo, &R::get_OverriddenInfo, &R::put_OverriddenInfo);
        w.Flag(L"Highlight", m_highlight, &R::get_Highlight, &R::put_Highlight);
        w.Twin(nullptr, m_groupNamePath);
        w.Twin(nullptr, m_groupName);
    }

protected:
    // The common layer has no text: null in both forms.
    HRESULT CopyObjectText(BSTR* text) override { return property_access::CopyStringOut(nullptr, text); }
    HRESULT PointToObjectText(LPWSTR* text) override { return property_access::PointerOut(nullptr, text); }

private:
    static constexpr const wchar_t* kLayerFile = L"sdk/webreporting/com/orvane/ivmxreportobjectinstanceimpl";
    // The source lines the error reports of this layer carry: the report-part id read, its name
    // read and any other failure, of HasReportPartBookmark and of HasReportPartDrilldown.
    struct ReportPartLines {
        long partID, name, other;
    };
    static constexpr ReportPartLines kHasReportPartBookmarkLines = {575, 578, 592};
    static constexpr ReportPartLines kHasReportPartDrilldownLines = {622, 625, 639};

    // Whether the held bookmark's report part has a name, asked only while the enabling flag is set.
    HRESULT AskReportPartName(BYTE enabled, VARIANT_BOOL* out, const ReportPartLines& lines) noexcept
    {
        if (!out)
            return E_POINTER;
        *out = VARIANT_FALSE;
        return ComBoundary(kLayerFile, lines.other, [&] {
            if (!enabled || !m_reportPartBookmark)
                return;
            CComPtr<IVMXReportPartID> part;
            CheckHResult(kLayerFile, lines.partID, m_reportPartBookmark->get_ReportPartID(&part));
            if (!part)
                return;
            CComBSTR name;
            CheckHResult(kLayerFile, lines.name, part->get_Name(&name));
            if (name.m_str && *name.m_str)
                *out = VARIANT_TRUE;
        });
    }

    StringArenaRef m_arena;  // declared first: released after every member that points into it
    long m_offsetX = 0;
    long m_offsetY = 0;
    long m_width = 0;
    long m_height = 0;
    BYTE m_visible = 1;
    BYTE m_splitAtTop = 0;
    BYTE m_splitAtBottom = 0;
    BYTE m_highlight = 0;
    VxObjectInstanceKindEnum m_kind = kKind;
    RdmAlignment m_horizontalAlignment = static_cast<RdmAlignment>(0);
    RdmTextRotationAngle m_rotation = static_cast<RdmTextRotationAngle>(0);
    CComPtr<IVMXRuntimeBorder> m_border;
    CComPtr<IVMXReportPartBookmark> m_reportPartBookmark;
    long m_overriddenInfo = 0;
    CurrentString m_toolTipText;
    CurrentString m_hyperLink;
    CurrentString m_reportObjectName;
    CurrentString m_dataContext;
    CurrentString m_styleSheetName;
    CurrentString m_groupNamePath;
    CurrentString m_groupName;
    BYTE m_hasObjectEnded = 1;
    BYTE m_hasBookmark = 0;
    BYTE m_hasPartsDrilldown = 0;
};
