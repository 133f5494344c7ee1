// The identity of a group without its children: its name, level and child-index path from the root,
// and the group's name path. Sections, pages and subreport contexts carry one; a group-tree node
// hands one out through GetGroupInfo.
//
// Name path and path are pointers that the node id does not own (the dispatch setters of
// GroupName and GroupNamePath answer E_NOTIMPL). The import sets them through Import, which keeps a
// reference to the arena they point into; a client through the Ex interface, keeping the text alive
// itself. The name is a twin string: a name handed over by another object (a copy, GetGroupInfo)
// is kept as the node id's own copy unless it is an arena string, which is shared together with a
// reference to its arena. Only GroupName is copied, compared and saved; the XML form keeps an owned
// copy that a load makes current.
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
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObject.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "atl/ISupportErrorInfoImpl.h"

class CGroupTreeNodeID
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGroupTreeNodeID, &CLSID_GroupTreeNodeID>,
      public ISupportErrorInfoImpl<&IID_IVMXGroupTreeNodeID>,
      public ISXmlSerializableImpl<CGroupTreeNodeID, &g_GroupTreeNodeIDXmlTypeName>,
      public Cloneable<CGroupTreeNodeID,
                       ClassDispatch<IVMXGroupTreeNodeID, &IID_IVMXGroupTreeNodeID>,
                       IVMXGroupTreeNodeID>,
      public IVMXGroupTreeNodeIDEx,
      public IVMXGroupNameTarget {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGroupTreeNodeID)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNodeID)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNodeIDEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGroupTreeNodeID)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IVMXGroupNameTarget)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGroupTreeNodeID)

    // What the import writes: pointers into the arena, which the node id then keeps alive. The
    // path also sets GroupLevel to its length.
    struct ImportRecord {
        const wchar_t* groupName = nullptr;
        const wchar_t* groupNamePath = nullptr;
        const ULONG* path = nullptr;
        ULONG pathLength = 0;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // The name another object hands over: with the arena it points into (a non-null arena), the
    // pointer is shared and the arena kept; without, the node id keeps its own copy.
    // E_OUTOFMEMORY leaves the name null.
    HRESULT AdoptGroupName(const wchar_t* name, const StringArenaRef& arena) noexcept;

    // IVMXGroupTreeNodeID
    STDMETHOD(get_GroupName)(BSTR* pVal) override;
    STDMETHOD(put_GroupName)(BSTR) override { return E_NOTIMPL; }
    STDMETHOD(get_GroupLevel)(ULONG* pVal) override { return property_access::GetValue(m_groupLevel, pVal); }
    STDMETHOD(put_GroupLevel)(ULONG newVal) override { return property_access::PutValue(m_groupLevel, newVal); }
    STDMETHOD(get_GroupPath)(VARIANT* pVal) override { return group_path::Get(m_groupPath, pVal); }
    STDMETHOD(put_GroupPath)(VARIANT newVal) override { return group_path::Put(m_groupPath, newVal); }
    STDMETHOD(MatchID)(IVMXGroupTreeNodeID* nodeID, VARIANT_BOOL* pvbMatched) override;
    STDMETHOD(get_GroupNamePath)(BSTR* pVal) override;
    STDMETHOD(put_GroupNamePath)(BSTR) override { return E_NOTIMPL; }

    // IVMXGroupTreeNodeIDEx: the pointers as they are, never copied; the caller keeps them alive as
    // long as the node id uses them.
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
    STDMETHOD(getGroupNamePath)(LPWSTR* pVal) override;
    STDMETHOD(setGroupNamePath)(LPWSTR newVal) override;

    // IVMXGroupNameTarget: the name a copy of this server hands on, adopted (AdoptGroupName);
    // E_ACCESSDENIED for any other caller (InternalCallPermit, HandOver.h).
    STDMETHOD(TakeGroupName)(LPCWSTR name, void* arena) override;

    DECLARE_PROPERTY_WALK(IVMXGroupTreeNodeID)

    // GroupName only.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        NameEntry name{*this};
        w.Custom(name);
    }

private:
    // A copy cannot go through put_GroupName of this class (E_NOTIMPL): a node id of this class
    // adopts the name through IVMXGroupNameTarget, another object is given a copy of its own
    // through put_GroupName unless it has the name already (a node id of this class in another
    // apartment, reached through a proxy, answers E_NOTIMPL there: its name cannot be set from
    // outside).
    // Compared through get_GroupName; saved from the current name, loaded into the owned twin,
    // which then becomes current ("GroupName").
    struct NameEntry {
        struct Value {
            const wchar_t* text = nullptr;
            StringArenaRef arena;
            CComBSTR held;  // the other's copy, on compare
        };
        CGroupTreeNodeID& id;
        HRESULT Get(Value& out) const noexcept;
        static HRESULT GetFrom(IVMXGroupTreeNodeID* other, Value& out);
        HRESULT PutTo(IVMXGroupTreeNodeID* target, const Value& value) const;
        static bool Equal(const Value& mine, const Value& theirs) noexcept;
        void Save(IXMLDOMElement* element, IUnknown* context);
        void Load(IXMLDOMElement* element, IUnknown* context);
    };

    ArenaGroupPath m_path;
    ULONG m_groupLevel = 0;
    CHeldVariant m_groupPath;
    ArenaGroupName m_groupName;
    const wchar_t* m_groupNamePath = nullptr;
    StringArenaRef m_groupNamePathArena;
};
