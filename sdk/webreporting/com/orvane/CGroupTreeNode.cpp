/*
 * Gives a group node its identity, its children and the comparisons a search relies on. Import
 * sets the path, the level and the name, which the IsEqual methods and GetGroupInfo then read; the
 * GroupPath property is a separate member that those methods do not consult. The child methods
 * forward to the collection in m_subGroupNodes, which FinalConstruct creates unless the node is
 * made for a copy, and they answer E_FAIL while there is none. Methods that raise failures through
 * CheckHResult do so inside ComBoundary, using the line constants below.
 */
#include "CGroupTreeNode.h"

#include <cwchar>
#include <new>

#include "CGroupTreeNodeID.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "GroupPathArray.h"
#include "IsSameObject.h"

namespace {

constexpr const wchar_t* kFile = L".\\GroupTreeNode";
// The source lines the error reports of this file carry.
constexpr long kIsEqualByPathSafeArrayGetLBoundLine = 343;
constexpr long kIsEqualByPathSafeArrayGetUBoundLine = 344;
constexpr long kIsEqualByPathAccessDataLine = 357;
constexpr long kIsEqualByPathLine = 375;
constexpr long kGetNumberOfLoadedSubgroupsLine = 407;
constexpr long kGetNthSubgroupLine = 426;
constexpr long kGetLastSubgroupGetCountLine = 446;
constexpr long kGetLastSubgroupLine = 451;
constexpr long kGetGroupInfoLine = 312;
constexpr long kGetGroupInfoCreateObjectLine = 301;

// Case is ignored as the C runtime does in the process's locale.
bool NamesEqualIgnoringCase(const wchar_t* mine, const wchar_t* given) noexcept
{
    // A null given name counts as empty. The node's own name must not be null, which both callers
    // check first.
    return _wcsicmp(mine, given ? given : L"") == 0;
}

}  // namespace

HRESULT CGroupTreeNode::FinalConstruct()
{
    const Creation* creation = TakeCreationData();
    // A node made for a copy starts without a child collection, so SubGroupNodes stays null until
    // one is put in place.
    if (creation && creation->forCopy)
        return S_OK;
    return CreateRegistered(CLSID_GroupTreeNodes, IID_IVMXGroupTreeNodes, m_subGroupNodes,
                            creation ? creation->childCollections : nullptr);
}

void CGroupTreeNode::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_path.Set(record.path, record.pathLength, arena);  // the one reference, kept while the node lives
    m_groupName.SetArenaString(record.groupName, arena);
    // The level is the number of path entries: the path 2, 0, 5 gives level 3. It takes the given
    // length even when the path is null, and then a level above 0 matches no path.
    m_groupLevel = record.pathLength;
}

// Puts a child at the position its index names by filling the gap with null children. With 2
// children loaded and index 5, three nulls go in at 2, 3 and 4, and the child lands at 5. If an
// Add fails midway, the nulls added so far remain.
HRESULT CGroupTreeNode::PlaceSubgroup(ULONG index, IVMXGroupTreeNode* child)
{
    if (!m_subGroupNodes)
        return E_FAIL;
    // Bounds the number of null children a single call can add.
    if (index > kMaxSubgroupIndex)
        return E_INVALIDARG;
    long count = 0;
    HRESULT hr = m_subGroupNodes->get_Count(&count);
    if (FAILED(hr))
        return hr;
    // A child whose index is taken already is appended after the children loaded so far.
    for (; count >= 0 && static_cast<ULONG>(count) < index; ++count) {
        hr = m_subGroupNodes->Add(nullptr);
        if (FAILED(hr))
            return hr;
    }
    return m_subGroupNodes->Add(child);
}

STDMETHODIMP CGroupTreeNode::get_GroupName(BSTR* pVal)
{
    return property_access::GetTwin(m_groupName.Twin(), pVal);
}

STDMETHODIMP CGroupTreeNode::put_GroupName(BSTR newVal)
{
    return property_access::PutTwin(m_groupName.Twin(), newVal);
}

STDMETHODIMP CGroupTreeNode::get_GroupPath(VARIANT* pVal)
{
    return group_path::Get(m_groupPath, pVal);
}

STDMETHODIMP CGroupTreeNode::put_GroupPath(VARIANT newVal)
{
    return group_path::Put(m_groupPath, newVal);
}

STDMETHODIMP CGroupTreeNode::get_SubGroupNodes(IVMXGroupTreeNodes** pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = m_subGroupNodes;
    // A missing collection is not an error here: the caller gets S_OK with a null pointer.
    if (*pVal)
        (*pVal)->AddRef();
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::put_SubGroupNodes(IVMXGroupTreeNodes* newVal)
{
    m_subGroupNodes = newVal;
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::GetGroupInfo(IVMXGroupTreeNodeID** ppNodeID)
{
    if (!ppNodeID)
        return E_POINTER;
    *ppNodeID = nullptr;
    return ComBoundary(kFile, kGetGroupInfoLine, [&] {
        CComPtr<CComObject<CGroupTreeNodeID>> created;
        CheckHResult(kFile, kGetGroupInfoCreateObjectLine, CreateObject<CGroupTreeNodeID>(created));
        // The node id shares this node's path pointer and the arena behind it; the name only when
        // it is the import's arena string, else the node id keeps a copy of its own.
        CGroupTreeNodeID::ImportRecord path;
        path.path = m_path.Entries();
        path.pathLength = m_path.Length();
        created->Import(path, m_path.Arena());
        // Set apart from the path because a client may have put a level that differs from the
        // path's length.
        created->put_GroupLevel(m_groupLevel);
        CheckHResult(kFile, kGetGroupInfoLine,
                     created->AdoptGroupName(m_groupName.Current(), m_groupName.ArenaOfCurrent()));
        // The result is written only after the last step that can fail, so the caller gets either
        // null or a complete node id, with one reference to release.
        CComPtr<IVMXGroupTreeNodeID> id(created->GetMainInterface());
        *ppNodeID = id.Detach();
    });
}

STDMETHODIMP CGroupTreeNode::IsEqualByPath(VARIANT GroupPath, VARIANT_BOOL* pvbEqual)
{
    if (!pvbEqual)
        return E_POINTER;
    *pvbEqual = VARIANT_FALSE;
    SAFEARRAY* array = group_path::ArrayOf(GroupPath);
    if (!array)
        return E_FAIL;
    return ComBoundary(kFile, kIsEqualByPathLine, [&]() -> HRESULT {
        long lower = 0, upper = 0;
        CheckHResult(kFile, kIsEqualByPathSafeArrayGetLBoundLine, SafeArrayGetLBound(array, 1, &lower));
        CheckHResult(kFile, kIsEqualByPathSafeArrayGetUBoundLine, SafeArrayGetUBound(array, 1, &upper));
        // Counted in 64 bits because bounds 0 and 2147483647 give 2147483648 entries, one more
        // than a long holds. An empty array, with bounds 0 and -1, gives 0 and is refused, even
        // for a node at level 0.
        const LONGLONG count = static_cast<LONGLONG>(upper) - lower + 1;
        if (count <= 0)
            return E_FAIL;
        // Another length means not equal rather than an error. Past this check the array has as
        // many entries as Matches will read.
        if (count != m_groupLevel)
            return S_OK;
        group_path::ElementAccess access(array, kFile, kIsEqualByPathAccessDataLine);
        *pvbEqual = m_path.Matches(m_groupLevel, access.Entries()) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNode::IsEqualByName(BSTR GroupName, VARIANT_BOOL* pvbEqual)
{
    if (!pvbEqual)
        return E_POINTER;
    *pvbEqual = VARIANT_FALSE;
    // A node without a name cannot be compared, which is reported as an error and not as a plain
    // mismatch.
    if (!m_groupName.Current())
        return E_UNEXPECTED;
    *pvbEqual = NamesEqualIgnoringCase(m_groupName.Current(), GroupName) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::GetNumberOfLoadedSubgroups(long* pnCount)
{
    if (!pnCount)
        return E_POINTER;
    *pnCount = 0;
    if (!m_subGroupNodes)
        return E_FAIL;
    return ComBoundary(kFile, kGetNumberOfLoadedSubgroupsLine, [&] {
        CheckHResult(kFile, kGetNumberOfLoadedSubgroupsLine, m_subGroupNodes->get_Count(pnCount));
    });
}

STDMETHODIMP CGroupTreeNode::GetNthSubgroup(long Index, IVMXGroupTreeNode** ppNode)
{
    if (!ppNode)
        return E_POINTER;
    *ppNode = nullptr;
    if (!m_subGroupNodes)
        return E_FAIL;
    return ComBoundary(kFile, kGetNthSubgroupLine, [&] {
        CheckHResult(kFile, kGetNthSubgroupLine, m_subGroupNodes->get_Item(Index, ppNode));
    });
}

STDMETHODIMP CGroupTreeNode::GetLastSubgroup(IVMXGroupTreeNode** ppNode)
{
    if (!ppNode)
        return E_POINTER;
    *ppNode = nullptr;
    if (!m_subGroupNodes)
        return E_FAIL;
    return ComBoundary(kFile, kGetLastSubgroupLine, [&] {
        long count = 0;
        CheckHResult(kFile, kGetLastSubgroupGetCountLine, m_subGroupNodes->get_Count(&count));
        // With no children the call succeeds and leaves the null set above, so callers must test
        // the pointer as well as the result.
        if (count > 0)
            CheckHResult(kFile, kGetLastSubgroupLine, m_subGroupNodes->get_Item(count - 1, ppNode));
    });
}

STDMETHODIMP CGroupTreeNode::AddSubgroup(IVMXGroupTreeNode* GroupTreeNode)
{
    if (!m_subGroupNodes)
        return E_FAIL;
    if (IsSameObject(GetMainInterface(), GroupTreeNode))
        return E_INVALIDARG;  // a node is never its own child
    return m_subGroupNodes->Add(GroupTreeNode);
}

// Unlike the VARIANT form, this one accepts a count of 0, which equals a node at level 0, though
// pPath must still not be null. The count is compared first, so Matches reads no more than cCount
// entries.
STDMETHODIMP CGroupTreeNode::IsEqualByPath(ULONG cCount, ULONG* pPath, unsigned char* pbEqual)
{
    if (!pbEqual)
        return E_POINTER;
    if (!pPath)
        return E_INVALIDARG;
    *pbEqual = cCount == m_groupLevel && m_path.Matches(m_groupLevel, pPath) ? 1 : 0;
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::IsEqualByName(LPWSTR GroupName, unsigned char* pbEqual)
{
    // A null name is refused here, whereas the BSTR form takes it as an empty string.
    if (!pbEqual || !GroupName)
        return E_POINTER;
    if (!m_groupName.Current())
        return E_UNEXPECTED;
    *pbEqual = NamesEqualIgnoringCase(m_groupName.Current(), GroupName) ? 1 : 0;
    return S_OK;
}
