// The report object of a numeric field in a cell of a cross-tab or OLAP grid: the numeric field
// object with the cell's column and row numbers.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXNumericFieldObjectInstanceImpl.h"
#include "InGridCell.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Extends the numeric field stack with the position of a grid cell. InGridCell is wrapped around
// the numeric layer and sits below Cloneable, so the column and row numbers belong to the part
// that Cloneable builds on. The object answers for the plain numeric and field interfaces as well
// as the in-grid one, so code written for ordinary numeric fields can use it unchanged. Its kind
// value is nevertheless its own, and a test for vxObjectInstanceKindNumericFieldObject does not
// select it. The walk is declared for the in-grid interface, the only one here specific to the
// cell.
class CNumericFieldObjectInstanceInGrid
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CNumericFieldObjectInstanceInGrid, &CLSID_NumericFieldObjectInstanceInGrid>,
      public ISupportErrorInfoImpl<&IID_IVMXNumericFieldObjectInstanceInGrid>,
      public Cloneable<CNumericFieldObjectInstanceInGrid,
                       InGridCell<IVMXNumericFieldObjectInstanceImpl<CNumericFieldObjectInstanceInGrid, vxObjectInstanceKindNumericFieldObjectInGrid,
                                                                     IVMXNumericFieldObjectInstanceInGrid, &IID_IVMXNumericFieldObjectInstanceInGrid>,
                                  IVMXNumericFieldObjectInstanceInGrid>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CNumericFieldObjectInstanceInGrid, &g_NumericFieldObjectInstanceInGridXmlTypeName> {
public:
    // Module registration writes nothing for this class, as it has no registry script.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CNumericFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXNumericFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXNumericFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXNumericFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXNumericFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IVMXHandOverTarget)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)
    DECLARE_PROPERTY_WALK(IVMXNumericFieldObjectInstanceInGrid)
};
