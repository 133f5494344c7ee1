// The report object of a cross-tab grid, also the grid part of an OLAP grid: the common layer, the
// grid's areas (rows, columns, labels), its lines and the report objects inside its cells. Each
// collection is made empty on its first read.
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

// Adds three collections to the common report object layer, each held by a smart pointer that is
// null on a new object. A getter makes the missing collection, a setter puts the caller's in its
// place, and the property walk hands the fields and their accessors to a walker. The threading
// model has no critical section, so threads that share an object must take turns, for first reads
// too.
class CCrossTabObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CCrossTabObjectInstance, &CLSID_CrossTabObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXCrossTabObjectInstance>,
      public Cloneable<CCrossTabObjectInstance,
                       IVMXReportObjectInstanceImpl<CCrossTabObjectInstance, vxObjectInstanceKindCrossTabObject,
                                                    IVMXCrossTabObjectInstance, &IID_IVMXCrossTabObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CCrossTabObjectInstance, &g_CrossTabObjectInstanceXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CCrossTabObjectInstance)
        COM_INTERFACE_ENTRY(IVMXCrossTabObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXCrossTabObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    // IVMXCrossTabObjectInstance
    STDMETHOD(get_GridAreas)(IVMXGridAreaInstances** pVal) override;
    // When this comes before the first read, get_GridAreas finds a collection held and hands that
    // one out instead of making an empty one.
    STDMETHOD(put_GridAreas)(IVMXGridAreaInstances* newVal) override { return property_access::PutHeld(m_gridAreas, newVal); }
    STDMETHOD(get_GridLines)(IVMXGridLineInstances** pVal) override;
    STDMETHOD(put_GridLines)(IVMXGridLineInstances* newVal) override { return property_access::PutHeld(m_gridLines, newVal); }
    STDMETHOD(get_InGridReportObjectInstances)(IVMXReportObjectInstances** pVal) override;
    STDMETHOD(put_InGridReportObjectInstances)(IVMXReportObjectInstances* newVal) override
    {
        return property_access::PutHeld(m_inGridReportObjectInstances, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXCrossTabObjectInstance)

    // The common part, then the three collections.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXCrossTabObjectInstance;
        // Called by name because the WalkProperties declared here hides the one of the base;
        // without this line the common properties would not be visited. The bare template name
        // stands for the instantiation in the base list.
        IVMXReportObjectInstanceImpl::WalkProperties(w);
        // The walker gets the field as well as the accessors, and the two differ for a collection
        // nobody has read or set: the field is still null, while a call of the getter makes an
        // empty one.
        w.Child(L"GridAreas", m_gridAreas, &I::get_GridAreas, &I::put_GridAreas);
        w.Child(L"GridLines", m_gridLines, &I::get_GridLines, &I::put_GridLines);
        w.Child(L"InGridReportObjectInstances", m_inGridReportObjectInstances, &I::get_InGridReportObjectInstances,
                &I::put_InGridReportObjectInstances);
    }

private:
    // Each pointer holds one reference and releases it when the object goes away.
    CComPtr<IVMXGridAreaInstances> m_gridAreas;
    CComPtr<IVMXGridLineInstances> m_gridLines;
    CComPtr<IVMXReportObjectInstances> m_inGridReportObjectInstances;
};
