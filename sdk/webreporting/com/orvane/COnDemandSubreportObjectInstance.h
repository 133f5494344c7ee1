// The report object of a subreport shown only on demand: the common layer, the subreport-base
// layer, the string displayed in the subreport's place and the index that identifies the
// subreport. The display string is a twin string (the import sets it through
// IVMXOnDemandSubreportObjectInstanceEx without a copy).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXSubreportObjectInstanceBaseImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Adds a display string and an index to the subreport-base layer. The string can be reached in two
// ways: the dispatch accessors exchange BSTRs, while the Ex accessors exchange bare pointers, and
// both work on the same twin string, so the latest set by either way counts. The property walk
// lists the string and the index after the base layer's part. The kind is
// vxObjectInstanceKindSubreportObject and carries no mark of being on demand, so a caller that
// must know asks for IVMXOnDemandSubreportObjectInstance.
class COnDemandSubreportObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<COnDemandSubreportObjectInstance, &CLSID_OnDemandSubreportObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXOnDemandSubreportObjectInstance>,
      public IVMXOnDemandSubreportObjectInstanceEx,
      public Cloneable<COnDemandSubreportObjectInstance,
                       IVMXSubreportObjectInstanceBaseImpl<COnDemandSubreportObjectInstance,
                                                           vxObjectInstanceKindSubreportObject,
                                                           IVMXOnDemandSubreportObjectInstance,
                                                           &IID_IVMXOnDemandSubreportObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<COnDemandSubreportObjectInstance, &g_OnDemandSubreportObjectInstanceXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(COnDemandSubreportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXOnDemandSubreportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXOnDemandSubreportObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXSubreportObjectInstanceBase)
        COM_INTERFACE_ENTRY(IVMXSubreportObjectInstanceBaseEx)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXOnDemandSubreportObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    // IVMXOnDemandSubreportObjectInstance
    STDMETHOD(get_OnDemandSubreportIndex)(long* pVal) override
    {
        return property_access::GetValue(m_onDemandSubreportIndex, pVal);
    }
    STDMETHOD(put_OnDemandSubreportIndex)(long newVal) override
    {
        return property_access::PutValue(m_onDemandSubreportIndex, newVal);
    }
    STDMETHOD(get_OnDemandSubreportDisplayString)(BSTR* pVal) override
    {
        // By COM rules the BSTR handed out belongs to the caller, who frees it.
        return property_access::GetTwin(m_onDemandSubreportDisplayString, pVal);
    }
    STDMETHOD(put_OnDemandSubreportDisplayString)(BSTR newVal) override
    {
        // The incoming BSTR remains the caller's and may be freed after the call, so this route
        // suits text with a short life.
        return property_access::PutTwin(m_onDemandSubreportDisplayString, newVal);
    }

    // IVMXOnDemandSubreportObjectInstanceEx
    STDMETHOD(getOnDemandSubreportDisplayString)(LPWSTR* pVal) override
    {
        // This hands out the pointer itself, so the caller must not free it or rely on it after
        // the string is set again.
        return property_access::GetTwinPointer(m_onDemandSubreportDisplayString, pVal);
    }
    STDMETHOD(setOnDemandSubreportDisplayString)(LPWSTR newVal) override
    {
        // The text is not copied, so whoever sets it must keep it alive for as long as this object
        // may use it.
        return property_access::SetTwinPointer(m_onDemandSubreportDisplayString, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXOnDemandSubreportObjectInstance)

    // The subreport-base layer's part, then the display string and the index.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using D = IVMXOnDemandSubreportObjectInstance;
        // Naming the base avoids a call back into this template, and its properties come before
        // the two below.
        IVMXSubreportObjectInstanceBaseImpl::WalkProperties(w);
        // The string goes through Twin and not Value, because it may be current as a borrowed
        // pointer or as an owned copy.
        w.Twin(L"OnDemandSubreportDisplayString", m_onDemandSubreportDisplayString,
               &D::get_OnDemandSubreportDisplayString, &D::put_OnDemandSubreportDisplayString);
        w.Value(L"OnDemandSubreportIndex", m_onDemandSubreportIndex, &D::get_OnDemandSubreportIndex,
                &D::put_OnDemandSubreportIndex);
    }

private:
    CurrentString m_onDemandSubreportDisplayString;
    // Starts at 0, so an index that was never set reads the same as one set to 0.
    long m_onDemandSubreportIndex = 0;
};
