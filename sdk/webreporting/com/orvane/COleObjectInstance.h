// The report object of an OLE object shown as an image: the common layer and the graphic layer,
// nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXGraphicObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Assembles the OLE image object from the graphic layer, which brings the common report object
// layer with it. The class supplies its kind, its interfaces and its XML type name, and inherits
// both its accessors and its property walk. A new property of its own would need a WalkProperties
// here that calls the graphic layer's first, or the walk would pass it by.
class COleObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<COleObjectInstance, &CLSID_OleObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXOleObjectInstance>,
      public Cloneable<COleObjectInstance,
                       IVMXGraphicObjectInstanceImpl<COleObjectInstance, vxObjectInstanceKindOleObject,
                                                     IVMXOleObjectInstance, &IID_IVMXOleObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<COleObjectInstance, &g_OleObjectInstanceXmlTypeName> {
public:
    // Registering the module writes no entries for this class, since it has no registry script.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(COleObjectInstance)
        COM_INTERFACE_ENTRY(IVMXOleObjectInstance)
        COM_INTERFACE_ENTRY(IVMXGraphicObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXOleObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXOleObjectInstance)
};
