#include "CSectionInstance.h"

#include "CReportObjectInstances.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "atl/CComObject.h"

namespace {

constexpr const wchar_t* kFile = L".\\SectionInstance";

}  // namespace

const wchar_t* CSectionInstance::XmlTypeName() noexcept
{
    return g_SectionInstanceXmlTypeName.c_str();
}

void CSectionInstance::SetImportedLayout(const ImportedLayout& layout) noexcept
{
    m_offsetInPageX = layout.offsetInPageX;
    m_offsetInPageY = layout.offsetInPageY;
    m_width = layout.width;
    m_height = layout.height;
    m_backgroundColor = layout.backgroundColor;
    m_kind = layout.kind;
    m_enableUnderlaySection = layout.enableUnderlaySection ? 1 : 0;
}

void CSectionInstance::SetImportedGroupTreeNodeID(IVMXGroupTreeNodeID* nodeID) noexcept
{
    m_groupTreeNodeID = nodeID;
}

void CSectionInstance::SetArenaNames(const StringArenaRef& arena, const wchar_t* sectionName,
                                     const wchar_t* styleSheetName) noexcept
{
    m_sectionName.SetPointer(sectionName);
    m_styleSheetName.SetPointer(styleSheetName);
    m_namesArena = arena;
}

HRESULT CSectionInstance::PutCopy(CurrentString& member, BSTR text) noexcept
{
    if (text && text == member.Owned()) {
        member.MakeOwnedCurrent();
        return S_OK;
    }
    return member.SetCopy(text) ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CSectionInstance::get_ReportObjectInstances(IVMXReportObjectInstances** pVal)
{
    return ComBoundary(kFile, 266, [&]() -> HRESULT {
        if (!m_reportObjectInstances) {
            CComObject<CReportObjectInstances>* created = nullptr;
            CheckHResult(kFile, 256, CComObject<CReportObjectInstances>::CreateInstance(&created));
            m_reportObjectInstances = created->GetMainInterface();
        }
        if (!m_reportObjectInstances)
            return E_FAIL;
        if (!pVal)
            CheckHResult(kFile, 263, E_POINTER);
        return property_access::GetHeld(m_reportObjectInstances, pVal);
    });
}

STDMETHODIMP CSectionInstance::IsPropertyOverridden(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden)
{
    if (!pOverridden)
        return E_POINTER;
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
    if (newVal && SysStringLen(newVal) == 0)
        newVal = nullptr;
    return PutCopy(m_groupNamePath, newVal);
}

STDMETHODIMP CSectionInstance::getGroupNamePath(LPWSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = nullptr;
    if (m_groupNamePath.Current()) {
        *pVal = const_cast<LPWSTR>(m_groupNamePath.Current());
        return S_OK;
    }
    if (!m_groupTreeNodeID)
        return S_OK;
    CComPtr<IVMXGroupTreeNodeIDEx> ex;
    HRESULT hr = m_groupTreeNodeID->QueryInterface(IID_IVMXGroupTreeNodeIDEx, reinterpret_cast<void**>(&ex));
    if (FAILED(hr))
        return hr;
    return ex->getGroupNamePath(pVal);
}
