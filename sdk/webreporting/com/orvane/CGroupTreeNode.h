// One group of the group tree: its name, level and child-index path from the root, the display
// flags of the viewer's tree panel, the number of children the report gives, and the children
// loaded so far (a GroupTreeNodes collection, created with the node; null entries allowed).
//
// The group-tree import fills nodes through the interfaces and through the C++ members below:
// Import keeps the name and path as arena pointers together with one reference to the arena, and
// PlaceSubgroup puts a child at the index its path names. The dispatch setters check nothing,
// so the import writes the root's plain values through them as well.
//
// The flags keep the 16-bit value as it was put; GroupLevel, the path and GroupPath are neither
// copied, compared nor saved.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "ArenaGroupName.h"
#include "ArenaGroupPath.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "FlatRelease.h"
#include "GroupPathVariant.h"
#include "ISXmlSerializableImpl.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "VariantBoolFlag.h"
#include "atl/CComCoClass.h"
#include "atl/CComObject.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "atl/ISupportErrorInfoImpl.h"

class CGroupTreeNode
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGroupTreeNode, &CLSID_GroupTreeNode>,
      public ISupportErrorInfoImpl<&IID_IVMXGroupTreeNode>,
      public ISXmlSerializableImpl<CGroupTreeNode, &g_GroupTreeNodeXmlTypeName>,
      public Cloneable<CGroupTreeNode,
                       ClassDispatch<IVMXGroupTreeNode, &IID_IVMXGroupTreeNode>,
                       IVMXGroupTreeNode>,
      public IVMXGroupTreeNodeEx {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGroupTreeNode)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNode)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNodeEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGroupTreeNode)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGroupTreeNode)

    // The largest child index PlaceSubgroup pads up to. A path index comes from the stream; without
    // a limit one hostile index would make the node allocate billions of empty entries.
    static constexpr ULONG kMaxSubgroupIndex = 0xFFFFF;

    // What the import hands each node it makes: the GroupTreeNodes class object it holds for its
    // request.
    // A node that a Clone fills is made without a child collection: the copy hands it the clone of
    // its source's (or none, as its source holds).
    struct Creation {
        HeldClassObject* childCollections = nullptr;
        bool forCopy = false;
    };
    DECLARE_CREATION_DATA(Creation)

    // Creates the child collection through the registered GroupTreeNodes class: through the class
    // object the node was made with, else with CoCreateInstance. Its failure fails the node's
    // creation.
    HRESULT FinalConstruct();

    // The new node a Clone fills (Cloneable.h): one without a child collection of its own.
    static HRESULT CreateCloneInstance(CComPtr<CComObject<CGroupTreeNode>>& object)
    {
        Creation creation;
        creation.forCopy = true;
        return CreateObject<CGroupTreeNode>(object, creation);
    }

    // What the import writes: the current name and the path as pointers into the arena, which the
    // node then keeps alive. The path also sets GroupLevel to its length.
    struct ImportRecord {
        const wchar_t* groupName = nullptr;
        const ULONG* path = nullptr;
        ULONG pathLength = 0;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;
    // For the import: pads the children with null entries until the child can sit at index, then
    // appends it (after the loaded children when the index is taken already). E_INVALIDARG, nothing
    // added, for an index above kMaxSubgroupIndex; E_FAIL without a child collection; otherwise the
    // collection's results.
    HRESULT PlaceSubgroup(ULONG index, IVMXGroupTreeNode* child);

    // IVMXGroupTreeNode
    STDMETHOD(get_GroupName)(BSTR* pVal) override;
    STDMETHOD(put_GroupName)(BSTR newVal) override;
    STDMETHOD(get_GroupLevel)(ULONG* pVal) override { return property_access::GetValue(m_groupLevel, pVal); }
    STDMETHOD(put_GroupLevel)(ULONG newVal) override { return property_access::PutValue(m_groupLevel, newVal); }
    STDMETHOD(get_GroupPath)(VARIANT* pVal) override;
    STDMETHOD(put_GroupPath)(VARIANT newVal) override;
    STDMETHOD(get_IsVisible)(VARIANT_BOOL* pVal) override { return property_access::GetValue(m_isVisible, pVal); }
    STDMETHOD(put_IsVisible)(VARIANT_BOOL newVal) override { return property_access::PutValue(m_isVisible, newVal); }
    STDMETHOD(get_SubGroupNodes)(IVMXGroupTreeNodes** pVal) override;
    STDMETHOD(put_SubGroupNodes)(IVMXGroupTreeNodes* newVal) override;
    STDMETHOD(get_IsHierarchicalGroup)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetValue(m_isHierarchicalGroup, pVal);
    }
    STDMETHOD(put_IsHierarchicalGroup)(VARIANT_BOOL newVal) override
    {
        return property_access::PutValue(m_isHierarchicalGroup, newVal);
    }
    STDMETHOD(get_IsNewQueryNeededForChildren)(VARIANT_BOOL* pVal) override
    {
        return property_access::GetValue(m_isNewQueryNeededForChildren, pVal);
    }
    STDMETHOD(put_IsNewQueryNeededForChildren)(VARIANT_BOOL newVal) override
    {
        return property_access::PutValue(m_isNewQueryNeededForChildren, newVal);
    }
    STDMETHOD(get_IsNodeExpanded)(VARIANT_BOOL* pVal) override { return property_access::GetValue(m_isNodeExpanded, pVal); }
    STDMETHOD(put_IsNodeExpanded)(VARIANT_BOOL newVal) override { return property_access::PutValue(m_isNodeExpanded, newVal); }
    STDMETHOD(get_IsDrillDownNode)(VARIANT_BOOL* pVal) override { return property_access::GetValue(m_isDrillDownNode, pVal); }
    STDMETHOD(put_IsDrillDownNode)(VARIANT_BOOL newVal) override { return property_access::PutValue(m_isDrillDownNode, newVal); }
    STDMETHOD(get_NumberOfChildren)(long* pVal) override { return property_access::GetValue(m_numberOfChildren, pVal); }
    STDMETHOD(put_NumberOfChildren)(long newVal) override { return property_access::PutValue(m_numberOfChildren, newVal); }
    STDMETHOD(get_LevelInHierarchy)(long* pVal) override { return property_access::GetValue(m_levelInHierarchy, pVal); }
    STDMETHOD(put_LevelInHierarchy)(long newVal) override { return property_access::PutValue(m_levelInHierarchy, newVal); }
    STDMETHOD(GetGroupInfo)(IVMXGroupTreeNodeID** ppNodeID) override;
    STDMETHOD(IsEqualByPath)(VARIANT GroupPath, VARIANT_BOOL* pvbEqual) override;
    STDMETHOD(IsEqualByName)(BSTR GroupName, VARIANT_BOOL* pvbEqual) override;
    STDMETHOD(GetNumberOfLoadedSubgroups)(long* pnCount) override;
    STDMETHOD(GetNthSubgroup)(long Index, IVMXGroupTreeNode** ppNode) override;
    STDMETHOD(GetLastSubgroup)(IVMXGroupTreeNode** ppNode) override;
    STDMETHOD(AddSubgroup)(IVMXGroupTreeNode* GroupTreeNode) override;

    // IVMXGroupTreeNodeEx: the name and the path as pointers, never copied; the caller keeps them
    // alive as long as the node uses them.
    STDMETHOD(getGroupName)(LPWSTR* pVal) override { return m_groupName.GetPointer(pVal); }
    STDMETHOD(setGroupName)(LPWSTR newVal) override { return m_groupName.SetPointer(newVal); }
    STDMETHOD(getGroupPath)(ULONG* pcCount, ULONG** ppPath) override
    {
        return m_path.GetPointer(m_groupLevel, pcCount, ppPath);
    }
    STDMETHOD(setGroupPath)(ULONG cCount, ULONG* pPath) override
    {
        return m_path.SetPointer(cCount, pPath, m_groupLevel);
    }
    STDMETHOD(IsEqualByPath)(ULONG cCount, ULONG* pPath, unsigned char* pbEqual) override;
    STDMETHOD(IsEqualByName)(LPWSTR GroupName, unsigned char* pbEqual) override;

    DECLARE_PROPERTY_WALK(IVMXGroupTreeNode)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using N = IVMXGroupTreeNode;
        w.Arena(m_path.Arena());  // the import's arena, which the name points into
        w.Twin(L"GroupName", m_groupName.Twin(), &N::get_GroupName, &N::put_GroupName);
        WalkVariantBoolFlag(w, L"IsVisible", m_isVisible, &N::get_IsVisible, &N::put_IsVisible);
        w.Value(L"NumberOfChildren", m_numberOfChildren, &N::get_NumberOfChildren, &N::put_NumberOfChildren);
        w.Child(L"SubGroupNodes", m_subGroupNodes, &N::get_SubGroupNodes, &N::put_SubGroupNodes);
        WalkVariantBoolFlag(w, L"IsHierarchicalGroup", m_isHierarchicalGroup, &N::get_IsHierarchicalGroup,
                            &N::put_IsHierarchicalGroup);
        WalkVariantBoolFlag(w, L"IsNewQueryNeededForChildren", m_isNewQueryNeededForChildren,
                            &N::get_IsNewQueryNeededForChildren, &N::put_IsNewQueryNeededForChildren);
        w.Value(L"LevelInHierarchy", m_levelInHierarchy, &N::get_LevelInHierarchy, &N::put_LevelInHierarchy);
        WalkVariantBoolFlag(w, L"IsNodeExpanded", m_isNodeExpanded, &N::get_IsNodeExpanded, &N::put_IsNodeExpanded);
        WalkVariantBoolFlag(w, L"IsDrillDownNode", m_isDrillDownNode, &N::get_IsDrillDownNode,
                            &N::put_IsDrillDownNode);
    }

private:
    // The path's holder keeps the import's arena for as long as the node lives (a client's path
    // leaves it held), so the name only points at it.
    KeptArenaGroupName m_groupName;
    ArenaGroupPath m_path;
    ULONG m_groupLevel = 0;
    VARIANT_BOOL m_isVisible = VARIANT_TRUE;
    VARIANT_BOOL m_isHierarchicalGroup = 0;
    VARIANT_BOOL m_isNewQueryNeededForChildren = 0;
    VARIANT_BOOL m_isNodeExpanded = 0;
    VARIANT_BOOL m_isDrillDownNode = 0;
    long m_numberOfChildren = 0;
    long m_levelInHierarchy = 0;
    CComPtr<IVMXGroupTreeNodes> m_subGroupNodes;
    CHeldVariant m_groupPath;
};
