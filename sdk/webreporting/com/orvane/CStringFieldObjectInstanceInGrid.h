// The report object of a string field in a cell of a cross-tab or OLAP grid: the string field
// object with the cell's column and row numbers. Its Ex interface is not answered by
// QueryInterface.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXStringFieldObjectInstanceImpl.h"
#include "InGridCell.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Builds the grid variant by putting InGridCell between Cloneable and the string-field
// implementation, so the cell layer sits on top of the string-field properties and takes part in
// cloning with them. The implementation is given the in-grid kind and interface, which is how the
// object reports itself as a grid object. The property walk names the in-grid interface too, while
// the main interface remains the common IVMXReportObjectInstance.
class CStringFieldObjectInstanceInGrid
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CStringFieldObjectInstanceInGrid, &CLSID_StringFieldObjectInstanceInGrid>,
      public ISupportErrorInfoImpl<&IID_IVMXStringFieldObjectInstanceInGrid>,
      public Cloneable<CStringFieldObjectInstanceInGrid,
                       InGridCell<IVMXStringFieldObjectInstanceImpl<CStringFieldObjectInstanceInGrid,
                                                             vxObjectInstanceKindStringFieldObjectInGrid,
                                                             IVMXStringFieldObjectInstanceInGrid,
                                                             &IID_IVMXStringFieldObjectInstanceInGrid>,
                                  IVMXStringFieldObjectInstanceInGrid>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CStringFieldObjectInstanceInGrid, &g_StringFieldObjectInstanceInGridXmlTypeName> {
public:
    // Code written for the plain string field object can use this one as well, because the
    // string-field, text and common interfaces are answered beside the in-grid one. IDispatch goes
    // through the in-grid interface, which puts the cell members within reach of late-bound
    // callers.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CStringFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXStringFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXTextObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXStringFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXStringFieldObjectInstanceInGrid)
};
