// The report object of a text box: the common layer and the text layer, nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXTextObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Joins the shared text layer, cloning and XML persistence into one creatable COM object. The
// class hands its own type to the bases, together with the kind constant
// vxObjectInstanceKindTextObject and the interface they implement. Its state lives in those bases.
class CTextObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CTextObjectInstance, &CLSID_TextObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXTextObjectInstance>,
      public Cloneable<CTextObjectInstance,
                       IVMXTextObjectInstanceImpl<CTextObjectInstance, vxObjectInstanceKindTextObject,
                                                  IVMXTextObjectInstance, &IID_IVMXTextObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CTextObjectInstance, &g_TextObjectInstanceXmlTypeName> {
public:
    // The first map entry also answers QueryInterface for IUnknown, so the order of the entries
    // decides the object's identity. IDispatch is answered through IVMXTextObjectInstance.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CTextObjectInstance)
        COM_INTERFACE_ENTRY(IVMXTextObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTextObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXTextObjectInstance)
};
