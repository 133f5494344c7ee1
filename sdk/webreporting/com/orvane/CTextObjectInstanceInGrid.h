// The report object of a text box in a cell of a cross-tab or OLAP grid: the text object with the
// cell's column and row numbers.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXTextObjectInstanceImpl.h"
#include "InGridCell.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Puts the InGridCell layer around the text layer and then Cloneable around both, so the cell
// layer lies inside what is cloned. The text layer gets the in-grid kind constant and the in-grid
// interface, which tells these objects apart from plain text objects. XML persistence is a
// separate base with a type name of its own.
class CTextObjectInstanceInGrid
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CTextObjectInstanceInGrid, &CLSID_TextObjectInstanceInGrid>,
      public ISupportErrorInfoImpl<&IID_IVMXTextObjectInstanceInGrid>,
      public Cloneable<CTextObjectInstanceInGrid,
                       InGridCell<IVMXTextObjectInstanceImpl<CTextObjectInstanceInGrid,
                                                             vxObjectInstanceKindTextObjectInGrid,
                                                             IVMXTextObjectInstanceInGrid,
                                                             &IID_IVMXTextObjectInstanceInGrid>,
                                  IVMXTextObjectInstanceInGrid>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CTextObjectInstanceInGrid, &g_TextObjectInstanceInGridXmlTypeName> {
public:
    // The map answers the plain text interface as well as the in-grid one, so a client that knows
    // only IVMXTextObjectInstance can still use the object. IDispatch leads to the in-grid
    // interface.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CTextObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXTextObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXTextObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTextObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXTextObjectInstanceInGrid)
};
