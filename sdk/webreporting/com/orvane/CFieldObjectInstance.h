// The report object of a field in a section: the common and field layers, nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXFieldObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Combines the field object layer with cloning and XML storage, and adds no field or accessor of
// its own. IVMXFieldObjectInstanceImpl receives the class, its kind constant and its interface, so
// the properties live in that template and a change to them belongs there. Clients reach the
// object through the field interfaces, the more general report object interfaces or
// IVMXHandOverTarget, all on the same object and under one reference count. Automation calls go
// through IVMXFieldObjectInstance.
class CFieldObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CFieldObjectInstance, &CLSID_FieldObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXFieldObjectInstance>,
      public Cloneable<CFieldObjectInstance,
                       IVMXFieldObjectInstanceImpl<CFieldObjectInstance, vxObjectInstanceKindFieldObject,
                                                   IVMXFieldObjectInstance, &IID_IVMXFieldObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CFieldObjectInstance, &g_FieldObjectInstanceXmlTypeName> {
public:
    // The server's registration step leaves the registry as it is for this class.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXFieldObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IVMXHandOverTarget)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)
    DECLARE_PROPERTY_WALK(IVMXFieldObjectInstance)
};
