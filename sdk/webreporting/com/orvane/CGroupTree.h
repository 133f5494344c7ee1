// The report's group hierarchy as the viewer's group-tree panel shows it: a root node whose
// SubGroupNodes hold the top-level groups, the flag saying whether the grouping is hierarchical,
// and the view context and debug information that came with the group-tree stream.
//
// A client asks for the subtree of one group by a path of child indexes, by a node id or by a
// backslash-separated path of group names. A hit does not make a new tree: it re-roots this one
// under a new root node whose only child is the node found (shared, it stays in its old parent),
// so later searches only reach what lies below it.
//
// The import fills the tree in C++ and through its interfaces:
//
//     CComPtr<CComObject<CGroupTree>> tree;
//     CheckHResult(file, line, CreateObject<CGroupTree>(tree));
//     ... setViewContext / setDebugInformation through IVXDebugInfo, when the stream had them
//     tree->Import({root, flag}, arena);            // arena: the StringArenaRef the nodes' names live in
//
// IsHierarchicalTree keeps the 16-bit value as it was put. The view context, the debug
// information and the arena are neither copied, compared nor saved.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "VariantBoolFlag.h"
#include "atl/CComCoClass.h"
#include "atl/CComObject.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CGroupTree
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGroupTree, &CLSID_GroupTree>,
      public ISupportErrorInfoImpl<&IID_IVMXGroupTree>,
      public ISXmlSerializableImpl<CGroupTree, &g_GroupTreeXmlTypeName>,
      public Cloneable<CGroupTree,
                       ClassDispatch<IVMXGroupTree, &IID_IVMXGroupTree>,
                       IVMXGroupTree>,
      public IVXDebugInfo {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGroupTree)
        COM_INTERFACE_ENTRY(IVMXGroupTree)
        COM_INTERFACE_ENTRY(IVXDebugInfo)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGroupTree)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGroupTree)

    // The name the root made by a successful search carries.
    static constexpr const wchar_t* kSubtreeRootName = L"Velmora Report SubGroup Root";

    // For the import: the root and the flag as they are (the flag's 16-bit value kept), and the
    // arena that holds the names and paths of the tree's nodes. The tree keeps a reference to the
    // arena as long as it lives (the nodes keep their own).
    struct ImportRecord {
        IVMXGroupTreeNode* treeRoot = nullptr;
        VARIANT_BOOL isHierarchicalTree = VARIANT_FALSE;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        m_treeRoot = record.treeRoot;
        m_isHierarchicalTree = record.isHierarchicalTree;
        m_arena = arena;
    }
    const StringArenaRef& Arena() const noexcept { return m_arena; }

    // IVMXGroupTree
    STDMETHOD(get_TreeRoot)(IVMXGroupTreeNode** pVal) override { return property_access::GetHeld(m_treeRoot, pVal); }
    STDMETHOD(put_TreeRoot)(IVMXGroupTreeNode* newVal) override { return property_access::PutHeld(m_treeRoot, newVal); }
    STDMETHOD(get_IsHierarchicalTree)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetValue(m_isHierarchicalTree, pVal);
    }
    STDMETHOD(put_IsHierarchicalTree)(VARIANT_BOOL newVal) override
    {
        return property_access::PutValue(m_isHierarchicalTree, newVal);
    }
    STDMETHOD(FindSubtreeByNodeID)(IVMXGroupTreeNodeID* nodeID, IVMXGroupTree** ppSubtree) override;
    STDMETHOD(FindSubtreeByArrayPath)(VARIANT GroupPath, IVMXGroupTree** ppSubtree) override;
    STDMETHOD(FindSubtreeByArrayPathEx)(VARIANT GroupPath, IVMXGroupTree** ppSubtree,
                                        IVMXGroupTreeNode** parentNode) override;
    STDMETHOD(FindSubtreeByBSTRPath)(BSTR GroupPath, IVMXGroupTree** ppSubtree) override;

    // IVXDebugInfo
    STDMETHOD(getViewContext)(IVXViewContext** ppViewContext) override
    {
        return property_access::GetHeld(m_viewContext, ppViewContext);
    }
    STDMETHOD(setViewContext)(IVXViewContext* pViewContext) override
    {
        return property_access::PutHeld(m_viewContext, pViewContext);
    }
    STDMETHOD(getDebugInformation)(IVXDebugInformation** ppDebugInformation) override
    {
        return property_access::GetHeld(m_debugInformation, ppDebugInformation);
    }
    STDMETHOD(setDebugInformation)(IVXDebugInformation* pDebugInformation) override
    {
        return property_access::PutHeld(m_debugInformation, pDebugInformation);
    }

    DECLARE_PROPERTY_WALK(IVMXGroupTree)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using T = IVMXGroupTree;
        WalkVariantBoolFlag(w, L"IsHierarchicalTree", m_isHierarchicalTree, &T::get_IsHierarchicalTree,
                            &T::put_IsHierarchicalTree);
        w.Child(L"TreeRoot", m_treeRoot, &T::get_TreeRoot, &T::put_TreeRoot);
    }

private:
    // Depth-first below start, children in index order (start itself is never compared): the first
    // node whose path equals path[0..count), and its parent. Both outputs stay null when nothing
    // matches. A node without SubGroupNodes or a null child fails the whole search, as does a
    // node that is its own ancestor (kCyclicObjectGraph).
    static HRESULT FindNodeByPath(IVMXGroupTreeNode* start, ULONG count, ULONG* path, IVMXGroupTreeNode** found,
                                  IVMXGroupTreeNode** parent);
    // The node reached from the root by the backslash-separated names (case ignored); null when
    // a name matches no child. A path without names gives the root itself.
    HRESULT FindNodeByNamePath(const wchar_t* path, IVMXGroupTreeNode** node);
    // Re-roots this tree above found and answers this same tree.
    HRESULT BuildSubtree(IVMXGroupTreeNode* found, IVMXGroupTree** subtree);

    VARIANT_BOOL m_isHierarchicalTree = 0;
    CComPtr<IVMXGroupTreeNode> m_treeRoot;
    CComPtr<IVXViewContext> m_viewContext;
    CComPtr<IVXDebugInformation> m_debugInformation;
    StringArenaRef m_arena;
};
