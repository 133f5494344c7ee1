// The report object of a string field in a section: the common, text and string-field layers,
// nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXStringFieldObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Assembles the string field object from templates: IVMXStringFieldObjectInstanceImpl supplies the
// properties and receives the object kind, Cloneable wraps it, and ISXmlSerializableImpl adds
// persistence under the class's own XML type name. The property walk is declared on the
// string-field interface, while the main interface is the common IVMXReportObjectInstance, the
// same one that Cloneable is given.
class CStringFieldObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CStringFieldObjectInstance, &CLSID_StringFieldObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXStringFieldObjectInstance>,
      public Cloneable<CStringFieldObjectInstance,
                       IVMXStringFieldObjectInstanceImpl<CStringFieldObjectInstance, vxObjectInstanceKindStringFieldObject,
                                                  IVMXStringFieldObjectInstance, &IID_IVMXStringFieldObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CStringFieldObjectInstance, &g_StringFieldObjectInstanceXmlTypeName> {
public:
    // ATL answers IUnknown with the first entry, so that one must stay a plain interface entry.
    // IDispatch is routed through IVMXStringFieldObjectInstance, so late-bound callers reach the
    // string-field members and not just the common ones.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXTextObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXStringFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXStringFieldObjectInstance)
};
