// The report object of a numeric field in a section: the common, field and numeric layers,
// nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXNumericFieldObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Assembles the numeric field object from a stack of implementation layers, passing them its own
// type, its object kind and its most derived interface. Cloneable sits on top of that stack and
// works with IVMXReportObjectInstance, so a copy can be made by code that knows only the common
// interface. The property walk, by contrast, is declared for the numeric interface, which lets it
// reach the properties of each layer. No walk is written here because the inherited one already
// covers everything.
class CNumericFieldObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CNumericFieldObjectInstance, &CLSID_NumericFieldObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXNumericFieldObjectInstance>,
      public Cloneable<CNumericFieldObjectInstance,
                       IVMXNumericFieldObjectInstanceImpl<CNumericFieldObjectInstance, vxObjectInstanceKindNumericFieldObject,
                                                          IVMXNumericFieldObjectInstance, &IID_IVMXNumericFieldObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CNumericFieldObjectInstance, &g_NumericFieldObjectInstanceXmlTypeName> {
public:
    // The class has no registry script, so registering the module leaves it out.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CNumericFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXNumericFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXNumericFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXNumericFieldObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IVMXHandOverTarget)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)
    DECLARE_PROPERTY_WALK(IVMXNumericFieldObjectInstance)
};
