// The subreport a page belongs to: the subreport's name, its index, the page number within it,
// and the group of the containing report in which the subreport sits (a node id). Clients create
// and fill it; MatchSubreport tells whether two contexts denote the same subreport page.
//
// Equals and MatchSubreport differ on purpose: Equals compares the names exactly and the node ids
// by their Equals, MatchSubreport compares the names under the user's locale and the node ids by
// their MatchID (level and path, not the name).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CSubreportContext
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CSubreportContext, &CLSID_SubreportContext>,
      public ISupportErrorInfoImpl<&IID_IVMXSubreportContext>,
      public ISXmlSerializableImpl<CSubreportContext, &g_SubreportContextXmlTypeName>,
      public Cloneable<CSubreportContext,
                       ClassDispatch<IVMXSubreportContext, &IID_IVMXSubreportContext>,
                       IVMXSubreportContext> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CSubreportContext)
        COM_INTERFACE_ENTRY(IVMXSubreportContext)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXSubreportContext)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXSubreportContext)

    // IVMXSubreportContext
    STDMETHOD(get_SubreportName)(BSTR* pVal) override;
    STDMETHOD(put_SubreportName)(BSTR newVal) override;
    STDMETHOD(get_SubreportIndex)(long* pVal) override { return property_access::GetValue(m_subreportIndex, pVal); }
    STDMETHOD(put_SubreportIndex)(long newVal) override { return property_access::PutValue(m_subreportIndex, newVal); }
    STDMETHOD(get_PageNumber)(long* pVal) override { return property_access::GetValue(m_pageNumber, pVal); }
    STDMETHOD(put_PageNumber)(long newVal) override { return property_access::PutValue(m_pageNumber, newVal); }
    STDMETHOD(get_ContainingGroupInfo)(IVMXGroupTreeNodeID** pVal) override
    {
        return property_access::GetHeld(m_containingGroupInfo, pVal);
    }
    STDMETHOD(put_ContainingGroupInfo)(IVMXGroupTreeNodeID* newVal) override
    {
        return property_access::PutHeld(m_containingGroupInfo, newVal);
    }
    STDMETHOD(MatchSubreport)(IVMXSubreportContext* context, VARIANT_BOOL* pvbMatched) override;

    DECLARE_PROPERTY_WALK(IVMXSubreportContext)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using S = IVMXSubreportContext;
        w.String(L"SubreportName", m_subreportName, &S::get_SubreportName, &S::put_SubreportName);
        w.Value(L"SubreportIndex", m_subreportIndex, &S::get_SubreportIndex, &S::put_SubreportIndex);
        w.Value(L"PageNumber", m_pageNumber, &S::get_PageNumber, &S::put_PageNumber);
        w.Child(L"ContainingGroupInfo", m_containingGroupInfo, &S::get_ContainingGroupInfo,
                &S::put_ContainingGroupInfo);
    }

private:
    // Destroyed in reverse: the node id is released first, then the name freed.
    CComBSTR m_subreportName;
    long m_subreportIndex = 0;
    long m_pageNumber = 0;
    CComPtr<IVMXGroupTreeNodeID> m_containingGroupInfo;
};
