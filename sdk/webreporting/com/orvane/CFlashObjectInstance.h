// The report object of a Flash movie: the common layer, the graphic layer (an embedded movie is
// its image data) and the Flash layer, nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXFlashObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Joins the Flash object layer to cloning and XML storage without adding state. The template layer
// gets the Flash kind constant and interface, and its properties are handed on through the
// property walk. The map answers the Flash interfaces, the graphic and report object interfaces
// above them, and IVMXHandOverTarget. An interface that a base layer implements stays out of reach
// of QueryInterface until it has an entry in that map, so a new one must be added in both places.
class CFlashObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CFlashObjectInstance, &CLSID_FlashObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXFlashObjectInstance>,
      public Cloneable<CFlashObjectInstance,
                       IVMXFlashObjectInstanceImpl<CFlashObjectInstance, vxObjectInstanceKindFlashObject,
                                                   IVMXFlashObjectInstance, &IID_IVMXFlashObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CFlashObjectInstance, &g_FlashObjectInstanceXmlTypeName> {
public:
    // Registration of the server adds nothing to the registry for this class.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CFlashObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFlashObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFlashObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXGraphicObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXFlashObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IVMXHandOverTarget)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXFlashObjectInstance)
};
