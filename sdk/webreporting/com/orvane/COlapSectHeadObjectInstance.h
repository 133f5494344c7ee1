// The section heading of an OLAP grid: the common layer and the report objects placed inside the
// heading, a collection made empty on its first read (even by a read with a null out pointer).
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

// Represents the heading of an OLAP grid as a report object that holds further report objects. The
// collection of these is created by the getter when nothing is held yet, or supplied through the
// setter. The property walk hands the common properties and then the collection to a walker, which
// is how copies and XML come to include the contents of the heading.
class COlapSectHeadObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<COlapSectHeadObjectInstance, &CLSID_OlapSectHeadObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXOlapSectHeadObjectInstance>,
      public Cloneable<COlapSectHeadObjectInstance,
                       IVMXReportObjectInstanceImpl<COlapSectHeadObjectInstance, vxObjectInstanceKindOlapSectionHead,
                                                    IVMXOlapSectHeadObjectInstance, &IID_IVMXOlapSectHeadObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<COlapSectHeadObjectInstance, &g_OlapSectHeadObjectInstanceXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(COlapSectHeadObjectInstance)
        COM_INTERFACE_ENTRY(IVMXOlapSectHeadObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXOlapSectHeadObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    // IVMXOlapSectHeadObjectInstance
    STDMETHOD(get_InSectHeadObjectInstances)(IVMXReportObjectInstances** pVal) override;
    STDMETHOD(put_InSectHeadObjectInstances)(IVMXReportObjectInstances* newVal) override
    {
        // A collection put here is the one later reads hand out; the getter creates its own only
        // while none is held.
        return property_access::PutHeld(m_inSectHeadObjectInstances, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXOlapSectHeadObjectInstance)

    // The common part, then the collection.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXOlapSectHeadObjectInstance;
        // The base is named because an unqualified call would come back to this template. Its part
        // goes first, which fixes the order in which a walker meets the properties.
        IVMXReportObjectInstanceImpl::WalkProperties(w);
        // The member gives the walker this object's collection without creating one, whereas a
        // call of the getter would make an empty collection if none were held.
        w.Child(L"InSectHeadObjectInstances", m_inSectHeadObjectInstances, &I::get_InSectHeadObjectInstances,
                &I::put_InSectHeadObjectInstances);
    }

private:
    // Null until the first read or put; the smart pointer holds one reference and releases it with
    // the object.
    CComPtr<IVMXReportObjectInstances> m_inSectHeadObjectInstances;
};
