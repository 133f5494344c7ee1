// The report object of a whole OLAP grid: the common layer and two child objects, the section
// heading and the grid proper (a cross-tab object). Neither child is made on first read: each is
// null until set. A deep copy clones each child and asks the clone for the child's interface.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXReportObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class COlapObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<COlapObjectInstance, &CLSID_OlapObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXOlapObjectInstance>,
      public Cloneable<COlapObjectInstance,
                       IVMXReportObjectInstanceImpl<COlapObjectInstance, vxObjectInstanceKindOlapObject,
                                                    IVMXOlapObjectInstance, &IID_IVMXOlapObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<COlapObjectInstance, &g_OlapObjectInstanceXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(COlapObjectInstance)
        COM_INTERFACE_ENTRY(IVMXOlapObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXOlapObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    // IVMXOlapObjectInstance
    STDMETHOD(get_SectionHeadingInstance)(IVMXOlapSectHeadObjectInstance** pVal) override
    {
        return property_access::GetHeld(m_sectionHeadingInstance, pVal);
    }
    STDMETHOD(put_SectionHeadingInstance)(IVMXOlapSectHeadObjectInstance* newVal) override
    {
        return property_access::PutHeld(m_sectionHeadingInstance, newVal);
    }
    STDMETHOD(get_GridObjectInstance)(IVMXCrossTabObjectInstance** pVal) override
    {
        return property_access::GetHeld(m_gridObjectInstance, pVal);
    }
    STDMETHOD(put_GridObjectInstance)(IVMXCrossTabObjectInstance* newVal) override
    {
        return property_access::PutHeld(m_gridObjectInstance, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXOlapObjectInstance)

    // The common part, then the section heading and the grid.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXOlapObjectInstance;
        IVMXReportObjectInstanceImpl::WalkProperties(w);
        w.Child(L"SectionHeadingInstance", m_sectionHeadingInstance, &I::get_SectionHeadingInstance,
                &I::put_SectionHeadingInstance);
        w.Child(L"GridObjectInstance", m_gridObjectInstance, &I::get_GridObjectInstance, &I::put_GridObjectInstance);
    }

private:
    CComPtr<IVMXOlapSectHeadObjectInstance> m_sectionHeadingInstance;
    CComPtr<IVMXCrossTabObjectInstance> m_gridObjectInstance;  // released first
};
