/*
 * Finds a group in the tree and turns the tree into that group's subtree. A node id is reduced to
 * its index path, which a depth-first search compares with the paths stored in the nodes; a path
 * of names is instead followed one level per name from the root. Both kinds of search end in
 * BuildSubtree, which replaces m_treeRoot, so a hit changes what the next search can reach. A miss
 * answers S_OK with null outputs and leaves the root alone.
 */
#include "CGroupTree.h"

#include <new>

#include "CGroupTreeNode.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "GroupPathArray.h"
#include "ObjectCreation.h"
#include "VisitGuard.h"
#include "atl/CComBSTR.h"
#include "atl/CComVariant.h"

namespace {

constexpr const wchar_t* kFile = L".\\GroupTree";
// The source lines the error reports of this file carry.
constexpr long kFindSubtreeByNodeIDGetGroupPathLine = 122;
constexpr long kFindSubtreeByNodeIDFindSubtreeByArrayPathLine = 124;
constexpr long kFindSubtreeByNodeIDLine = 128;
constexpr long kFindSubtreeByArrayPathFindExLine = 148;
constexpr long kFindSubtreeByArrayPathLine = 152;
constexpr long kFindSubtreeByArrayPathExSafeArrayGetLBoundLine = 184;
constexpr long kFindSubtreeByArrayPathExSafeArrayGetUBoundLine = 185;
constexpr long kFindSubtreeByArrayPathExAccessDataLine = 192;
constexpr long kFindSubtreeByArrayPathExFindNodeByPathLine = 194;
constexpr long kFindSubtreeByArrayPathExLine = 210;
constexpr long kFindSubtreeByBSTRPathFindNodeByNamePathLine = 230;
constexpr long kFindSubtreeByBSTRPathBuildSubtreeLine = 240;
constexpr long kFindSubtreeByBSTRPathLine = 244;
constexpr long kBuildSubtreeCreateObjectLine = 266;
constexpr long kBuildSubtreeAddSubgroupLine = 273;
constexpr long kBuildSubtreeLine = 297;
constexpr long kFindNodeByPathGetSubGroupNodesLine = 322;
constexpr long kFindNodeByPathGetCountLine = 330;
constexpr long kFindNodeByPathGetItemLine = 334;
constexpr long kFindNodeByPathIsEqualByPathLine = 341;
constexpr long kFindNodeByPathFindNodeByPathLine = 356;
constexpr long kFindNodeByPathLine = 376;
constexpr long kFindNodeByNamePathGetSubGroupNodesLine = 407;
constexpr long kFindNodeByNamePathGetCountLine = 412;
constexpr long kFindNodeByNamePathGetItemLine = 417;
constexpr long kFindNodeByNamePathIsEqualByNameLine = 422;
constexpr long kFindNodeByNamePathLine = 443;

// Keeps the guards of the path search apart from those of other walks.
struct GroupTreePathSearch;

}  // namespace

HRESULT CGroupTree::FindNodeByPath(IVMXGroupTreeNode* start, ULONG count, ULONG* path, IVMXGroupTreeNode** found,
                                   IVMXGroupTreeNode** parent)
{
    // The outputs are not cleared here, and a miss leaves them untouched, so callers must pass
    // pointers that are already null, as both callers do with fresh CComPtr objects.
    if (!found || !parent || !start)
        return E_POINTER;
    // A node that is its own ancestor would lead the search round it for ever.
    CVisitGuard<GroupTreePathSearch> guard(start);
    if (guard.IsRevisit())
        return kCyclicObjectGraph;
    if (guard.IsTooDeep())
        return ReportNestingTooDeep(kFile, __LINE__);
    return ComBoundary(kFile, kFindNodeByPathLine, [&]() -> HRESULT {
        CComPtr<IVMXGroupTreeNodes> children;
        CheckHResult(kFile, kFindNodeByPathGetSubGroupNodesLine, start->get_SubGroupNodes(&children));
        if (!children)
            return E_FAIL;
        long childCount = 0;
        CheckHResult(kFile, kFindNodeByPathGetCountLine, children->get_Count(&childCount));
        for (long i = 0; i < childCount; ++i) {
            CComPtr<IVMXGroupTreeNode> child;
            CheckHResult(kFile, kFindNodeByPathGetItemLine, children->get_Item(i, &child));
            if (!child)
                return E_FAIL;
            CComPtr<IVMXGroupTreeNodeEx> childEx;
            unsigned char equal = 0;
            // The comparison by raw pointer exists only on IVMXGroupTreeNodeEx, so a child that
            // lacks this interface fails the search instead of being skipped.
            HRESULT hr = childEx.QueryFrom(child);
            if (SUCCEEDED(hr))
                hr = childEx->IsEqualByPath(count, path, &equal);
            CheckHResult(kFile, kFindNodeByPathIsEqualByPathLine, hr);
            if (equal) {
                *found = child.Detach();
                *parent = start;
                // found takes over the reference that child held, but start is only borrowed from
                // the caller and needs one of its own.
                start->AddRef();
                return S_OK;
            }
            // The child's whole subtree is searched before its next sibling, whatever indexes the
            // path holds. For the path {1, 2}, a tree numbered from 0 is tried as {0}, all below
            // {0}, {1}, {1, 0}, {1, 1}, {1, 2} when the nodes before the hit are leaves. Because
            // stored paths are compared and not positions, the search still works after
            // BuildSubtree has put a new root above a deeper node.
            CComPtr<IVMXGroupTreeNode> below, belowParent;
            CheckHResult(kFile, kFindNodeByPathFindNodeByPathLine,
                         FindNodeByPath(child, count, path, &below, &belowParent));
            if (below && belowParent) {
                *found = below.Detach();
                *parent = belowParent.Detach();
                return S_OK;
            }
        }
        return S_OK;
    });
}

HRESULT CGroupTree::FindNodeByNamePath(const wchar_t* path, IVMXGroupTreeNode** node)
{
    if (!node || !path)
        return E_POINTER;
    *node = nullptr;
    return ComBoundary(kFile, kFindNodeByNamePathLine, [&]() -> HRESULT {
        CComPtr<IVMXGroupTreeNode> current = m_treeRoot;
        // One level per name, so the walk ends with the string whatever the tree looks like.
        for (const wchar_t* p = path; *p;) {
            if (*p == L'\\') {
                ++p;
                continue;
            }
            const wchar_t* end = p;
            while (*end && *end != L'\\')
                ++end;
            CComBSTR name(p, static_cast<UINT>(end - p));
            if (!name)
                throw std::bad_alloc();
            p = end;
            // Only a tree without a root gets here with null, since later rounds continue from a
            // match.
            if (!current)
                return E_POINTER;
            CComPtr<IVMXGroupTreeNodes> children;
            CheckHResult(kFile, kFindNodeByNamePathGetSubGroupNodesLine, current->get_SubGroupNodes(&children));
            if (!children)
                return E_FAIL;
            long childCount = 0;
            CheckHResult(kFile, kFindNodeByNamePathGetCountLine, children->get_Count(&childCount));
            CComPtr<IVMXGroupTreeNode> match;
            // The first child with the name wins, and the walk never comes back to try another.
            // With two siblings called A, of which only the second has a child B, the path A\B is
            // a miss.
            for (long i = 0; i < childCount && !match; ++i) {
                CComPtr<IVMXGroupTreeNode> child;
                CheckHResult(kFile, kFindNodeByNamePathGetItemLine, children->get_Item(i, &child));
                if (!child)
                    return E_FAIL;
                VARIANT_BOOL equal = VARIANT_FALSE;
                // A CGroupTreeNode that has no name answers E_UNEXPECTED, which ends the walk as a
                // failure and not as a miss.
                CheckHResult(kFile, kFindNodeByNamePathIsEqualByNameLine, child->IsEqualByName(name, &equal));
                if (equal == VARIANT_TRUE)
                    match = child;
            }
            if (!match)
                return S_OK;
            current = match;
        }
        *node = current.Detach();
        return S_OK;
    });
}

HRESULT CGroupTree::BuildSubtree(IVMXGroupTreeNode* found, IVMXGroupTree** subtree)
{
    if (!subtree)
        return E_POINTER;
    *subtree = nullptr;
    return ComBoundary(kFile, kBuildSubtreeLine, [&] {
        CComPtr<IVMXGroupTree> self(GetMainInterface());
        CComPtr<CComObject<CGroupTreeNode>> created;
        // CreateObject runs the node's FinalConstruct, which makes the child collection that
        // AddSubgroup needs below.
        CheckHResult(kFile, kBuildSubtreeCreateObjectLine, CreateObject<CGroupTreeNode>(created));
        CComPtr<IVMXGroupTreeNode> root(created->GetMainInterface());
        created->setGroupName(const_cast<LPWSTR>(kSubtreeRootName));  // a constant, never owned
        created->put_IsVisible(VARIANT_TRUE);
        created->put_NumberOfChildren(0);
        created->put_IsNewQueryNeededForChildren(VARIANT_FALSE);
        created->put_IsHierarchicalGroup(VARIANT_FALSE);
        CheckHResult(kFile, kBuildSubtreeAddSubgroupLine, created->AddSubgroup(found));
        // The old root is let go only after the new one is complete, so an earlier failure leaves
        // the tree as it was. The callers' CComPtr keeps found alive meanwhile. Name paths now
        // start at the new root: after a hit on A\B, the node is reached as B.
        m_treeRoot = root;
        *subtree = self.Detach();
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByNodeID(IVMXGroupTreeNodeID* nodeID, IVMXGroupTree** ppSubtree)
{
    if (!ppSubtree || !nodeID)
        return E_FAIL;
    *ppSubtree = nullptr;
    return ComBoundary(kFile, kFindSubtreeByNodeIDLine, [&] {
        CComVariant path;
        CheckHResult(kFile, kFindSubtreeByNodeIDGetGroupPathLine, nodeID->get_GroupPath(&path));
        CheckHResult(kFile, kFindSubtreeByNodeIDFindSubtreeByArrayPathLine, FindSubtreeByArrayPath(path, ppSubtree));
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByArrayPath(VARIANT GroupPath, IVMXGroupTree** ppSubtree)
{
    if (!ppSubtree)
        return E_FAIL;
    *ppSubtree = nullptr;
    return ComBoundary(kFile, kFindSubtreeByArrayPathLine, [&] {
        // FindSubtreeByArrayPathEx refuses a null parentNode, so the parent is taken here and
        // dropped.
        CComPtr<IVMXGroupTreeNode> parent;
        CheckHResult(kFile, kFindSubtreeByArrayPathFindExLine,
                     GetMainInterface()->FindSubtreeByArrayPathEx(GroupPath, ppSubtree, &parent));
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByArrayPathEx(VARIANT GroupPath, IVMXGroupTree** ppSubtree,
                                                  IVMXGroupTreeNode** parentNode)
{
    if (!ppSubtree || !parentNode)
        return E_FAIL;
    *ppSubtree = nullptr;
    *parentNode = nullptr;
    SAFEARRAY* array = group_path::ArrayOf(GroupPath);
    if (!array)
        return E_FAIL;
    return ComBoundary(kFile, kFindSubtreeByArrayPathExLine, [&]() -> HRESULT {
        long lower = 0, upper = 0;
        CheckHResult(kFile, kFindSubtreeByArrayPathExSafeArrayGetLBoundLine, SafeArrayGetLBound(array, 1, &lower));
        CheckHResult(kFile, kFindSubtreeByArrayPathExSafeArrayGetUBoundLine, SafeArrayGetUBound(array, 1, &upper));
        // Computed in 64 bits, since the result can exceed a long: bounds 0 and 2147483647 give
        // 2147483648. Bounds 0 and 2 give 3 entries, and an empty array, whose upper bound is one
        // below its lower, gives 0 and counts as a miss.
        const LONGLONG count = static_cast<LONGLONG>(upper) - lower + 1;
        if (count <= 0)
            return S_OK;
        CComPtr<IVMXGroupTreeNode> found, parent;
        {
            group_path::ElementAccess access(array, kFile, kFindSubtreeByArrayPathExAccessDataLine);
            CheckHResult(kFile, kFindSubtreeByArrayPathExFindNodeByPathLine,
                         FindNodeByPath(m_treeRoot, static_cast<ULONG>(count), access.Entries(), &found, &parent));
        }
        if (!found || !parent)
            return S_OK;
        *parentNode = parent.Detach();
        // parentNode holds the parent from the tree as searched, not the new root that
        // BuildSubtree makes.
        return BuildSubtree(found, ppSubtree);
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByBSTRPath(BSTR GroupPath, IVMXGroupTree** ppSubtree)
{
    if (!ppSubtree || !GroupPath)
        return E_FAIL;
    *ppSubtree = nullptr;
    return ComBoundary(kFile, kFindSubtreeByBSTRPathLine, [&] {
        CComPtr<IVMXGroupTreeNode> found;
        CheckHResult(kFile, kFindSubtreeByBSTRPathFindNodeByNamePathLine, FindNodeByNamePath(GroupPath, &found));
        // A path without names, such as a single backslash, finds the root itself, which then
        // becomes the only child of a new root; repeating the call adds one more level each time.
        if (found)
            CheckHResult(kFile, kFindSubtreeByBSTRPathBuildSubtreeLine, BuildSubtree(found, ppSubtree));
    });
}
