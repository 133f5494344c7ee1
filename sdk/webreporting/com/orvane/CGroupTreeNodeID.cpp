#include "CGroupTreeNodeID.h"

#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"

namespace {

constexpr const wchar_t* kFile = L".\\GroupTreeNodeID";

HRESULT CopyText(const wchar_t* text, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (text) {
        *out = SysAllocString(text);
        if (!*out)
            return E_OUTOFMEMORY;
    }
    return S_OK;
}

}  // namespace

const wchar_t* CGroupTreeNodeID::XmlTypeName() noexcept
{
    return g_GroupTreeNodeIDXmlTypeName.c_str();
}

HRESULT CGroupTreeNodeID::CreateGroupTreeNodeID(CComObject<CGroupTreeNodeID>** nodeID)
{
    if (!nodeID)
        return E_POINTER;
    return CComObject<CGroupTreeNodeID>::CreateInstance(nodeID);
}

void CGroupTreeNodeID::SetArenaGroupName(const StringArenaRef& arena, const wchar_t* name) noexcept
{
    m_groupName.SetPointer(name);
    m_groupNameArena = arena;
}

void CGroupTreeNodeID::SetArenaGroupNamePath(const StringArenaRef& arena, const wchar_t* namePath) noexcept
{
    m_groupNamePath = namePath;
    m_groupNamePathArena = arena;
}

void CGroupTreeNodeID::SetArenaPath(const StringArenaRef& arena, const ULONG* path, ULONG length) noexcept
{
    m_path.Set(path, length, arena);
    m_groupLevel = length;
}

STDMETHODIMP CGroupTreeNodeID::get_GroupName(BSTR* pVal)
{
    return CopyText(m_groupName.Current(), pVal);
}

STDMETHODIMP CGroupTreeNodeID::get_GroupNamePath(BSTR* pVal)
{
    return CopyText(m_groupNamePath, pVal);
}

STDMETHODIMP CGroupTreeNodeID::MatchID(IVMXGroupTreeNodeID* nodeID, VARIANT_BOOL* pvbMatched)
{
    if (!nodeID || !pvbMatched)
        return E_POINTER;
    *pvbMatched = VARIANT_FALSE;
    return ComBoundary(kFile, 187, [&]() -> HRESULT {
        ULONG level = 0;
        CheckHResult(kFile, 156, nodeID->get_GroupLevel(&level));
        if (level != m_groupLevel || level == 0)
            return S_OK;
        CComPtr<IVMXGroupTreeNodeIDEx> other;
        HRESULT hr = nodeID->QueryInterface(IID_IVMXGroupTreeNodeIDEx, reinterpret_cast<void**>(&other));
        if (FAILED(hr))
            return hr;
        ULONG count = 0;
        ULONG* path = nullptr;
        CheckHResult(kFile, 166, other->getGroupPath(&count, &path));
        // The other's path counts only as far as it says it reaches.
        if (count >= level && m_path.Matches(level, path))
            *pvbMatched = VARIANT_TRUE;
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNodeID::getGroupName(LPWSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = const_cast<LPWSTR>(m_groupName.Current());
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::setGroupName(LPWSTR newVal)
{
    m_groupName.SetPointer(newVal);
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::getGroupPath(ULONG* pcCount, ULONG** ppPath)
{
    if (!pcCount || !ppPath)
        return E_POINTER;
    *pcCount = m_groupLevel;
    *ppPath = const_cast<ULONG*>(m_path.EntriesFor(m_groupLevel));
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::setGroupPath(ULONG cCount, ULONG* pPath)
{
    m_path.Set(pPath, cCount, m_path.Arena());  // the caller's pointer; an arena held stays held
    m_groupLevel = cCount;
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::getGroupNamePath(LPWSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = const_cast<LPWSTR>(m_groupNamePath);
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::setGroupNamePath(LPWSTR newVal)
{
    m_groupNamePath = newVal;
    return S_OK;
}

HRESULT CGroupTreeNodeID::ShareGroupNameWith(IVMXGroupTreeNodeID* target)
{
    CComPtr<IVMXGroupTreeNodeIDEx> ex;
    HRESULT hr = target->QueryInterface(IID_IVMXGroupTreeNodeIDEx, reinterpret_cast<void**>(&ex));
    if (FAILED(hr))
        return hr;
    hr = ex->setGroupName(const_cast<LPWSTR>(m_groupName.Current()));
    if (FAILED(hr))
        return hr;
    // An object with this object's Ex table is an object of this class made the same way (a clone
    // is): it shares the arena behind the name too, so the name outlives the tree it came from.
    IVMXGroupTreeNodeIDEx* mine = this;
    if (*reinterpret_cast<void**>(ex.p) == *reinterpret_cast<void**>(mine))
        static_cast<CGroupTreeNodeID*>(ex.p)->m_groupNameArena = m_groupNameArena;
    return S_OK;
}
