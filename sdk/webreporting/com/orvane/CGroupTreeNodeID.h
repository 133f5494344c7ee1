// The identity of a group without its children: its name, level and child-index path from the root,
// and the group's name path. Sections, pages and subreport contexts carry one; a group-tree node
// hands one out through GetGroupInfo.
//
// Name, name path and path are pointers that the node id does not own (the dispatch setters of
// GroupName and GroupNamePath answer E_NOTIMPL). The import sets them through the C++ members
// below, which keep a reference to the arena they point into; a client through the Ex interface,
// keeping the text alive itself. Only GroupName is copied, compared and saved: a copy shares the
// name pointer (and its arena, when the target is a node id of this class), and the XML form keeps
// an owned copy that a load makes current.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ArenaGroupPath.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "GroupPathVariant.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObject.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

class CGroupTreeNodeID
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGroupTreeNodeID, &CLSID_GroupTreeNodeID>,
      public ISupportErrorInfoImpl<&IID_IVMXGroupTreeNodeID>,
      public ISXmlSerializableImpl<CGroupTreeNodeID>,
      public Cloneable<CGroupTreeNodeID,
                       IDispatchImpl<IVMXGroupTreeNodeID, &IID_IVMXGroupTreeNodeID, &LIBID_VelmoraDadidedLib, 13, 0>,
                       IVMXGroupTreeNodeID>,
      public IVMXGroupTreeNodeIDEx {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGroupTreeNodeID)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNodeID)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNodeIDEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGroupTreeNodeID)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGroupTreeNodeID)

    // The registered class name (ClassName, xsi:type).
    static const wchar_t* XmlTypeName() noexcept;

    // A new node id with no reference taken yet (the caller takes the first); E_POINTER for a null
    // out, E_OUTOFMEMORY with a null out.
    static HRESULT CreateGroupTreeNodeID(CComObject<CGroupTreeNodeID>** nodeID);

    // For the import and for GetGroupInfo: pointers into the arena, which the node id then keeps
    // alive. SetArenaPath also sets GroupLevel to the path's length.
    void SetArenaGroupName(const StringArenaRef& arena, const wchar_t* name) noexcept;
    void SetArenaGroupNamePath(const StringArenaRef& arena, const wchar_t* namePath) noexcept;
    void SetArenaPath(const StringArenaRef& arena, const ULONG* path, ULONG length) noexcept;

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
    STDMETHOD(getGroupName)(LPWSTR* pVal) override;
    STDMETHOD(setGroupName)(LPWSTR newVal) override;
    STDMETHOD(getGroupPath)(ULONG* pcCount, ULONG** ppPath) override;
    STDMETHOD(setGroupPath)(ULONG cCount, ULONG* pPath) override;
    STDMETHOD(getGroupNamePath)(LPWSTR* pVal) override;
    STDMETHOD(setGroupNamePath)(LPWSTR newVal) override;

    HRESULT CopyOrCompare(IVMXGroupTreeNodeID* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<IVMXGroupTreeNodeID>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context);
    }

    // GroupName only. A copy cannot go through put_GroupName (E_NOTIMPL): it hands the target the
    // current pointer through the target's Ex interface instead.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXGroupTreeNodeID;
        if constexpr (Walker::kKind == PropertyWalkKind::Copy)
            w.Record(ShareGroupNameWith(w.Target()));
        else
            w.String(L"GroupName", m_groupName, &I::get_GroupName, &I::put_GroupName);
    }

private:
    // Gives the target this node id's current name pointer (and the arena behind it when the target
    // is a node id of this class); the target's failure to answer the Ex interface is returned.
    HRESULT ShareGroupNameWith(IVMXGroupTreeNodeID* target);

    ArenaGroupPath m_path;
    ULONG m_groupLevel = 0;
    CComVariant m_groupPath;
    CurrentString m_groupName;
    StringArenaRef m_groupNameArena;
    const wchar_t* m_groupNamePath = nullptr;
    StringArenaRef m_groupNamePathArena;
};
