/*
 * Fills a group's identity with its name, name path, index path and level, and matches two
 * identities by level and index path, without looking at names. Import writes everything at once
 * as arena pointers, while a name from another object arrives through AdoptGroupName. NameEntry
 * carries the name through copy, compare and XML; on a copy its PutTo opens a permit and calls
 * TakeGroupName on the target, which refuses calls without one.
 */
#include "CGroupTreeNodeID.h"

#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "HandOver.h"
#include "StringHelpers.h"
#include "XmlValueElements.h"

namespace {

constexpr const wchar_t* kFile = L".\\GroupTreeNodeID";
// The source lines the error reports of this file carry.
constexpr long kMatchIDGetGroupLevelLine = 156;
constexpr long kMatchIDGetGroupPathLine = 166;
constexpr long kMatchIDLine = 187;

}  // namespace

void CGroupTreeNodeID::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    // Each pointer keeps the arena only when there is one.
    const StringArenaRef none;
    m_groupName.SetArenaString(record.groupName, arena);
    m_groupNamePath = record.groupNamePath;
    m_groupNamePathArena = record.groupNamePath ? arena : none;
    m_path.Set(record.path, record.pathLength, record.path ? arena : none);
    // The level follows the path length, so a path of 3 indexes gives level 3; MatchID relies on
    // the two agreeing.
    m_groupLevel = record.pathLength;
}

HRESULT CGroupTreeNodeID::AdoptGroupName(const wchar_t* name, const StringArenaRef& arena) noexcept
{
    return m_groupName.Adopt(name, arena);
}

STDMETHODIMP CGroupTreeNodeID::TakeGroupName(LPCWSTR name, void* arena)
{
    // The permit is looked up by this exact interface pointer, the one PutTo opened it for, so the
    // cast has to name the same base.
    if (!InternalCallPermit::Take(static_cast<IVMXGroupNameTarget*>(this)))
        return E_ACCESSDENIED;
    return AdoptGroupName(name, StringArenaRef(static_cast<StringArena*>(arena)));
}

STDMETHODIMP CGroupTreeNodeID::get_GroupName(BSTR* pVal)
{
    return property_access::GetTwin(m_groupName.Twin(), pVal);
}

STDMETHODIMP CGroupTreeNodeID::get_GroupNamePath(BSTR* pVal)
{
    return property_access::CopyStringOut(m_groupNamePath, pVal);
}

STDMETHODIMP CGroupTreeNodeID::MatchID(IVMXGroupTreeNodeID* nodeID, VARIANT_BOOL* pvbMatched)
{
    if (!nodeID || !pvbMatched)
        return E_POINTER;
    *pvbMatched = VARIANT_FALSE;
    return ComBoundary(kFile, kMatchIDLine, [&]() -> HRESULT {
        ULONG level = 0;
        CheckHResult(kFile, kMatchIDGetGroupLevelLine, nodeID->get_GroupLevel(&level));
        // Level 0 matches nothing, not even another level 0, and unequal levels end the test
        // before any path is read.
        if (level != m_groupLevel || level == 0)
            return S_OK;
        CComPtr<IVMXGroupTreeNodeIDEx> other;
        HRESULT hr = other.QueryFrom(nodeID);
        if (FAILED(hr))
            return hr;
        ULONG count = 0;
        ULONG* path = nullptr;
        // With both levels at 2, a reported count of 1 gives no match, and a count of 3 has only
        // its first 2 indexes compared.
        CheckHResult(kFile, kMatchIDGetGroupPathLine, other->getGroupPath(&count, &path));
        // The other's path counts only as far as it says it reaches.
        if (count >= level && m_path.Matches(level, path))
            *pvbMatched = VARIANT_TRUE;
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNodeID::getGroupNamePath(LPWSTR* pVal)
{
    return property_access::PointerOut(m_groupNamePath, pVal);
}

STDMETHODIMP CGroupTreeNodeID::setGroupNamePath(LPWSTR newVal)
{
    return property_access::PutValue<const wchar_t*>(m_groupNamePath, newVal);
}

HRESULT CGroupTreeNodeID::NameEntry::Get(Value& out) const noexcept
{
    out.text = id.m_groupName.Current();
    out.arena = id.m_groupName.ArenaOfCurrent();
    return S_OK;
}

HRESULT CGroupTreeNodeID::NameEntry::GetFrom(IVMXGroupTreeNodeID* other, Value& out)
{
    // The text points into the string that held owns, so it is valid only while this Value lives.
    HRESULT hr = other->get_GroupName(&out.held.m_str);
    out.text = out.held.m_str;
    return hr;
}

HRESULT CGroupTreeNodeID::NameEntry::PutTo(IVMXGroupTreeNodeID* target, const Value& value) const
{
    CComPtr<IVMXGroupNameTarget> own;
    if (SUCCEEDED(own.QueryFrom(target))) {
        // The permit must still be in scope when TakeGroupName runs.
        InternalCallPermit permit(own.p);
        return own->TakeGroupName(value.text, value.arena.Get());
    }
    // Another object: through its setter, unless it has the name already (a node id of this class
    // in another apartment, reached through a proxy, has no other way in and refuses the setter).
    CComBSTR theirs;
    if (SUCCEEDED(target->get_GroupName(&theirs)) && CompareStrings(value.text, theirs.m_str))
        return S_OK;
    // A null name stays null here and is passed on as such; only a non-null text without a copy
    // means memory ran out.
    CComBSTR copy(value.text);
    if (value.text && !copy)
        return E_OUTOFMEMORY;
    return target->put_GroupName(copy);
}

bool CGroupTreeNodeID::NameEntry::Equal(const Value& mine, const Value& theirs) noexcept
{
    return CompareStrings(mine.text, theirs.text);
}

void CGroupTreeNodeID::NameEntry::Save(IXMLDOMElement* element, IUnknown* context)
{
    SaveCurrentString(element, L"GroupName", id.m_groupName.Twin(), context);
}

void CGroupTreeNodeID::NameEntry::Load(IXMLDOMElement* element, IUnknown*)
{
    CurrentString& name = id.m_groupName.Twin();
    _xml_util::ReadStringElement(element, L"GroupName", name.OwnedSlot());
    // Until this call a name set earlier could still be the current one, hiding the loaded text.
    name.MakeOwnedCurrent();
}
