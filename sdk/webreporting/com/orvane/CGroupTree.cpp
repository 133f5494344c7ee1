#include "CGroupTree.h"

#include <new>

#include "CGroupTreeNode.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "GroupPathArray.h"
#include "VisitGuard.h"
#include "atl/CComBSTR.h"
#include "atl/CComVariant.h"

namespace {

constexpr const wchar_t* kFile = L".\\GroupTree";

// Keeps the guards of the path search apart from those of other walks.
struct GroupTreePathSearch;

}  // namespace

const wchar_t* CGroupTree::XmlTypeName() noexcept
{
    return g_GroupTreeXmlTypeName.c_str();
}

HRESULT CGroupTree::CreateGroupTree(CComObject<CGroupTree>** tree)
{
    if (!tree)
        return E_POINTER;
    return CComObject<CGroupTree>::CreateInstance(tree);
}

HRESULT CGroupTree::FindNodeByPath(IVMXGroupTreeNode* start, ULONG count, ULONG* path, IVMXGroupTreeNode** found,
                                   IVMXGroupTreeNode** parent)
{
    if (!found || !parent || !start)
        return E_POINTER;
    // A node that is its own ancestor would lead the search round it for ever.
    CVisitGuard<GroupTreePathSearch> guard(start);
    if (guard.IsRevisit())
        return kCyclicObjectGraph;
    if (guard.IsTooDeep())
        return ReportNestingTooDeep(kFile, __LINE__);
    return ComBoundary(kFile, 376, [&]() -> HRESULT {
        CComPtr<IVMXGroupTreeNodes> children;
        CheckHResult(kFile, 322, start->get_SubGroupNodes(&children));
        if (!children)
            return E_FAIL;
        long childCount = 0;
        CheckHResult(kFile, 330, children->get_Count(&childCount));
        for (long i = 0; i < childCount; ++i) {
            CComPtr<IVMXGroupTreeNode> child;
            CheckHResult(kFile, 334, children->get_Item(i, &child));
            if (!child)
                return E_FAIL;
            CComPtr<IVMXGroupTreeNodeEx> childEx;
            unsigned char equal = 0;
            HRESULT hr = child->QueryInterface(IID_IVMXGroupTreeNodeEx, reinterpret_cast<void**>(&childEx));
            if (SUCCEEDED(hr))
                hr = childEx->IsEqualByPath(count, path, &equal);
            CheckHResult(kFile, 341, hr);
            if (equal) {
                *found = child.Detach();
                *parent = start;
                start->AddRef();
                return S_OK;
            }
            CComPtr<IVMXGroupTreeNode> below, belowParent;
            CheckHResult(kFile, 356, FindNodeByPath(child, count, path, &below, &belowParent));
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
    return ComBoundary(kFile, 443, [&]() -> HRESULT {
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
            if (!current)
                return E_POINTER;
            CComPtr<IVMXGroupTreeNodes> children;
            CheckHResult(kFile, 407, current->get_SubGroupNodes(&children));
            if (!children)
                return E_FAIL;
            long childCount = 0;
            CheckHResult(kFile, 412, children->get_Count(&childCount));
            CComPtr<IVMXGroupTreeNode> match;
            for (long i = 0; i < childCount && !match; ++i) {
                CComPtr<IVMXGroupTreeNode> child;
                CheckHResult(kFile, 417, children->get_Item(i, &child));
                if (!child)
                    return E_FAIL;
                VARIANT_BOOL equal = VARIANT_FALSE;
                CheckHResult(kFile, 422, child->IsEqualByName(name, &equal));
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
    return ComBoundary(kFile, 297, [&] {
        CComPtr<IVMXGroupTree> self(GetMainInterface());
        CComObject<CGroupTreeNode>* created = nullptr;
        CheckHResult(kFile, 266, CGroupTreeNode::CreateGroupTreeNode(&created));
        CComPtr<IVMXGroupTreeNode> root(created->GetMainInterface());
        created->setGroupName(const_cast<LPWSTR>(kSubtreeRootName));  // a constant, never owned
        created->put_IsVisible(VARIANT_TRUE);
        created->put_NumberOfChildren(0);
        created->put_IsNewQueryNeededForChildren(VARIANT_FALSE);
        created->put_IsHierarchicalGroup(VARIANT_FALSE);
        CheckHResult(kFile, 273, created->AddSubgroup(found));
        m_treeRoot = root;
        *subtree = self.Detach();
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByNodeID(IVMXGroupTreeNodeID* nodeID, IVMXGroupTree** ppSubtree)
{
    if (!ppSubtree || !nodeID)
        return E_FAIL;
    *ppSubtree = nullptr;
    return ComBoundary(kFile, 128, [&] {
        CComVariant path;
        CheckHResult(kFile, 122, nodeID->get_GroupPath(&path));
        CheckHResult(kFile, 124, FindSubtreeByArrayPath(path, ppSubtree));
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByArrayPath(VARIANT GroupPath, IVMXGroupTree** ppSubtree)
{
    if (!ppSubtree)
        return E_FAIL;
    *ppSubtree = nullptr;
    return ComBoundary(kFile, 152, [&] {
        CComPtr<IVMXGroupTreeNode> parent;
        CheckHResult(kFile, 148, GetMainInterface()->FindSubtreeByArrayPathEx(GroupPath, ppSubtree, &parent));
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
    return ComBoundary(kFile, 210, [&]() -> HRESULT {
        long lower = 0, upper = 0;
        CheckHResult(kFile, 184, SafeArrayGetLBound(array, 1, &lower));
        CheckHResult(kFile, 185, SafeArrayGetUBound(array, 1, &upper));
        const LONGLONG count = static_cast<LONGLONG>(upper) - lower + 1;
        if (count <= 0)
            return S_OK;
        CComPtr<IVMXGroupTreeNode> found, parent;
        {
            group_path::ElementAccess access(array, kFile, 192);
            CheckHResult(kFile, 194, FindNodeByPath(m_treeRoot, static_cast<ULONG>(count), access.Entries(), &found,
                                                    &parent));
        }
        if (!found || !parent)
            return S_OK;
        *parentNode = parent.Detach();
        return BuildSubtree(found, ppSubtree);
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByBSTRPath(BSTR GroupPath, IVMXGroupTree** ppSubtree)
{
    if (!ppSubtree || !GroupPath)
        return E_FAIL;
    *ppSubtree = nullptr;
    return ComBoundary(kFile, 244, [&] {
        CComPtr<IVMXGroupTreeNode> found;
        CheckHResult(kFile, 230, FindNodeByNamePath(GroupPath, &found));
        if (found)
            CheckHResult(kFile, 240, BuildSubtree(found, ppSubtree));
    });
}
