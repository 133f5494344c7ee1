/*
 * Fills a section from an import record and answers the members that need more than plain field
 * access. The group path is looked up in steps: the section's own value wins, else the node id is
 * asked, else the result is null with S_OK. The dispatch getter copies the section's own path,
 * while the Ex getter hands out the held pointer.
 */
#include "CSectionInstance.h"

#include "CReportObjectInstances.h"
#include "ClassXmlTypeNames.h"

namespace {

constexpr const wchar_t* kFile = L".\\SectionInstance";
// The source lines the error reports of this file carry.
constexpr long kGetReportObjectInstancesMakeOnFirstReadLine = 256;
constexpr long kGetReportObjectInstancesNullOutLine = 263;
constexpr long kGetReportObjectInstancesLine = 266;

}  // namespace

void CSectionInstance::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_offsetInPageX = record.offsetInPageX;
    m_offsetInPageY = record.offsetInPageY;
    m_width = record.width;
    m_height = record.height;
    m_backgroundColor = record.backgroundColor;
    m_kind = record.kind;
    m_enableUnderlaySection = record.enableUnderlaySection ? 1 : 0;
    m_groupTreeNodeID = record.groupTreeNodeID;
    m_sectionName.SetPointer(record.sectionName);
    m_styleSheetName.SetPointer(record.styleSheetName);
    // Replaced last, so names from an earlier import stay alive until both pointers have moved off
    // them.
    m_namesArena = arena;
}

STDMETHODIMP CSectionInstance::get_ReportObjectInstances(IVMXReportObjectInstances** pVal)
{
    return property_access::GetMadeOnFirstRead<CReportObjectInstances>(
        m_reportObjectInstances, pVal,
        {kFile, kGetReportObjectInstancesMakeOnFirstReadLine, kGetReportObjectInstancesLine,
         property_access::NullOut::Reported, kGetReportObjectInstancesNullOutLine});
}

STDMETHODIMP CSectionInstance::IsPropertyOverridden(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden)
{
    if (!pOverridden)
        return E_POINTER;
    // An unlisted property keeps the mask 0 and so gives VARIANT_FALSE. With m_overriddenInfo
    // 0x180, the background colour gives 0x180 & 0x100 = 0x100, true; the style sheet name gives
    // 0x180 & 0x400 = 0, false.
    long bit = 0;
    switch (property) {
    case vxOverriddenPropertyEnableUnderlaySection:
        bit = kOverriddenEnableUnderlaySection;
        break;
    case vxOverriddenPropertyBackgroundColor:
        bit = kOverriddenBackgroundColor;
        break;
    case vxOverriddenPropertyStyleSheetName:
        bit = kOverriddenStyleSheetName;
        break;
    default:
        break;  // a property the section does not carry is never overridden
    }
    *pOverridden = (m_overriddenInfo & bit) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CSectionInstance::get_GroupNamePath(BSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = nullptr;
    if (m_groupNamePath.Current())
        return property_access::CopyStringOut(m_groupNamePath.Current(), pVal);
    if (m_groupTreeNodeID)
        return m_groupTreeNodeID->get_GroupNamePath(pVal);
    return S_OK;
}

STDMETHODIMP CSectionInstance::put_GroupNamePath(BSTR newVal)
{
    // The getters test for null, not for length; an empty string kept here would hide the node
    // id's path.
    if (newVal && SysStringLen(newVal) == 0)
        newVal = nullptr;
    return property_access::PutTwin(m_groupNamePath, newVal);
}

STDMETHODIMP CSectionInstance::getGroupNamePath(LPWSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = nullptr;
    // No copy is made: the caller must not free or change the text, nor use it after the path is
    // replaced.
    if (m_groupNamePath.Current()) {
        *pVal = const_cast<LPWSTR>(m_groupNamePath.Current());
        return S_OK;
    }
    if (!m_groupTreeNodeID)
        return S_OK;
    // Unlike get_GroupNamePath, this needs the node id's Ex interface; without it the call fails
    // and the result stays null.
    CComPtr<IVMXGroupTreeNodeIDEx> ex;
    HRESULT hr = ex.QueryFrom(m_groupTreeNodeID);
    if (FAILED(hr))
        return hr;
    return ex->getGroupNamePath(pVal);
}
