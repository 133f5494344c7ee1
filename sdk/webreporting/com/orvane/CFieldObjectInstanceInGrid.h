// The report object of a field in a cell of a cross-tab or OLAP grid: the field object with the
// cell's column and row numbers.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXFieldObjectInstanceImpl.h"
#include "InGridCell.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Stacks the field object layer, the InGridCell layer and cloning, in that order, and adds XML
// storage beside them. InGridCell sits inside Cloneable, so the cell's numbers belong to the
// object that Cloneable wraps. The kind constant and type name differ from those of a field
// outside a grid, while the map still answers IVMXFieldObjectInstance, so code written for plain
// fields can use this object too. IDispatch goes through the in-grid interface, which keeps the
// cell's properties within reach of automation callers.
class CFieldObjectInstanceInGrid
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CFieldObjectInstanceInGrid, &CLSID_FieldObjectInstanceInGrid>,
      public ISupportErrorInfoImpl<&IID_IVMXFieldObjectInstanceInGrid>,
      public Cloneable<CFieldObjectInstanceInGrid,
                       InGridCell<IVMXFieldObjectInstanceImpl<CFieldObjectInstanceInGrid, vxObjectInstanceKindFieldObjectInGrid,
                                                              IVMXFieldObjectInstanceInGrid, &IID_IVMXFieldObjectInstanceInGrid>,
                                  IVMXFieldObjectInstanceInGrid>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CFieldObjectInstanceInGrid, &g_FieldObjectInstanceInGridXmlTypeName> {
public:
    // No registry entries are written for this class when the server registers.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXFieldObjectInstanceInGrid)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IVMXHandOverTarget)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)
    DECLARE_PROPERTY_WALK(IVMXFieldObjectInstanceInGrid)
};
